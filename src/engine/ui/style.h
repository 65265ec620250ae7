#pragma once

#include "engine/base/bitmap.h"
#include "engine/ui/layout.h"

namespace valley {

// What controls look like until they are given a skin.
inline constexpr Color kWidgetLight = Color::Hex(0xf0e4c8);
inline constexpr Color kWidgetDark = Color::Hex(0x1c140e, 0.85f);
inline constexpr Color kWidgetRim = Color::Hex(0x8a6f48);
inline constexpr Color kWidgetAccent = Color::Hex(0xd9a441);

// A sprite's frame, which keeps its thickness while the middle stretches.
struct NineSlice {
  float pixels = 0;  // in the sprite
  float units = 0;   // on the canvas; 0 for as many as pixels
};

// A tinted sprite, or without one a plain shape.
struct Patch {
  BitmapRef sprite;
  Color color;
  NineSlice borders;
  float cornerRadius = 0;  // of the plain shape; kInfinity makes a disc or a pill
  Color rim = kClear;      // a thin line around the plain shape
};

// Something dark behind the letters, to keep them legible over the world.
enum class TextEffect { None, Shadow, Outline };

struct TextStyle {
  float size = 22;  // in canvas units; a line takes 1.25 times as much
  Color color = kWidgetLight;
  Align align = Align::Center;
  bool bold = false;
  TextEffect effect = TextEffect::None;
  bool wrap = true;
  float minSize = 12;  // text that does not fit shrinks this far, and then runs over
};

}  // namespace valley
