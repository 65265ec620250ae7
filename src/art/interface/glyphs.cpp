/*
 * Draws small pale pictures by describing each shape as a distance function and sampling it at
 * each pixel. Outline picks the shape for a Glyph, built from sums and differences of simple
 * figures; PaintGlyph scales it about the middle, adds a dark edge and lays it on a bitmap.
 * DrawGlyph does that on a new picture, while DrawMedallion paints a disc first for the glyph to
 * lie on. The shapes are measured in units of the 100 square, not in pixels.
 */
#include "art/interface/glyphs.h"

#include <cmath>
#include <numbers>

#include "art/interface/sketch.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace sketch;
using namespace palette;

// Glyphs are drawn on a square of 100, y down.
constexpr float kSquare = 100;
constexpr int kPixels = 128;
constexpr Vec2 kMiddle{50, 50};

// Drawn upright, then turned 45 degrees about the middle. The tip may start above the square
// because the turn brings it in: (50, -4) lies 54 over the middle and lands near (88, 12).
Figure Sword() {
  const Figure blade =
      Polygon({{50, -4}, {58, 9}, {57, 66}, {43, 66}, {42, 9}}) - Stroke({{50, 16}, {50, 60}}, 2);
  return Turned(
      blade + Stroke({{32, 70}, {68, 70}}, 8) + Stroke({{50, 72}, {50, 92}}, 8) + Disc({50, 96}, 6.5f),
      kMiddle, 45);
}

Figure PowerBlow() {
  // One head of the axe. Its outline is even about y = 29, so the half turn about (50, 29) below
  // gives a mirrored second head, and both overlap the haft at x = 50.
  const Figure head =
      Polygon({{46, 20}, {58, 16}, {72, 4}, {80, 16}, {82, 29}, {80, 42}, {72, 54}, {58, 42}, {46, 38}});
  return Turned(head + Turned(head, {50, 29}, 180) + Stroke({{50, 10}, {50, 98}}, 8), kMiddle, 35);
}

Figure Shield() {
  const Figure face = Polygon(
      {{50, 8}, {68, 17}, {85, 18}, {84, 52}, {72, 76}, {50, 94}, {28, 76}, {16, 52}, {15, 18}, {32, 17}});
  // A rim 7 wide, a gap of 4, then the inner field cut in four. PaintGlyph's edge fills the gap
  // and the cuts, so they show as dark lines and not as holes.
  return (face - Grown(face, -7)) +
         (Grown(face, -11) - Stroke({{50, 0}, {50, 99}}, 3) - Stroke({{0, 44}, {99, 44}}, 3));
}

Figure Hand() {
  return RoundBox({52, 68}, {48, 46}, 17) + Stroke({{34, 54}, {32, 22}}, 11) +
         Stroke({{46, 52}, {46, 13}}, 11) + Stroke({{58, 52}, {60, 16}}, 11) +
         Stroke({{70, 56}, {74, 28}}, 11) + Stroke({{36, 76}, {14, 54}}, 12);
}

Figure Crouch() {
  return Disc({70, 24}, 11) + Stroke({{56, 38}, {34, 56}}, 18) +
         Stroke({{34, 58}, {58, 66}, {50, 88}, {60, 88}}, 11) + Stroke({{32, 60}, {30, 80}, {12, 84}}, 10) +
         Stroke({{56, 40}, {70, 54}, {86, 52}}, 8);
}

// A robber's half mask, with its ties flying.
Figure Mask() {
  const Figure band = Polygon(
      {{10, 40}, {30, 32}, {50, 38}, {70, 32}, {90, 40}, {86, 62}, {66, 68}, {50, 58}, {34, 68}, {14, 62}});
  const auto eye = [](float side) {
    return Polygon({{50 + side * 10, 47}, {50 + side * 28, 44}, {50 + side * 26, 54}, {50 + side * 14, 55}});
  };
  return (band - eye(-1) - eye(1)) + Stroke({{12, 46}, {2, 66}}, 6) + Stroke({{14, 52}, {8, 76}}, 6);
}

Figure Book() {
  const auto page = [](float side) {
    const auto at = [=](float x, float y) { return Vec2(50 + side * x, y); };
    // Each leaf stops 3 short of the spine and PaintGlyph grows it by 3, so the dark edges of the
    // two just meet there.
    Figure leaf = Polygon({at(3, 26), at(18, 18), at(42, 20), at(42, 76), at(18, 75), at(3, 84)});
    for (const float y : {36, 48, 60}) leaf = leaf - Stroke({at(12, y + 2), at(20, y - 1), at(34, y)}, 3);
    return leaf;
  };
  return page(-1) + page(1);
}

