#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace valley::art {

// Something that stands in the world, with its foot at the origin and its front towards +z.
struct Prop {
  // What stops a walker or an arrow.
  struct Solid {
    enum class Form { Box, Capsule } form = Form::Box;
    Vec3 size{1};
    Vec3 center{0};
    Vec3 euler{0};
  };
  // A flame that flickers and lights its surroundings. Size 1 is a camp fire, 0.3 a torch, 0.06 a candle.
  struct Flame {
    Vec3 position{0};
    float size = 1;
    float lightRange = 0;
  };
  // A steady light without a flame.
  struct Gleam {
    Vec3 position{0};
    Color color;
    float range = 0;
  };

  Model model;
  bool isStone = false;       // arrows glance off it
  bool startsHidden = false;  // for a part that the story shows later
  std::vector<Solid> solids;
  // What shelters from above, high over everybody's head and in nobody's way: it only tells how high one may
  // look down from under it.
  std::vector<Solid> roofs;
  std::vector<Flame> flames;
  std::vector<Gleam> gleams;
  std::vector<Vec3> smokes;
  std::vector<Prop> parts;  // what the rules move or hide by itself; each becomes a child object, in order
};

// A prop as content/places names it. Variants of one kind differ in colour and detail, not in footprint.
struct PropKind {
  std::string_view name;
  Prop (*make)(int variant);
};

}  // namespace valley::art
