/*
 * Builds stone, cloth, stakes and bones as shapes in the caller's MeshBuilder, and returns each
 * shape so that it can be placed further. Larger pieces reuse smaller ones: Paving is Ashlar laid
 * flat, Masonry wraps both around a box, and Stake is two runs of Gores. Variation comes from
 * b.random, so an extra draw changes everything drawn after it. NearAndFar relies on this stream
 * when it runs one drawing twice from the same seed.
 */
#include "art/props/outpost_parts.h"

#include <algorithm>
#include <cmath>

#include "art/kit/noise.h"

namespace valley::art {

using namespace palette;

namespace {

Vec3 Scattered(MeshBuilder& b, float radius) {
  const Quat turn = Yaw(b.random.Real(0, 360));
  // The square root spreads points evenly over the area, where a plain draw would crowd the
  // middle. A draw of 0.25 lands at half the radius, and the circle inside that holds a quarter of
  // the area.
  return turn * kForward * radius * std::sqrt(b.random.Real());
}

// Lit from the upper left, as a painter would show one stone among others.
void DressedStone(MeshBuilder& b, Rect face, Color color) {
  Panel(b, face.Size(), Weathered(b, color, 0.09f), {face.Center(), 0}).Paint([&](Vec3 corner, Color own) {
    return own.Shaded((corner.y > face.Center().y ? 1.05f : 0.88f) *
                      (corner.x > face.Center().x ? 1.03f : 0.94f));
  });
}

}  // namespace

Model NearAndFar(int seed, float range, const std::function<void(MeshBuilder&, bool)>& draw) {
  const auto level = [&](bool near) {
    // Both levels start from the same seed, so their pieces match for as long as `draw` takes the
    // same random draws. Details for `near` alone are best drawn last, or they shift what follows.
    MeshBuilder b(seed);
    draw(b, near);
    return Grounded(b, near ? kClutterRange : range).levels.front();
  };
  return {level(true), level(false)};
}

Shape Ashlar(MeshBuilder& b, Vec2 size, Vec2 block, Color color) {
  // The block size is a wish: whole blocks are counted first, at least one, then stretched to fill
  // the face. A width of 2 with blocks of 0.6 gives 3 blocks of 0.667.
  const glm::ivec2 count = glm::max(glm::round(size / block), 1.f);
  const Vec2 step = size / Vec2(count);
  return b
      .Group([&] {
        for (int row = 0; row < count.y; ++row) {
          // Odd rows start half a block to the left and hold one block more, so the joints are
          // staggered. The clamps below cut the first and last of them to half width at the wall's
          // ends.
          for (int i = 0; i < count.x + row % 2; ++i) {
            const float left = (i - row % 2 * 0.5f) * step.x;
            DressedStone(
                b,
                {{std::max(left, 0.f), row * step.y}, {std::min(left + step.x, size.x), (row + 1) * step.y}},
                color);
          }
        }
      })
      .Move(-kRight * size.x * 0.5f);
}

Shape Paving(MeshBuilder& b, Vec2 size, float flag, Color color) {
  // Ashlar stands on y = 0, so it is lowered by half its height first; the turn then lays it face
  // up, centred on the origin.
  return Ashlar(b, size, Vec2(flag), color).Move(-kUp * size.y * 0.5f).Turn({-90, 0, 0});
}

Shape Masonry(MeshBuilder& b, Vec3 size, Vec2 block, Color color) {
  return b.Group([&] {
    for (const float yaw : {0, 180}) {
      // Each wall is pushed out along +z before it is turned, so the offset follows its own
      // facing. All four share size.y and block.y, which makes the courses meet at the corners.
      Ashlar(b, {size.x, size.y}, block, color).Move(kForward * size.z * 0.5f).Turn({0, yaw, 0});
      Ashlar(b, {size.z, size.y}, block, color).Move(kForward * size.x * 0.5f).Turn({0, yaw + 90, 0});
    }
    Paving(b, Flat(size), block.x, color).Move(kUp * size.y);
  });
}

Shape Voussoirs(MeshBuilder& b, Vec2 radii, float depth, int count, Color color) {
  const auto spoke = [&](int i) { return Vec2(FromEuler({0, 0, 180.f * i / count}) * kRight); };
  return b.Group([&] {
    for (int i = 0; i < count; ++i) {
      // An odd count puts this wedge in the middle: of 7, index 3 spans 77 to 103 degrees. Its
      // inner radius is unchanged, so the opening stays round.
      const float proud = i == count / 2 ? 1.12f : 1;  // the keystone
      const Vec2 from = spoke(i), to = spoke(i + 1);
      b.Extrude({from * radii[0], from * radii[1] * proud, to * radii[1] * proud, to * radii[0]},
                depth * proud, Weathered(b, color.Shaded(i % 2 ? 0.92f : 1), 0.06f));
    }
  });
}

Shape Megalith(MeshBuilder& b, Vec3 size, Color color) {
  const int seed = b.random.Int(0, 1000);
  return b.Lathe({{0.5f, -0.15f}, {0.57f, 0.3f}, {0.5f, 0.72f}, {0.33f, 0.97f}}, 6, Weathered(b, color))
      .Warp([&](Vec3 p) {
        return p + 0.06f * Vec3(Speckle(p, seed), Speckle(p, seed + 1), Speckle(p, seed + 2));
      })
      .Scale(size);
}

Shape Rubble(MeshBuilder& b, float radius, int count, Color color) {
  return b.Group([&] {
    for (int i = 0; i < count; ++i) {
      const Vec3 at = Scattered(b, radius);
      // Braces evaluate from left to right, so the three draws keep their order. The same values
      // as function arguments would have no fixed order.
      const Vec3 size{b.random.Real(0.25f, 0.6f), b.random.Real(0.18f, 0.3f), b.random.Real(0.2f, 0.4f)};
      const Vec3 tumble{b.random.Real(-20, 20), b.random.Real(0, 180), 0};
      b.Box(size, Weathered(b, color)).Turn(tumble).Move(at + kUp * 0.06f);
    }
  });
}

Shape Mossy(Shape stone) {
  return stone.Paint([](Vec3 p, Color color) {
    // Damp falls from 0.28 at y = 0 to nothing at 1.75. Heights are those at the time of the call,
    // so a stone should stand in place before it is stained.
    const float patch = Noise(Flat(p) * 0.45f + p.y * 0.6f), damp = std::max(0.f, 0.28f - p.y * 0.16f);
    return Mix(color, kMoss, std::min(0.7f, patch * 0.8f + damp - 0.12f));
  });
}

Shape Runes(MeshBuilder& b, int count, float size, Color color) {
  const auto stroke = [&](float length, float tilt, Vec3 at) {
    Panel(b, {0.11f, length}, color).Turn({0, 0, tilt}).Move(at);
  };
  return b
      .Group([&] {
        for (int i = 0; i < count; ++i) {
          // A letter is 1 tall and starts 1.3 above the last, which leaves a gap of 0.3 before
          // scaling.
          const float y = i * 1.3f + 0.5f;
          stroke(1, 0, kUp * y);
          for (const float branch : {-0.2f, 0.25f}) {
            const float side = b.random.Chance(0.5f) ? 0.19f : -0.19f;
            stroke(0.5f, b.random.Chance(0.5f) ? 50 : -50, {side, y + branch, 0});
          }
        }
      })
      .Scale(Vec3(size))
      .Glow();
}

Shape Canvas(MeshBuilder& b, const std::vector<Vec2>& section, float length,
             const std::vector<Color>& strips) {
  // It sags between its ends.
  const auto at = [&](Vec2 point, size_t seam) {
    // Runs from -1 to 1 along the cloth, so the section shrinks to 0.95 in the middle and is full
    // at the ends. The float 2 matters: in unsigned arithmetic, seam 0 would wrap around instead
    // of giving -1.
    const float along = 2.f * seam / strips.size() - 1;
    return Vec3(point * (0.95f + 0.05f * along * along), along * length / 2);
  };
  return b
      .Group([&] {
        for (size_t s = 0; s < strips.size(); ++s) {
          for (size_t i = 1; i < section.size(); ++i) {
            const Vec2 from = section[i - 1], to = section[i];
            b.Face({at(from, s), at(to, s), at(to, s + 1), at(from, s + 1)}, strips[s]);
          }
        }
      })
      .TwoSided();
}

Shape Gores(MeshBuilder& b, const std::vector<Vec2>& profile, int sides, const std::vector<Color>& colors) {
  const auto ring = [&](size_t i) { return Ring(kUp * profile[i].y, Vec2(profile[i].x), sides); };
  return b.Group([&] {
    // Fewer than two points draw nothing, and the ends stay open unless a radius there is 0. With
    // 7 sides and 2 colours, the last and first gores are alike.
    for (size_t r = 1; r < profile.size(); ++r) {
      const auto low = ring(r - 1), high = ring(r);
      for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        b.Face({low[i], low[next], high[next], high[i]}, colors[i % colors.size()]);
      }
    }
  });
}

