/*
 * Paints the stretchable pieces of the interface. Each maker has Sheet fill a box with an ink that
 * picks the colour from the place or from the depth below the edge, and Sliced wraps the bitmap
 * with the width of its borders. Where Beyond calls are nested, the outer call holds the innermost
 * band. A frame's bands must end within the border given to Sliced, so that they keep their width
 * when the patch is stretched.
 */
#include "art/interface/surfaces.h"

#include "art/interface/sketch.h"
#include "art/kit/noise.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace sketch;
using namespace palette;
using Ink = std::function<Color(Vec2, float)>;

// Surfaces are drawn in canvas units, at twice as many pixels.
constexpr float kPixelsPerUnit = 2;

Bitmap Sheet(Vec2 size, float corner, const Ink& ink) {
  Bitmap picture(size * kPixelsPerUnit);
  Paint(picture, RoundBox(size / 2.f, size, corner), ink, kPixelsPerUnit);
  return picture;
}

Patch Sliced(Bitmap picture, float border) {
  // The border goes in twice, in the bitmap's pixels and in canvas units: 26 gives 52 and 26.
  return {.sprite = std::make_shared<const Bitmap>(std::move(picture)),
          .borders = {border * kPixelsPerUnit, border}};
}

// Crosses from one colour to the next at `edge`, within a pixel.
Color Beyond(float depth, float edge, Color outer, Color inner) {
  // A quarter unit, which is half a pixel, to either side of `edge` takes the share from a half to
  // 0 or 1.
  return Mix(outer, inner, (depth - edge) * kPixelsPerUnit + 0.5f);
}

// Noise stretched 46 to 1.7 gives long streaks that run sideways.
Color Grained(Color wood, Vec2 p) { return wood.Shaded(1 + 0.13f * LayeredNoise({p.x / 46, p.y / 1.7f}, 2)); }

Patch Wood() {
  constexpr Vec2 kSize{220, 220};
  Bitmap picture = Sheet(kSize, 7, [&](Vec2 p, float depth) {
    const Color frame = Grained(kWood.Shaded(0.88f - 0.035f * depth - 0.1f * p.y / kSize.y), p);
    // Darkest against the frame and at full brightness from depth 22, as if the frame cast a
    // shadow on the board.
    const Color board =
        Grained(kWoodDark.Shaded(glm::mix(0.5f, 0.76f, glm::smoothstep(9.f, 22.f, depth))), p);
    return Beyond(depth, 9.5f, Beyond(depth, 8.3f, Beyond(depth, 1.2f, kInk, frame), kBronze.Shaded(0.9f)),
                  board);
  });
  for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // Mirrors a point into the corner that `side` names: (2, 2) becomes (218, 2) for side (1, 0).
    const auto at = [&](float x, float y) { return glm::mix(Vec2(x, y), kSize - Vec2(x, y), side); };
    // Reaches 21 + 2 = 23 units along the edges, so it stays within the border of 26 set below.
    const Figure plate =
        Grown(Polygon({at(2, 2), at(21, 2), at(18, 8), at(11, 11), at(8, 18), at(2, 21)}), 2);
    Paint(
        picture, plate,
        [](Vec2, float depth) { return Beyond(depth, 1, kInk, Mix(kAccent, kBronze, depth / 4)); },
        kPixelsPerUnit);
    Paint(picture, Disc(at(6.5f, 6.5f), 1.9f), kWoodDark, kPixelsPerUnit);
  }
  return Sliced(std::move(picture), 26);
}

Patch Parchment() {
  return Sliced(Sheet({180, 180}, 4,
                      [](Vec2 p, float depth) {
                        const Color paper = kParchment.Shaded(1 + 0.025f * LayeredNoise(p / 22.f, 3));
                        // Noise shifts the depth, which makes the aged edge ragged.
                        const float age = glm::smoothstep(0.f, 13.f, depth + 2 * Noise(p / 7.f));
                        return Beyond(depth, 1, kWoodDark, Mix(kWoodPale.Shaded(0.92f), paper, age));
                      }),
                18);
}

Patch Plank(Color top, Color bottom, Color rim, float grain) {
  constexpr Vec2 kSize{120, 52};
  return Sliced(Sheet(kSize, 7,
                      [&](Vec2 p, float depth) {
                        const Color face = Mix(top, bottom, p.y / kSize.y);
                        return Beyond(depth, 3,
                                      Beyond(depth, 1.2f, kInk, rim.Shaded(1.1f - 0.5f * p.y / kSize.y)),
                                      Mix(face, Grained(face, p), grain));
                      }),
                12);
}

Patch Recess() {
  constexpr Vec2 kSize{52, 52};
  return Sliced(Sheet(kSize, 6,
                      [&](Vec2 p, float depth) {
                        // Darker at the top than at the bottom, the reverse of Plank's rim, so
                        // that it looks sunk.
                        const Color lip = kWood.Shaded(0.42f + 0.3f * p.y / kSize.y);
                        return Beyond(
                            depth, 1.3f, lip,
                            kWoodDark.Shaded(glm::mix(0.28f, 0.5f, glm::smoothstep(1.f, 9.f, depth))));
                      }),
                12);
}

Patch Ribbon() {
  return Sliced(Sheet({60, 40}, 9,
                      [](Vec2, float depth) {
                        return Beyond(depth, 1.3f, kBronze.WithAlpha(0.9f), kInk.WithAlpha(0.8f));
                      }),
                12);
}

Patch Highlight() {
  return Sliced(Sheet({48, 48}, 11,
                      [](Vec2, float depth) {
                        // The clear middle keeps the flame colour, so the pixels mixed at depth 5
                        // fade without changing hue.
                        return Beyond(depth, 5, kFlame.WithAlpha(glm::smoothstep(0.f, 2.5f, depth)),
                                      kFlame.WithAlpha(0));
                      }),
                16);
}

Patch Vignette() {
  constexpr Vec2 kSize{48, 48};
  return Sliced(
      Sheet(kSize, 0,
            [&](Vec2 p, float) {
              // The length is 0 in the middle, 1 halfway along a side and 1.41 in a corner. As the
              // fade spans the whole sheet, the patch has no border.
              return kWhite.WithAlpha(glm::smoothstep(0.25f, 1.35f, glm::length(p / kSize * 2.f - 1.f)));
            }),
      0);
}

}  // namespace

Surfaces MakeSurfaces() {
  return {.wood = Wood(),
          .parchment = Parchment(),
          .plank = Plank(kWood.Shaded(0.9f), kWoodDark, kBronze, 1),
          .card = Plank(kParchment, Mix(kParchment, kWoodPale, 0.6f), kWoodPale, 0.2f),
          .recess = Recess(),
          .ribbon = Ribbon(),
          .highlight = Highlight(),
          .vignette = Vignette()};
}

}  // namespace valley::art
