/*
 * Turns UTF-8 text into placed letters, and those into a bitmap. Typeset shapes the text once into
 * a single endless line measured in ems, then breaks that line anew at each size it tries until
 * the result fits. RenderText stamps the glyph images of the finished block into a bitmap cut to
 * their bounds. Each Line is a view into the shaped sorts, so that vector must outlive the lines.
 */
#include "engine/ui/typesetting.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace valley {
namespace {

// In ems. The baseline lies so that capitals stand in the middle of their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.95f;

// Slack in canvas units, so that a small rounding error does not wrap or shrink text whose box was
// measured to fit it.
constexpr float kFitTolerance = 0.5f;
constexpr int kLargestPicture = 4096;
constexpr char32_t kReplacement = 0xfffd;

// The text must not be empty. The leading one bits of the first byte give the length: 0xC3 0xA9
// has two, so 0x03 << 6 | 0x29 yields 0xE9.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in the text, to be read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

// A character on one endless line, in ems.
struct Sort {
  char32_t character;
  Glyph glyph;
  float left, right;
};
using Line = std::span<const Sort>;

// A newline stays in as a sort for BreakLines to find. Its width does no harm, since each line is
// measured from its own first sort.
std::vector<Sort> Shape(Font& font, std::string_view text) {
  std::vector<Sort> sorts;
  while (!text.empty()) {
    char32_t character = TakeCharacter(text);
    if (character == '\t') character = ' ';
    if (character < ' ' && character != '\n') continue;
    const Glyph glyph = font.GlyphOf(character);
    const float left = sorts.empty() ? 0 : sorts.back().right + font.Kerning(sorts.back().glyph, glyph);
    sorts.push_back({character, glyph, left, left + font.Advance(glyph)});
  }
  return sorts;
}

// Spaces at the end of a line do not count, so they neither widen the block nor shift aligned
// text.
float WidthOf(Line line) {
  while (!line.empty() && line.back().character == ' ') line = line.first(line.size() - 1);
  return line.empty() ? 0 : line.back().right - line.front().left;
}

struct Lines {
  std::vector<Line> lines;
  Vec2 extent{0};
  bool splitsWord = false;

  void Add(Line line) {
    lines.push_back(line);
    extent = {std::max(extent.x, WidthOf(line)), extent.y + kLineHeight};
  }
};

// Breaks greedily. With letters and spaces half an em wide and a width of 2, "ab cd" overflows at
// the d (2.5), so the line ends before the c, where the word began.
Lines BreakLines(Line sorts, float width) {
  Lines result;
  size_t start = 0, wordStart = 0;
  for (size_t i = 0; i < sorts.size(); ++i) {
    const char32_t character = sorts[i].character;
    if (character == '\n') {
      result.Add(sorts.subspan(start, i - start));
      start = i + 1;
      continue;
    }
    // It loops because a word moved to a new line may still be too wide there. Unless wordStart
    // lies past start, the line has no earlier place to break and the word is split; i > start
    // leaves at least one character on each line.
    while (character != ' ' && i > start && sorts[i].right - sorts[start].left > width) {
      const size_t end = wordStart > start ? wordStart : i;
      result.splitsWord |= wordStart <= start;
      result.Add(sorts.subspan(start, end - start));
      start = end;
    }
    // A line may break after a hyphen inside a word, but not after one that follows a space or
    // opens the text, as in "-5".
    const bool isHyphen = character == '-' && i > 0 && sorts[i - 1].character != ' ';
    if (character == ' ' || isHyphen) wordStart = i + 1;
  }
  // Empty text gives no lines, and a newline at the very end adds no empty line after it.
  if (start < sorts.size()) result.Add(sorts.subspan(start));
  return result;
}

TextBlock SetLines(const Lines& lines, float size, Align align) {
  TextBlock block{.size = size, .extent = lines.extent * size};
  float baseline = kBaseline;
  for (const Line line : lines.lines) {
    const float indent = (lines.extent.x - WidthOf(line)) * LeadingShare(align).x;
    for (const Sort& sort : line) {
      if (sort.character == ' ') continue;
      block.letters.push_back({sort.glyph, Vec2(indent + sort.left - line.front().left, baseline) * size});
    }
    baseline += kLineHeight;
  }
  return block;
}

struct Stamp {
  const GlyphImage* image;
  glm::ivec2 corner;
};

// Lays coverage over what is there, so overlapping glyphs build up without overflowing: 128 over
// 128 gives 128 + 127 * 128 / 255 = 191.
void Print(const GlyphImage& image, glm::ivec2 corner, Bitmap& bitmap) {
  const PixelSize size = glm::min(image.size, bitmap.size - corner);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      uint8_t& alpha = bitmap.At(corner.x + x, corner.y + y).a;
      alpha += (255 - alpha) * image.coverage[y * image.size.x + x] / 255;
    }
  }
}

}  // namespace

TextBlock Typeset(Font& font, std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Sort> sorts = Shape(font, text);
  const Vec2 room = glm::round(box) + kFitTolerance;
  const float smallest = std::max(style.minSize, 1.f);
  // The size drops by one unit a step and ends exactly on the smallest, where the result is
  // returned even if it overflows, with `fits` false.
  for (float size = std::max(style.size, 1.f);; size = std::max(size - 1, smallest)) {
    const Lines lines = BreakLines(sorts, style.wrap ? room.x / size : kInfinity);
    const bool fits = lines.extent.x <= room.x / size && lines.extent.y <= room.y / size;
    // Smaller letters read better than a split word.
    if (size > smallest && (!fits || lines.splitsWord)) continue;
    TextBlock block = SetLines(lines, size, style.align);
    block.fits = fits;
    return block;
  }
}

TextPicture RenderText(Font& font, const TextBlock& block, float pixelsPerUnit, float swellPixels) {
  std::vector<Stamp> stamps;
  glm::ivec2 min{kLargestPicture}, max{0};
  for (const auto& [glyph, pen] : block.letters) {
    // Counts in fractions of a pixel: the quotient is the whole pixel and the remainder the phase.
    // With four phases, 10.3 pixels would be 41 steps, so pixel 10 and phase 1. The floor of zero
    // keeps the remainder from going negative.
    const int steps = std::max(static_cast<int>(std::lround(pen.x * pixelsPerUnit * Font::kPhases)), 0);
    const GlyphImage& image =
        font.Render(glyph, block.size * pixelsPerUnit, steps % Font::kPhases, swellPixels);
    if (image.coverage.empty()) continue;
    const glm::ivec2 corner =
        glm::ivec2(steps / Font::kPhases, std::lround(pen.y * pixelsPerUnit)) + image.corner;
    // Only a pointer is kept, so the images that the font returns must stay in place until all are
    // printed.
    stamps.push_back({&image, corner});
    min = glm::min(min, corner);
    max = glm::max(max, corner + image.size);
  }
  if (stamps.empty()) return {};
  auto bitmap = std::make_shared<Bitmap>(glm::min(max - min, kLargestPicture));
  for (const Stamp& stamp : stamps) Print(*stamp.image, stamp.corner - min, *bitmap);
  return {std::move(bitmap), min};
}

}  // namespace valley