Shape Pennant(MeshBuilder& b, float length, Color color) {
  constexpr int kFolds = 4;
  const auto edge = [&](int fold, float side) {
    const float t = static_cast<float>(fold) / kFolds;
    // The half width shrinks to 0 at the tip while the droop grows with the square of t. At length
    // 2 it is 0.34 at the pole, and the tip hangs 0.24 lower.
    return length * Vec3(t, side * 0.17f * (1 - t) - 0.12f * t * t, fold % 2 * 0.09f);
  };
  return b
      .Group([&] {
        for (int i = 0; i < kFolds; ++i)
          b.Face({edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)}, color);
      })
      .TwoSided();
}

Shape Stake(MeshBuilder& b, Vec3 from, Vec3 to, float radius) {
  constexpr int kSides = 5;
  const float length = Distance(from, to), shoulder = length - radius * 2.6f;
  const Color bark = Weathered(b, Mix(kBark, kWood, 0.4f), 0.2f);
  // The stake is built up the y axis, tipped onto +z and then aimed at `to`. The slanted up vector
  // keeps upright stakes well defined, as kUp would be parallel to them. The length must exceed
  // 2.6 radii to leave room for the point.
  return b
      .Group([&] {
        Gores(b, {{radius, 0}, {radius * 0.92f, shoulder}}, kSides, {bark});
        Gores(b, {{radius * 0.92f, shoulder}, {0, length}}, kSides, {kWoodPale});
      })
      .Turn({90, 0, 0})
      .Place({from, LookRotation(to - from, kRight + kForward * 0.37f)});
}

