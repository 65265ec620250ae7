#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace valley {

using Glyph = uint32_t;

// How much of each pixel a glyph covers, rows from the top.
struct GlyphImage {
  glm::ivec2 corner{0};  // the top left, from the pen on the baseline
  PixelSize size{0};
  std::vector<uint8_t> coverage;
};

// One font file. Its measures are in ems and unhinted, so text breaks alike at every window size.
class Font {
 public:
  // Glyphs are drawn at this many places between one pixel and the next.
  static constexpr int kPhases = 4;

  // Throws when the file is missing or damaged.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  // A question mark for what the font lacks. Digits are the ones as tall as capitals.
  Glyph GlyphOf(char32_t character) const;
  float Advance(Glyph glyph) const;
  float Kerning(Glyph left, Glyph right);
  // `swell` grows the shape by so many pixels all round. Good until ForgetImages.
  const GlyphImage& Render(Glyph glyph, float pixelsPerEm, int phase, float swell);
  void ForgetImages();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The game's lettering, from the system's fonts or from the folder that VALLEY_FONTS names.
class Typeface {
 public:
  Typeface();

  Font& Weight(bool bold) { return bold ? bold_ : regular_; }

 private:
  Font regular_;
  Font bold_;
};

}  // namespace valley
