#pragma once

#include <string>

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

// UTF-8 text, wrapped and shrunk to fit its rectangle. It is typeset anew only when it is drawn after a
// change.
class Text final : public Widget {
 public:
  explicit Text(std::string words = {}, const TextStyle& look = {}) : text(std::move(words)), style(look) {}

  std::string text;
  TextStyle style;

  // These two need the fonts, so they are not for the worker that builds a scene.
  bool Fits() const;
  // What the text takes at its full size when wrapped to the width of its rectangle.
  Vec2 PreferredSize() const;

  void Paint(Painter& painter, const Placement& placement) const override;
  std::string Caption(const Placement&) const override { return text; }
};

}  // namespace valley
