#pragma once

#include "art/effects/spell.h"
#include "art/kit/mesh_builder.h"

namespace valley::art {

enum class Emblem {
  Flame,
  Heart,
  Leaf,
  Sword,
  Bow,
  Bolt,
  Crown,
  Star,
  Skull,
  Eye,
  Key,
  Shield,
  Wing,
  Dragon
};

Emblem EmblemOf(Spell spell);

// A sign cut from plate: `size` across and a tenth of that thick, in the x-y plane around the origin.
Shape CutEmblem(MeshBuilder& b, Emblem emblem, float size, Color color);

}  // namespace valley::art
