/*
 * A function-local static starts the single build on whichever call comes first, so GetAssets also
 * works without PrepareAssets, only with a longer wait.
 */
#include "scenes/assets.h"

#include <future>

namespace valley {
namespace {

const std::shared_future<Assets>& Making() {
  static const std::shared_future<Assets> making = std::async(std::launch::async, MakeAssets);
  return making;
}

}  // namespace

Assets MakeAssets() { return {MakeValley(), art::MakeSounds(), art::MakeItemArt()}; }

void PrepareAssets() { Making(); }

const Assets& GetAssets() { return Making().get(); }

}  // namespace valley
