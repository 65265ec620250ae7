#pragma once

#include "engine/scene/layer.h"

namespace valley::layer {

inline constexpr Layer kDefault = Layer::Default;  // the ground and all scenery
inline constexpr Layer kIgnoreRays = Layer::IgnoreRays;
inline constexpr Layer kPlayer{8};
inline constexpr Layer kSelfIgnore{9};      // parts of a character that its own rays must pass
inline constexpr Layer kSummonedArrow{10};  // also the fireballs of mages
inline constexpr Layer kArrowPlayer{11};
inline constexpr Layer kArrowGuard{12};
inline constexpr Layer kArrow{13};
inline constexpr Layer kTriggerFraction{14};
inline constexpr Layer kItem{15};
inline constexpr Layer kSpecialOffset{16};  // seen by the crosshair, passed by its actions
inline constexpr Layer kNoFireballs{17};    // fireballs fly through
inline constexpr Layer kCorpse{21};

// A fireball passes through its caster's layer, so every side has its own.
inline constexpr Layer kVillage{22};
inline constexpr Layer kRoyalist{23};
inline constexpr Layer kRepublican{24};
inline constexpr Layer kBandit{25};
inline constexpr Layer kUndead{26};
inline constexpr Layer kSummoned{27};
inline constexpr Layer kNeutral{28};
inline constexpr Layer kAnimal{29};

}  // namespace valley::layer
