#pragma once

#include <functional>
#include <map>
#include <string>

#include "art/sound/sound_library.h"
#include "engine/base/bitmap.h"
#include "engine/base/mesh.h"

namespace valley::art {

enum class ImpactMaterial { Metal, Wood, Glass, Soft, Paper };

SoundRef ImpactSound(const SoundLibrary& sounds, ImpactMaterial material);

struct ItemArt {
  // In metres. A weapon or shield has its grip at the origin; anything else stands on the origin.
  MeshRef mesh;
  Quat lying{1, 0, 0, 0};  // turns the mesh into its natural pose on the ground or a table, facing +z
  BitmapRef icon;
  ImpactMaterial material = ImpactMaterial::Soft;

  // How far above the ground the origin is when the item lies there.
  float RestingHeight() const;
};

// By item key, which is the English name.
using ItemArtByKey = std::map<std::string, ItemArt, std::less<>>;

// Makes every item's model and icon, on all cores.
ItemArtByKey MakeItemArt();

}  // namespace valley::art
