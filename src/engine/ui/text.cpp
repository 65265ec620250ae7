/*
 * Measures and paints a text widget by handing its words, style and box to the typesetter or the
 * painter; no layout is kept here between calls.
 */
#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace valley {
namespace {

TextBlock TypesetIn(const Text& text, Vec2 box) {
  return Typeset(text.GetEngine().GetUi().GetTypeface().Weight(text.style.bold), text.text, text.style, box);
}

}  // namespace

bool Text::Fits() const { return TypesetIn(*this, WidgetSize(Object())).fits; }

// With no limit on height only the width can shrink the letters, as a word wider than the box
// does.
Vec2 Text::PreferredSize() const {
  return glm::ceil(TypesetIn(*this, {WidgetSize(Object()).x, kInfinity}).extent);
}

void Text::Paint(Painter& painter, const Placement& placement) const {
  painter.Write(text, style, placement.area);
}

}  // namespace valley
