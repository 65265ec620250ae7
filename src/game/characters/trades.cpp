/*
 * Keeps the fixed table of the workers' rounds, which is looked up by object name, and finds the
 * spot in a round that lies nearest to a post.
 */
#include "game/characters/trades.h"

#include <algorithm>

#include "names/clips.h"

namespace valley {
namespace {

const Trade kTrades[] = {
    {"VillageWorker1",
     clip::kPickaxe,
     clip::kIsPickaxing,
     {{{{63.35f, 21.69795f, 52.77f}, -363.735f}, {{78, 21.5f, 44}, -288}, {{90, 21.7f, 54.5f}, -363}}}},
    {"VillageWorker2",
     clip::kHammer,
     clip::kIsHammering,
     {{{{76.6f, 21.7f, 53.64f}, -187}, {{71.1f, 21.6f, 58}, -363}, {{89.7f, 21.7f, 56}, -187}}}},
};

}  // namespace

size_t Trade::SpotNearest(Vec3 post) const {
  // The iterators' difference is the index: for VillageWorker1 a post at (78, 21.5, 44) gives 1.
  return std::ranges::min_element(spots, {},
                                  [&](const Stand& spot) { return Distance(spot.position, post); }) -
         spots.begin();
}

const Trade* TradeOf(std::string_view objectName) {
  const Trade* trade = std::ranges::find(kTrades, objectName, &Trade::worker);
  return trade == std::end(kTrades) ? nullptr : trade;
}

}  // namespace valley