Shape Skull(MeshBuilder& b) {
  const Color bone = Weathered(b, kBone, 0.08f);
  return b.Group([&] {
    b.Lathe({{0.085f, 0.06f}, {0.135f, 0.11f}, {0.135f, 0.2f}, {0.075f, 0.26f}}, 6, bone);
    b.Box({0.12f, 0.1f, 0.1f}, bone.Shaded(0.9f), {0, 0.05f, 0.065f});
    Panel(b, {0.048f, 0.055f}, kCharcoal, {0.038f, 0.15f, 0.121f}).Mirror();
    b.Triangle({-0.016f, 0.08f, 0.122f}, {0.016f, 0.08f, 0.122f}, {0, 0.118f, 0.122f}, kCharcoal);
    Panel(b, {0.1f, 0.012f}, kCharcoal, {0, 0.04f, 0.118f});
  });
}

Shape Bones(MeshBuilder& b, float radius, int count) {
  return b.Group([&] {
    for (int i = 0; i < count; ++i) {
      const Vec3 at = Scattered(b, radius), tumble{b.random.Real(78, 92), b.random.Real(0, 360), 0};
      b.Lathe({{0.055f, -0.24f}, {0.02f, -0.1f}, {0.05f, 0.24f}}, 3, Weathered(b, kBone))
          .Turn(tumble)
          .Move(at + kUp * 0.05f);
    }
  });
}

Shape Taper(MeshBuilder& b, Vec3 foot, float height) {
  return b.Lathe({{0.07f, 0}, {0.04f, 0.03f}, {0.035f, height}}, 5, kLinen).Move(foot);
}

}  // namespace valley::art
