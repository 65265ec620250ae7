#pragma once

#include "art/items/item_art.h"
#include "art/sound/sound_library.h"
#include "scenes/valley/valley.h"

namespace valley {

// Everything that takes a while to make and never changes. Scenes share it.
struct Assets {
  Valley valley;
  art::SoundLibrary sounds;
  art::ItemArtByKey items;
};

Assets MakeAssets();

// Has the assets made on a worker, once for the process.
void PrepareAssets();
// Waits for them, and rethrows what went wrong in their making.
const Assets& GetAssets();

}  // namespace valley
