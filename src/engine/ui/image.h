#pragma once

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

// A tinted sprite, or without one a plain shape. Sprites compare by identity.
class Image final : public Widget, public Patch {
 public:
  explicit Image(BitmapRef picture = nullptr, Color tint = kWhite) : Patch{std::move(picture), tint} {}
  explicit Image(Color plain) : Patch{.color = plain} {}
  explicit Image(const Patch& patch) : Patch(patch) {}

  bool keepAspect = false;
  bool blocksPointers = true;
  Rect uv{{0, 0}, {1, 1}};  // the part of an unsliced sprite that shows; beyond 0..1 it repeats

  void Paint(Painter& painter, const Placement& placement) const override;
  bool StopsPointers(const Placement&) const override { return blocksPointers; }
};

}  // namespace valley
