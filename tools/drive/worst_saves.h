#pragma once

#include <string_view>

#include "game/core/all_datas_type.h"

// The worst saves that the reader takes: each record at its bound, in the arrangement that costs a load and
// its first seconds of play the most. The benchmarks load them; the tests hold them to the bounds.
namespace valley {

enum class WorstSave {
  Guards,     // rows that answer to nobody, each an ID of its own, then those of the valley
  Villagers,  // the same of each record that restores objects row by row
  Crates,
  Rabbits,
  Birds,
  Clouds,                 // as many as the sky holds
  ArrowsInOneBody,        // every thing in the world an arrow stuck in one warrior
  LooseArrowsAtOnePoint,  // fallen where nothing holds them
  LoavesAtOnePoint,
  LoavesSpread,       // a hand apart, all over the village
  HeapsUnderThePile,  // as many loaves at each point as the physics still parts into a heap
  EveryRecordAtOnce,  // every record at its bound at once, the items at one point
};
inline constexpr WorstSave kWorstSaves[] = {WorstSave::Guards,
                                            WorstSave::Villagers,
                                            WorstSave::Crates,
                                            WorstSave::Rabbits,
                                            WorstSave::Birds,
                                            WorstSave::Clouds,
                                            WorstSave::ArrowsInOneBody,
                                            WorstSave::LooseArrowsAtOnePoint,
                                            WorstSave::LoavesAtOnePoint,
                                            WorstSave::LoavesSpread,
                                            WorstSave::HeapsUnderThePile,
                                            WorstSave::EveryRecordAtOnce};
std::string_view NameOf(WorstSave kind);

// From `real`, a save of the valley of `scene`, with `past` rows more than the bound of the record that the
// kind fills (of all of them for EveryRecordAtOnce).
AllDatasType MakeWorstSave(const Scene& scene, AllDatasType real, WorstSave kind, size_t past = 0);

}  // namespace valley
