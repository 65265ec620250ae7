/*
 * Reads a whole TrueType file into memory, checks it, then answers which glyph stands for a
 * character, how far it advances, how a pair is kerned and how it looks in pixels. FreeType
 * supplies glyph indices, advances and images, and stb_truetype the kerning, both from the same
 * bytes. Measures are in ems, so only images depend on the scale. Kernings and images are worked
 * out on first request and kept in the font's State, the images until ForgetImages.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/base/error.h"

namespace valley {
namespace {

constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/vollkorn";
constexpr float kStepsPerPixel = 64;  // FreeType counts in 64ths
constexpr std::array kLiningDigits{"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                   "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};

template <auto release>
struct Release {
  void operator()(auto* resource) const { release(resource); }
};
template <class Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Release<release>>;

// An empty variable counts as unset.
std::filesystem::path FontFolder() {
  const char* chosen = std::getenv("VALLEY_FONTS");
  return chosen && *chosen ? chosen : kSystemFolder;
}

std::vector<uint8_t> ReadFontFile(const std::filesystem::path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  // On failure the size is meaningless, so nothing is allocated for it before the throw below. An
  // empty file passes here and fails the checksum instead.
  std::vector<uint8_t> bytes(failure ? 0 : size);
  std::ifstream stream(file, std::ios::binary);
  if (failure || !stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw Error("cannot read the font {} (install fonts-vollkorn, or set VALLEY_FONTS)", file.string());
  }
  return bytes;
}

// The big-endian words of a whole TrueType file add up to a fixed number.
bool IsIntact(const std::vector<uint8_t>& bytes) {
  constexpr uint32_t kFileChecksum = 0xb1b0afba;
  uint32_t sum = 0;
  // Bytes 0 to 3 of each word shift by 24, 16, 8 and 0 bits. The sum wraps at 32 bits, as the
  // checksum requires, and a short last word counts as padded with zeros.
  for (size_t i = 0; i < bytes.size(); ++i) sum += uint32_t{bytes[i]} << (24 - i % 4 * 8);
  return sum == kFileChecksum;
}

GlyphImage CopyImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  // FreeType measures the top upwards from the baseline, while image rows run downwards, hence the
  // minus sign.
  GlyphImage image{.corner = {glyph.left, -glyph.top}, .size = {bitmap.width, bitmap.rows}};
  for (int y = 0; y < image.size.y; ++y) {
    // The pitch is the distance between rows in memory and may exceed the width, so rows are
    // copied one by one without their padding.
    const uint8_t* row = bitmap.buffer + ptrdiff_t{y} * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.size.x);
  }
  return image;
}

}  // namespace

// Members are destroyed in reverse order: the stroker and the face must go before their library,
// and the bytes last, since both libraries read from the buffer without copying it.
struct Font::State {
  std::vector<uint8_t> bytes;
  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> face;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
  // FreeType does not read the table in which this font keeps its kerning.
  stbtt_fontinfo kerningTables{};
  std::array<Glyph, kLiningDigits.size()> digits{};
  std::unordered_map<uint64_t, float> kernings;
  std::map<std::tuple<Glyph, float, int, float>, GlyphImage> images;

  bool Open();
  GlyphImage Rasterize(Glyph glyph, float pixelsPerEm, int phase, float swell) const;
  float InEms(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
};

// FreeType returns zero on success. Each resource gets its owner at once, so an early return leaks
// nothing.
bool Font::State::Open() {
  FT_Library newLibrary = nullptr;
  if (FT_Init_FreeType(&newLibrary)) return false;
  library.reset(newLibrary);
  FT_Face newFace = nullptr;
  if (FT_New_Memory_Face(newLibrary, bytes.data(), std::ssize(bytes), 0, &newFace)) return false;
  face.reset(newFace);
  FT_Stroker newStroker = nullptr;
  if (FT_Stroker_New(newLibrary, &newStroker)) return false;
  stroker.reset(newStroker);
  // A name that the font lacks gives 0, which tells GlyphOf to look up the ordinary digit.
  std::ranges::transform(kLiningDigits, digits.begin(),
                         [&](auto name) { return FT_Get_Name_Index(newFace, name); });
  return FT_IS_SCALABLE(newFace) && stbtt_InitFont(&kerningTables, bytes.data(), 0);
}

// A glyph that cannot be drawn gives an empty image, which Render keeps like any other.
GlyphImage Font::State::Rasterize(Glyph glyph, float pixelsPerEm, int phase, float swell) const {
  // Phase 1 of 4 moves the outline 64 * 1 / 4 = 16 units, a quarter of a pixel to the right. The
  // face keeps its transform between calls, so it is set each time.
  FT_Vector shift{std::lround(kStepsPerPixel) * phase / kPhases, 0};
  FT_Set_Transform(face.get(), nullptr, &shift);
  FT_Glyph shape = nullptr;
  // Light hinting sharpens the horizontal strokes and leaves the widths alone.
  if (FT_Set_Char_Size(face.get(), 0, std::lround(pixelsPerEm * kStepsPerPixel), 0, 0) ||
      FT_Load_Glyph(face.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }
  if (swell > 0) {
    FT_Stroker_Set(stroker.get(), std::lround(swell * kStepsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker.get(), false, true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
  // Stroking and conversion may replace the glyph behind the pointer, so ownership is taken only
  // now, when the pointer is final. It also covers a failed conversion, which leaves the earlier
  // glyph to be released.
  const Owned<FT_Glyph, FT_Done_Glyph> owned(shape);
  return failed ? GlyphImage() : CopyImage(*reinterpret_cast<FT_BitmapGlyph>(shape));
}

Font::Font(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
  state_->bytes = ReadFontFile(file);
  if (!IsIntact(state_->bytes) || !state_->Open()) throw Error("the font {} is damaged", file.string());
}

Font::~Font() = default;

Glyph Font::GlyphOf(char32_t character) const {
  const bool isDigit = character >= '0' && character <= '9';
  if (isDigit && state_->digits[character - '0']) return state_->digits[character - '0'];
  const Glyph glyph = FT_Get_Char_Index(state_->face.get(), character);
  return glyph ? glyph : FT_Get_Char_Index(state_->face.get(), '?');
}

float Font::Advance(Glyph glyph) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(state_->face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
  return state_->InEms(advance);
}

float Font::Kerning(Glyph left, Glyph right) {
  // The left glyph fills the upper 32 bits and the right one the lower, so a pair and its reverse
  // have separate entries.
  const auto [entry, isNew] = state_->kernings.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    entry->second = state_->InEms(
        stbtt_GetGlyphKernAdvance(&state_->kerningTables, static_cast<int>(left), static_cast<int>(right)));
  }
  return entry->second;
}

// Map nodes stay put as others are added, so earlier references outlast later calls. The key
// compares sizes and swells exactly.
const GlyphImage& Font::Render(Glyph glyph, float pixelsPerEm, int phase, float swell) {
  const auto [entry, isNew] = state_->images.try_emplace({glyph, pixelsPerEm, phase, swell});
  if (isNew) entry->second = state_->Rasterize(glyph, pixelsPerEm, phase, swell);
  return entry->second;
}

void Font::ForgetImages() { state_->images.clear(); }

Typeface::Typeface()
    : regular_(FontFolder() / "Vollkorn-Regular.ttf"), bold_(FontFolder() / "Vollkorn-Bold.ttf") {}

}  // namespace valley