Figure Trophy() {
  const Figure cup = Polygon({{28, 12},
                              {72, 12},
                              {70, 42},
                              {56, 58},
                              {55, 76},
                              {68, 80},
                              {70, 90},
                              {30, 90},
                              {32, 80},
                              {45, 76},
                              {44, 58},
                              {30, 42}});
  return (cup - Star({50, 32}, 5, 5, 12)) + Stroke({{28, 20}, {14, 20}, {16, 38}, {32, 48}}, 6) +
         Stroke({{72, 20}, {86, 20}, {84, 38}, {68, 48}}, 6);
}

Figure Peaks() {
  return (Polygon({{2, 80}, {32, 24}, {50, 56}, {66, 36}, {98, 80}}) -
          Stroke({{18, 50}, {28, 55}, {34, 46}, {44, 54}}, 2.5f) - Stroke({{50, 56}, {38, 84}}, 2.5f)) +
         Star({58, 20}, 8, 7, 12);
}

// Wide open, for being seen.
Figure Eye() {
  constexpr int kSteps = 16;
  std::vector<Vec2> lids;  // the upper from left to right, then the lower back, meeting in points
  for (int i = 0; i < 2 * kSteps; ++i) {
    // The upper lid stops at x = 15/16 and the lower starts at 1, so neither end of the eye, (5,
    // 50) or (95, 50), is entered twice; a repeated point would give Polygon an edge of no length.
    // Halfway along the upper lid, i = 8 gives (50, 20).
    const float along = static_cast<float>(i % kSteps) / kSteps, lid = i < kSteps ? -1.f : 1.f;
    const float x = i < kSteps ? along : 1 - along;
    lids.push_back({5 + 90 * x, 50 + lid * 30 * std::sin(std::numbers::pi_v<float> * x)});
  }
  const Figure eye = Polygon(std::move(lids));
  return (eye - Grown(eye, -7)) + (Disc(kMiddle, 17) - Disc({56, 44}, 5));
}

Figure Outline(Glyph glyph) {
  switch (glyph) {
    case Glyph::Hand: return Hand();
    case Glyph::Sword: return Sword();
    case Glyph::PowerBlow: return PowerBlow();
    case Glyph::Shield: return Shield();
    case Glyph::Crouch: return Crouch();
    case Glyph::Mask: return Mask();
    case Glyph::Book: return Book();
    case Glyph::Pause: return RoundBox({35, 50}, {18, 62}, 4) + RoundBox({65, 50}, {18, 62}, 4);
    case Glyph::Close: return Stroke({{25, 25}, {75, 75}}, 15) + Stroke({{75, 25}, {25, 75}}, 15);
    case Glyph::Back: return Stroke({{46, 24}, {20, 50}, {46, 76}}, 14) + Stroke({{24, 50}, {82, 50}}, 14);
    case Glyph::Down: return Stroke({{24, 52}, {50, 78}, {76, 52}}, 14) + Stroke({{50, 18}, {50, 74}}, 14);
    case Glyph::Lock:
      // The box taken off last cuts the shackle at y = 45, just under the body's top at 42. Left
      // whole, the shackle's lower bend, from 55 to 64, would cover the keyhole.
      return (RoundBox({50, 66}, {62, 48}, 8) - Disc({50, 61}, 7) - Stroke({{50, 62}, {50, 77}}, 6)) +
             (RoundBox({50, 36}, {44, 56}, 22) - RoundBox({50, 36}, {26, 38}, 13) -
              RoundBox({50, 70}, {60, 50}));
    case Glyph::Coin:
      return (Disc(kMiddle, 40) - Disc(kMiddle, 32)) + (Disc(kMiddle, 28) - Star(kMiddle, 4, 7, 19));
    case Glyph::Heart:
      return Disc({32, 36}, 22) + Disc({68, 36}, 22) + Polygon({{15, 50}, {50, 32}, {85, 50}, {50, 88}});
    case Glyph::Drop: return Disc({50, 62}, 29) + Polygon({{50, 6}, {75, 47}, {25, 47}});
    case Glyph::Bolt: return Polygon({{62, 5}, {20, 56}, {45, 56}, {37, 95}, {80, 41}, {54, 41}});
    case Glyph::Trophy: return Trophy();
    case Glyph::Bag:
      return (RoundBox({50, 63}, {70, 56}, 26) +
              Polygon({{28, 10}, {50, 16}, {72, 10}, {58, 40}, {42, 40}})) -
             Stroke({{30, 33}, {70, 33}}, 4);
    case Glyph::Scroll:
      return (RoundBox(kMiddle, {54, 64}) - Stroke({{34, 40}, {66, 40}}, 4) -
              Stroke({{34, 51}, {66, 51}}, 4) - Stroke({{34, 62}, {54, 62}}, 4)) +
             Stroke({{20, 18}, {80, 18}}, 15) + Stroke({{20, 82}, {80, 82}}, 15);
    // Set at 54 since a five-pointed star reaches less far down than up: from 54 - 46 = 8 to 54 +
    // 46 * cos 36 = 91, about even in the square.
    case Glyph::Star: return Star({50, 54}, 5, 20, 46);
    case Glyph::Bars:
      return RoundBox({22, 70}, {20, 32}, 3) + RoundBox({50, 58}, {20, 56}, 3) +
             RoundBox({78, 48}, {20, 76}, 3);
    case Glyph::Helmet:
      // A corner of 33 is half the width and makes the dome; the next box cuts the rounded bottom
      // off flat at y = 88.
      return RoundBox({50, 62}, {66, 100}, 33) - RoundBox({50, 110}, {90, 44}) -
             Stroke({{32, 50}, {68, 50}}, 9) - RoundBox({50, 72}, {12, 44});
    case Glyph::Cuirass:
      return Polygon({{34, 12},
                      {66, 12},
                      {92, 26},
                      {84, 46},
                      {73, 42},
                      {70, 68},
                      {75, 88},
                      {25, 88},
                      {30, 68},
                      {27, 42},
                      {16, 46},
                      {8, 26}}) -
             Disc({50, 10}, 14);
    case Glyph::Crosshair: return Disc(kMiddle, 11) + (Disc(kMiddle, 44) - Disc(kMiddle, 32));
    case Glyph::Peaks: return Peaks();
    case Glyph::Eye: return Eye();
  }
  // For a value outside the enum. It must be a real function, as calling an empty std::function
  // throws.
  return Disc(kMiddle, 0);
}

