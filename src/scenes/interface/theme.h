#pragma once

#include <string>

#include "art/interface/glyphs.h"
#include "art/interface/surfaces.h"
#include "art/kit/palette.h"
#include "engine/ui/widgets.h"

// What every screen is put together from: dark wood, parchment and one accent colour.
namespace valley::theme {

using art::Glyph;

// Where a widget lies in its parent: the offset from the anchor, y up, and the size.
struct Box {
  Vec2 offset{0};
  Vec2 size{0};
  Anchor anchor = Anchor::kCenter;
};
// The whole parent but for a margin.
inline Box Inset(float x = 0, float y = 0) { return {{0, 0}, {-2 * x, -2 * y}, Anchor::kFill}; }
// Right across the parent, `down` from its top.
inline Box Row(float down, float height, float margin = 24) {
  return {{0, -down}, {-2 * margin, height}, Anchor::kTopEdge};
}

inline TextStyle OnWood(float size = 22, Align align = Align::Center) {
  return {.size = size, .color = art::palette::kParchment, .align = align, .effect = TextEffect::Shadow};
}
inline TextStyle OnParchment(float size = 22, Align align = Align::Center) {
  return {.size = size, .color = art::palette::kInk, .align = align};
}
inline TextStyle Heading(float size = 30, Align align = Align::Center) {
  return {.size = size,
          .color = art::palette::kAccent,
          .align = align,
          .bold = true,
          .effect = TextEffect::Shadow};
}
inline TextStyle Bold(TextStyle style) {
  style.bold = true;
  return style;
}

const art::Surfaces& Surfaces();
BitmapRef Sprite(Glyph glyph);
BitmapRef Medallion(Glyph glyph);

SceneObject& Group(SceneObject& parent, std::string name, const Box& box = Inset());
SceneObject& Hidden(SceneObject& object);
SceneObject& Panel(SceneObject& parent, std::string name, const Box& box,
                   const Patch& surface = Surfaces().wood);
// Takes no pointers.
Image& Picture(SceneObject& parent, std::string name, const Box& box, BitmapRef sprite, Color tint = kWhite);
Text& Label(SceneObject& parent, std::string name, const Box& box, std::string text = "",
            const TextStyle& style = OnWood());
// A hidden board that frees the mouse, with a heading unless the title is empty.
SceneObject& Window(SceneObject& parent, std::string name, const Box& box, std::string title);
// Dims the world and keeps pointers from what lies behind. Hidden at first.
SceneObject& Backdrop(SceneObject& parent, std::string name,
                      Color color = art::palette::kInk.WithAlpha(0.62f));
// A bright frame around the parent. Hidden at first.
SceneObject& Highlight(SceneObject& parent, std::string name);
// Words on a ribbon. Hidden at first.
SceneObject& Notice(SceneObject& parent, const std::string& name, const Box& box, std::string text = "");

// These are named by their captions.
Button& TextButton(SceneObject& parent, const std::string& caption, const Box& box);
Button& TextButton(SceneObject& parent, const std::string& caption, const Box& box, Glyph glyph);
// Pale, for what the rules tint; the words go on the card it returns, which lies inside the tinted one.
SceneObject& TintedCard(SceneObject& parent, std::string name, const Box& box);
// Pale, for what the rules tint.
Button& CardButton(SceneObject& parent, std::string name, std::string caption, const Box& box);
Button& RoundButton(SceneObject& parent, std::string name, const Box& box, Glyph glyph);
// On a window's corner; Escape presses it.
Button& CloseButton(SceneObject& window);
// Lets keys press a button without showing them on it.
Button& WithQuietKeys(Button& button, std::initializer_list<Key> keys);

Slider& Bar(SceneObject& parent, std::string name, const Box& box, Color fill);

}  // namespace valley::theme
