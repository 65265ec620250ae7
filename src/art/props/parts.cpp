/*
 * Holds the basic pieces that larger props are put together from, along with solids for their
 * collision. Most shapes are modelled around the origin or the y axis, grouped, and then turned or
 * placed as a whole, so the order of the chained calls matters. Panel and Strut underlie many of
 * the others. Faces show one side unless TwoSided is called, and so corner order decides where a
 * piece looks. Grounded comes last and turns a filled builder into a model.
 */
#include "art/props/parts.h"

#include "art/kit/palette.h"

namespace valley::art {

using namespace palette;

Prop::Solid Block(Vec3 size, Vec3 foot) { return {.size = size, .center = foot + kUp * size.y * 0.5f}; }

// The capsule reaches from -radius to `height` above the foot. With radius 0.3 and height 2 it is
// 2.3 tall and centred at 0.85.
Prop::Solid Pillar(float radius, float height, Vec3 foot) {
  // Its lower round end is buried, so that nobody is wedged under it.
  return {Prop::Solid::Form::Capsule,
          {2 * radius, height + radius, 2 * radius},
          foot + kUp * (height - radius) * 0.5f};
}

Model Grounded(MeshBuilder& b, float range) {
  // This covers what the builder holds at this moment, so the pieces must be in before the call.
  b.All().ShadeFoot(0.35f, 0.72f);
  return {b.Finish(), range};
}

// Every call takes a new draw. Pieces that should match must share one result, as the boards of a
// crate do.
Color Weathered(MeshBuilder& b, Color color, float amount) {
  return color.Shaded(1 + b.random.Real(-amount, amount));
}

Shape Panel(MeshBuilder& b, Vec2 size, Color color, Vec3 center) {
  const float x = size.x / 2, y = size.y / 2;
  // The corners run anticlockwise as seen from +z, which makes that the front.
  return b.Face({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, color).Move(center);
}

Shape Slab(MeshBuilder& b, Vec2 size, Color color, Vec3 center) {
  return Panel(b, size, color).Turn({-90, 0, 0}).Move(center);
}

Shape Disc(MeshBuilder& b, Vec3 center, float radius, int sides, Color color) {
  return b.Face(Ring(center, Vec2(radius), sides), color);
}

Shape Strut(MeshBuilder& b, Vec3 from, Vec3 to, float thickness, Color color) {
  const Vec3 axis = Normalized(to - from);
  const float length = Distance(from, to);
  // Four panels form a tube with open ends along +y; the turn by 90 degrees tips it onto +z, which
  // LookRotation then aims along the axis. For a nearly upright strut kUp would be parallel to the
  // axis, so kForward replaces it. The two ends must differ, or there is no axis.
  return b
      .Group([&] {
        for (const float side : {0, 90, 180, 270})
          Panel(b, {thickness, length}, color, {0, length / 2, thickness / 2}).Turn({0, side, 0});
      })
      .Place({from, LookRotation(axis, std::abs(axis.y) > 0.99f ? kForward : kUp) * FromEuler({90, 0, 0})});
}

Shape Nugget(MeshBuilder& b, Vec3 center, Vec3 radii, Color color) {
  // Four sides look the same after a quarter turn, so 0 to 90 covers every distinct yaw. Scaling
  // comes after the turn, which keeps the radii along the x, y and z axes.
  const float yaw = b.random.Real(0, 90);
  return b.Lathe({{0, -1}, {1.15f, 0}, {0, 1}}, 4, color).Turn({20, yaw, 0}).Scale(radii).Move(center);
}

Shape Vessel(MeshBuilder& b, std::vector<Vec2> profile, int sides, Color color, Color contents) {
  // Both are copies, so the insert below may move the profile's storage without harm. The added
  // points fold the wall inward and down to just under the contents. A rim at {0.19, 0.32} puts
  // these at about 0.275. The profile must not be empty.
  const Vec2 rim = profile.back(), inside = rim * Vec2(0.84f, 0.86f);
  profile.insert(profile.end(), {{inside.x, rim.y}, inside - Vec2(0, 0.01f)});
  return b.Group([&] {
    b.Lathe(profile, sides, color);
    Disc(b, kUp * inside.y, inside.x, sides, contents);
  });
}

Shape Barrel(MeshBuilder& b, Color wood) {
  constexpr int kStaves = 8;
  const struct {
    Vec2 top;
    Color color;
  } bands[] = {{{0.38f, 0.2f}, wood},
               {{0.4f, 0.28f}, kIronDark},
               {{0.4f, 0.7f}, wood},
               {{0.38f, 0.78f}, kIronDark},
               {{0.32f, 0.98f}, wood}};
  return b.Group([&] {
    auto low = Ring(Vec3(0), Vec2(0.32f), kStaves);
    b.Face({low.rbegin(), low.rend()}, wood);
    // Each band starts from the ring that ended the one before, so no gaps open, and its colour
    // fills the stretch up to its own `top`. The first hoop thus runs from 0.2 to 0.28.
    for (const auto& [top, color] : bands) {
      const auto high = Ring(kUp * top.y, Vec2(top.x), kStaves);
      for (int i = 0; i < kStaves; ++i) {
        const int next = (i + 1) % kStaves;
        b.Face({low[i], low[next], high[next], high[i]}, color.Shaded(i % 2 ? 0.92f : 1.04f));
      }
      low = high;
    }
    // The lid just above is narrower, so a dark rim 0.05 wide remains around it.
    b.Face(low, wood.Shaded(0.75f));
    Disc(b, {0, 0.99f, 0}, 0.27f, kStaves, Mix(wood, kWoodPale, 0.6f));
  });
}

Shape Crate(MeshBuilder& b, float size) {
  const Color boards = Weathered(b, Mix(kWood, kWoodPale, 0.55f)), frame = kWood.Shaded(0.85f);
  // Draws one side facing +z, just outside the unit cube's face at 0.5, and turns it about the
  // cube's centre. The crate is therefore lifted and scaled only at the end.
  const auto side = [&](Vec3 turn) {
    b.Group([&] {
       for (const float y : {-0.26f, 0.f, 0.26f}) Panel(b, {0.78f, 0.24f}, boards, {0, y, 0.51f});
       Panel(b, {1.1f, 0.13f}, frame).Turn({0, 0, 45}).Move({0, 0, 0.525f});
     }).Turn(turn);
  };
  return b
      .Group([&] {
        b.Box(Vec3(1), frame);
        for (const float yaw : {0, 90, 180, 270}) side({0, yaw, 0});
        side({-90, 0, 0});
      })
      .Move(kUp * 0.5f)
      .Scale(Vec3(size));
}

Shape Sack(MeshBuilder& b, Color cloth) {
  return b
      .Lathe({{0.22f, 0}, {0.31f, 0.18f}, {0.25f, 0.5f}, {0.06f, 0.64f}, {0.13f, 0.75f}}, 6,
             Weathered(b, cloth))
      .Scale({1, 1, 0.85f});
}

Shape Bucket(MeshBuilder& b) { return Vessel(b, {{0.14f, 0}, {0.19f, 0.32f}}, 6, kWood, kWater); }

Shape Mug(MeshBuilder& b) {
  return b.Group([&] {
    b.Lathe({{0.06f, 0}, {0.05f, 0.15f}}, 5, kWoodDark);
    Disc(b, {0, 0.155f, 0}, 0.045f, 5, kLinen);
    // The handle has no thickness, so it needs both sides to be seen from behind.
    Panel(b, {0.05f, 0.08f}, kIron, {0.07f, 0.08f, 0}).TwoSided();
  });
}

Shape Log(MeshBuilder& b, Vec3 from, Vec3 to, float radius, int sides) {
  const Color bark = Weathered(b, kBark.Shaded(1.1f), 0.15f), heart = Weathered(b, kWoodPale);
  const float length = Distance(from, to);
  const auto low = Ring(Vec3(0), Vec2(radius), sides), high = Ring(kUp * length, Vec2(radius), sides);
  const Vec3 axis = Normalized(to - from);
  return b
      .Group([&] {
        // The reversed ring makes this end face down, away from the wood, while the other faces
        // up.
        b.Face({low.rbegin(), low.rend()}, heart);
        b.Face(high, heart);
        for (int i = 0; i < sides; ++i)
          b.Face({low[i], low[(i + 1) % sides], high[(i + 1) % sides], high[i]}, bark);
      })
      .Place({from, LookRotation(axis, std::abs(axis.y) > 0.99f ? kForward : kUp) * FromEuler({90, 0, 0})});
}

Shape Wheel(MeshBuilder& b, float radius) {
  constexpr int kFelloes = 10;
  const auto outer = Ring(Vec3(0), Vec2(radius), kFelloes);
  const Vec3 half{0, 0.05f, 0};
  // The wheel is built lying flat around the y axis; the last turn stands it up with its axle
  // along x.
  return b
      .Group([&] {
        for (int i = 0; i < kFelloes; ++i) {
          const Vec3 p = outer[i], q = outer[(i + 1) % kFelloes];
          b.Face({p - half, q - half, q + half, p + half}, kIronDark).TwoSided();
          b.Face({p, q, q * 0.78f, p * 0.78f}, kWood).TwoSided();
        }
        // Each strut spans the whole wheel, so three give six spokes. At 0.8 of the radius their
        // ends reach into the wooden rim.
        for (const float turn : {0, 60, 120})
          Strut(b, -kRight * radius * 0.8f, kRight * radius * 0.8f, 0.05f, kWoodPale).Turn({0, turn, 0});
        b.Rod(-half * 2.f, half * 2.f, Vec2(0.09f), 5, kWoodDark);
      })
      .Turn({0, 0, 90});
}

Shape Trestle(MeshBuilder& b, Vec3 size, Color wood) {
  constexpr float kThickness = 0.07f;
  // Rounds down, but keeps at least one plank. A depth of 0.8 gives 2 planks, each 0.4 wide less a
  // gap of 0.012.
  const int planks = std::max(1, static_cast<int>(size.z / 0.3f));
  const float width = size.z / planks, x = size.x * 0.38f, z = size.z * 0.32f;
  return b.Group([&] {
    for (int i = 0; i < planks; ++i) {
      const float length = size.x - b.random.Real(0, 0.06f);
      b.Box({length, kThickness, width - 0.012f}, Weathered(b, wood),
            {0, size.y - kThickness / 2, (i + 0.5f) * width - size.z / 2});
    }
    for (const float side : {-z, z})
      Strut(b, {x + 0.05f, 0, side * 1.3f}, {x, size.y - kThickness, side}, 0.09f, wood.Shaded(0.7f))
          .Mirror();
  });
}

Shape Sword(MeshBuilder& b) {
  return b.Group([&] {
    // The point is at the origin and the hilt on top. Flattening follows the turn, so the blade is
    // thin along z and not along a diagonal.
    b.Lathe({{0, 0}, {0.05f, 0.12f}, {0.055f, 0.85f}}, 4, kSteel).Turn({0, 45, 0}).Scale({1, 1, 0.3f});
    b.Box({0.26f, 0.04f, 0.04f}, kBronze, {0, 0.86f, 0});
    b.Rod({0, 0.86f, 0}, {0, 1.08f, 0}, {0.02f, 0.03f}, 4, kLeather);
  });
}

Shape Spear(MeshBuilder& b) {
  return b.Group([&] {
    Strut(b, Vec3(0), {0, 1.9f, 0}, 0.04f, kWoodPale);
    b.Lathe({{0.02f, 1.9f}, {0.06f, 1.98f}, {0, 2.25f}}, 4, kSteel).Turn({0, 45, 0}).Scale({1, 1, 0.4f});
  });
}

Shape RoundShield(MeshBuilder& b, Color paint) {
  constexpr int kSides = 8;
  return b
      .Group([&] {
        b.Lathe({{0.36f, -0.04f}, {0.36f, 0}}, kSides, kIronDark);
        const auto rim = Ring({0, 0.005f, 0}, Vec2(0.32f), kSides);
        // Halving the index first paints the wedges in pairs, so 8 sides make four quarters in
        // alternating colours.
        for (int i = 0; i < kSides; ++i)
          b.Triangle(rim[i], rim[(i + 1) % kSides], kUp * 0.05f, i / 2 % 2 ? paint : kLinen);
        b.Lathe({{0.09f, 0.03f}, {0, 0.11f}}, 5, kSteel);
      })
      .Turn({90, 0, 0});
}

Shape VillageColors(MeshBuilder& b, Vec2 size) {
  const float x = size.x / 2, y = size.y;
  return b.Group([&] {
    b.Extrude({{-x, 0}, {-x, -y}, {0, -y + x * 0.8f}, {x, -y}, {x, 0}}, 0.02f, kVillage);
    b.Box({size.x + 0.2f, 0.07f, 0.07f}, kWoodDark);
    b.Box({size.x, 0.08f, 0.04f}, kGold, {0, -0.2f, 0});
    // The badge is an ear of wheat.
    b.Group([&] {
       Panel(b, {0.05f, 1.1f}, kGold, {0, -0.1f, 0});
       for (const float up : {-0.25f, 0.02f, 0.29f})
         b.Face({{0, up, 0}, {0.24f, up + 0.08f, 0}, {0.32f, up + 0.32f, 0}, {0.08f, up + 0.22f, 0}}, kGold)
             .Mirror();
     })
        .Scale(Vec3(size.x * 0.8f))
        .Move({0, -y * 0.45f, 0.025f})
        .Copy()
        .Turn({0, 180, 0});
  });
}

Shape HangingLantern(MeshBuilder& b) {
  return b.Group([&] {
    b.Lathe({{0.22f, -0.22f}, {0.02f, -0.08f}, {0.02f, 0}}, 4, kIronDark);
    b.Lathe({{0.11f, -0.5f}, {0.16f, -0.22f}}, 4, kFlame).Glow();
    b.Box({0.19f, 0.04f, 0.19f}, kIronDark, {0, -0.51f, 0});
  });
}

Shape Antlers(MeshBuilder& b) {
  const Vec3 beam[] = {
      {0.06f, 0.1f, 0.08f}, {0.36f, 0.3f, 0.16f}, {0.55f, 0.62f, 0.2f}, {0.46f, 0.98f, 0.26f}};
  return b.Group([&] {
    b.Rod({0, 0.12f, 0.06f}, {0, -0.3f, 0.2f}, {0.14f, 0.05f}, 5, kBone);
    b.Group([&] {
       for (size_t i = 1; i < std::size(beam); ++i) {
         // Each length is thinner than the last: 0.044 to 0.031, then 0.033 to 0.02, then 0.022 to
         // 0.009. The first two end in a side tine, the third in the bare tip.
         b.Rod(beam[i - 1], beam[i], Vec2(0.055f, 0.042f) - 0.011f * i, 3, kBone);
         if (i < 3) b.Rod(beam[i], beam[i] + Vec3(-0.2f, 0.27f, 0.14f), {0.03f, 0}, 3, kBone);
       }
     }).Mirror();
  });
}

Shape Hearth(MeshBuilder& b, float radius) {
  return b.Group([&] {
    Disc(b, {0, 0.04f, 0}, radius, 8, kCharcoal);
    b.Lathe({{radius * 0.55f, 0.04f}, {0, 0.16f}}, 6, kEmber).Glow();
    for (const Vec3 at : Ring({0, 0.07f, 0}, Vec2(radius), 9))
      b.Blob(at, Vec3(0.32f, 0.24f, 0.32f) * radius, Weathered(b, kRock, 0.15f), 0, 0.2f);
    // The sticks lean inward and end a little past the centre, so that their tops cross. At radius
    // 1 they run from 0.7 out to 0.07 beyond the middle, 0.6 up.
    for (const Vec3 at : Ring({0, 0.06f, 0}, Vec2(radius * 0.7f), 5))
      b.Rod(at, {-at.x * 0.1f, radius * 0.6f, -at.z * 0.1f}, {0.07f, 0.045f}, 4, Mix(kBark, kCharcoal, 0.6f));
  });
}

}  // namespace valley::art
