#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/style.h"

namespace valley {

// Text broken into lines, in canvas units.
struct TextBlock {
  struct Letter {
    Glyph glyph;
    Vec2 pen;  // on the baseline, from the top left of the block
  };

  std::vector<Letter> letters;
  float size = 0;  // after shrinking
  Vec2 extent{0};
  bool fits = true;
};

// Bytes that are not UTF-8 are set as replacement marks.
TextBlock Typeset(Font& font, std::string_view text, const TextStyle& style, Vec2 box);

// White letters on a clear ground, to be shown pixel for pixel.
struct TextPicture {
  BitmapRef bitmap;  // none when there is nothing to see
  Vec2 corner{0};    // in pixels from the top left of the block
};

TextPicture RenderText(Font& font, const TextBlock& block, float pixelsPerUnit, float swellPixels);

}  // namespace valley