void PaintGlyph(Bitmap& picture, Glyph glyph, float scale) {
  // In glyph units, before scaling. A gap narrower than twice this is closed by the edge: at the
  // centre of a cut 2 wide the distance is 1, and 1 - 3 puts it inside, in ink.
  constexpr float kEdge = 3;
  const Figure outline = Outline(glyph);
  // Dividing the point by `scale` shrinks the shape about the middle; multiplying the result turns
  // the distance back into units of the picture, which Paint and `ink` count on for the width of
  // their edges.
  const Figure edged = [&](Vec2 p) { return (outline((p - kMiddle) / scale + kMiddle) - kEdge) * scale; };
  const auto ink = [=](Vec2 p, float depth) {
    // The glyph's own outline lies at depth kEdge * scale, 2.82 for DrawGlyph: shallower is dark,
    // deeper is pale.
    return Mix(kInk.WithAlpha(0.8f), Mix(kWhite, kParchment, p.y / kSquare), depth - kEdge * scale + 0.5f);
  };
  Paint(picture, edged, ink, kPixels / kSquare);
}

}  // namespace

BitmapRef DrawGlyph(Glyph glyph) {
  Bitmap picture{PixelSize(kPixels)};
  PaintGlyph(picture, glyph, 0.94f);
  return std::make_shared<const Bitmap>(std::move(picture));
}

BitmapRef DrawMedallion(Glyph glyph) {
  Bitmap picture{PixelSize(kPixels)};
  const auto ink = [](Vec2 p, float depth) {
    const Color brass = Mix(kAccent.Shaded(1.1f), kBronze.Shaded(0.7f), p.y / kSquare);
    const Color wood = Mix(kWoodDark.Shaded(0.4f), kWoodDark.Shaded(0.9f), depth / 30);
    // From the rim inward: ink, brass from about depth 1, wood from about depth 5.
    return Mix(Mix(kInk, brass, depth - 1), wood, depth - 5);
  };
  Paint(picture, Disc(kMiddle, 49), ink, kPixels / kSquare);
  // Painted after the disc so that it lies on top. At 0.62 the square's corners are 43.8 from the
  // middle, just inside the wood, which ends 44 out.
  PaintGlyph(picture, glyph, 0.62f);
  return std::make_shared<const Bitmap>(std::move(picture));
}

}  // namespace valley::art
