/*
 * Paints two pictures for the interface: a compass strip that covers one full turn, and a pin that
 * marks a quest. Shapes are built as figures and painted in order, later ones over earlier ones.
 * The strip draws one quarter's marks and a letter about the origin, and maps each point of the
 * picture back to them.
 */
#include "art/interface/compass_art.h"

#include <array>

#include "art/interface/sketch.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace sketch;
using namespace palette;

// A strip of 400 by 40 units becomes a picture of 800 by 80 pixels.
constexpr float kPixelsPerUnit = 2;
constexpr int kTicksPerQuarter = 6;

// North, east, south and west, each about the origin.
std::array<Figure, 4> Letters() {
  // y runs downward, so -7 is a letter's top. The order matches the numbers that heading gives in
  // DrawCompassStrip.
  constexpr float kPen = 2.4f;
  return {
      Stroke({{-5, 7}, {-5, -7}, {5, 7}, {5, -7}}, kPen),
      Stroke({{4.5f, -7}, {-4, -7}, {-4, 7}, {4.5f, 7}}, kPen) + Stroke({{-4, 0}, {3, 0}}, kPen),
      Stroke({{4, -5.4f},
              {2, -7},
              {-1.6f, -7},
              {-4, -5},
              {-4, -2.6f},
              {-2, -0.9f},
              {2, 0.7f},
              {4.3f, 2.5f},
              {4.3f, 5},
              {1.8f, 7},
              {-2, 7},
              {-4.4f, 5.2f}},
             kPen),
      Stroke({{-8, -7}, {-4.2f, 7}, {0, -4.5f}, {4.2f, 7}, {8, -7}}, kPen),
  };
}

// The marks of a quarter turn, with its letter in the middle.
Figure Ticks(float width) {
  // A step is 90 / 6 = 15 degrees. The diamonds stand on the quarter's edges, where each neighbour
  // draws its own half.
  const float step = width / kTicksPerQuarter;
  const auto tick = [](float x) { return Stroke({{x, -3}, {x, 3}}, 1.4f); };
  const auto diamond = [](float x) { return Star({x, 0}, 4, 2.2f, 6); };
  return tick(-2 * step) + tick(-step) + tick(step) + tick(2 * step) + diamond(-width / 2) +
         diamond(width / 2);
}

}  // namespace

BitmapRef DrawCompassStrip(Vec2 size) {
  const float quarter = size.x / 4;
  // North is in the middle and south at both ends, so the strip's ends match. With quarters of
  // 100, x = 200 gives 4.5, cut to 4 and wrapped to 0, north; x = 300 gives 1, east.
  const auto heading = [&](Vec2 p) { return static_cast<int>(p.x / quarter + 2.5f) % 4; };
  const auto fromLetter = [&](Vec2 p) {
    // Gives the distance from the nearest letter, from -quarter / 2 up to quarter / 2: x = 230
    // becomes 30. It wraps at the same points where heading changes, so no letter is cut.
    return Vec2(glm::mod(p.x + quarter / 2, quarter) - quarter / 2, p.y - size.y / 2);
  };
  const std::array<Figure, 4> letters = Letters();
  const Figure ticks = Ticks(quarter);

  Bitmap picture(size * kPixelsPerUnit);
  Paint(
      picture, [&](Vec2 p) { return ticks(fromLetter(p)); }, kWoodPale, kPixelsPerUnit);
  Paint(
      picture, [&](Vec2 p) { return letters[heading(p)](fromLetter(p)); },
      [&](Vec2 p, float) { return heading(p) == 0 ? kAccent : kParchment; }, kPixelsPerUnit);
  return std::make_shared<const Bitmap>(std::move(picture));
}

BitmapRef DrawQuestPin() {
  constexpr float kSide = 64;
  // The triangle's upper corners lie almost on the disc's rim, so the outline runs smoothly down
  // to the point.
  const Figure pin = Disc({32, 23}, 21) + Polygon({{15, 35}, {49, 35}, {32, 63}});
  Bitmap picture{PixelSize(kSide)};
  Paint(picture, pin, kInk);
  // A smaller pin over the dark one leaves an ink border, and its color shifts from kFlame towards
  // kEmber down the picture.
  Paint(picture, Grown(Disc({32, 23}, 17) + Polygon({{19, 34}, {45, 34}, {32, 55}}), 0.5f),
        [](Vec2 p, float) { return Mix(kFlame, kEmber, p.y / kSide); });
  Paint(picture, Disc({32, 23}, 7), kInk);
  return std::make_shared<const Bitmap>(std::move(picture));
}

}  // namespace valley::art
