#pragma once

#include "engine/scene/component.h"

namespace valley {

// On whatever the compass can point at.
class QuestMarker final : public Component {
 public:
  Vec2 MapPosition() const { return Flat(Position()); }
};

}  // namespace valley
