/*
 * Builds the windows and doors of a wall as thin layers against the plane z = 0, facing +z.
 * Opening picks a builder by letter and gathers what it adds in one group, so the caller can place
 * it as a single shape. Small steps in z decide which layer lies in front. Builders that take a
 * Detail stop after their largest pieces when it is not Near. Shutters and blossoms draw from
 * b.random, so the order of calls affects the result.
 */
#include "art/props/building.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kSill = 1, kWindowHeight = 0.95f, kWindowMiddle = kSill + kWindowHeight / 2;

// A board on a wall, without the face that is against the wall.
Shape Ledge(MeshBuilder& b, Vec3 size, Color color, Vec2 at) {
  const float x = size.x / 2, y = size.y / 2, z = size.z;
  return b
      .Group([&] {
        Panel(b, {size.x, size.y}, color, kForward * z);
        b.Face({{-x, y, z}, {x, y, z}, {x, y, 0}, {-x, y, 0}}, color);
        b.Face({{-x, -y, 0}, {x, -y, 0}, {x, -y, z}, {-x, -y, z}}, color);
        b.Face({{x, -y, z}, {x, -y, 0}, {x, y, 0}, {x, y, z}}, color).Mirror();
      })
      .Move({at, 0});
}

// A pointed arch that stands on `foot`.
Shape Arch(MeshBuilder& b, Vec2 size, Color color, Vec3 foot) {
  // Both heights are measured down from the tip by a share of the width. At 1.8 by 2.58 the
  // straight sides end at 1.5 and the haunches at 2.184. The height must exceed 0.6 of the width,
  // or the sides would drop below the foot.
  const float x = size.x / 2, spring = size.y - size.x * 0.6f, haunch = size.y - size.x * 0.22f;
  return b
      .Face({{-x, 0, 0},
             {x, 0, 0},
             {x, spring, 0},
             {x * 0.66f, haunch, 0},
             {0, size.y, 0},
             {-x * 0.66f, haunch, 0},
             {-x, spring, 0}},
            color)
      .Move(foot);
}

// Dark glass with the glow of a hearth low down in it.
void Glaze(Shape pane, float sill, float height) {
  pane.Paint([=](Vec3 corner, Color) {
        return Mix(Mix(kFlame, kEmber, 0.25f).Shaded(0.85f), Mix(kSlate, kCharcoal, 0.5f),
                   (corner.y - sill) / height);
      })
      .Glow(0.6f);
}

void Window(MeshBuilder& b, Detail detail, Color paint) {
  Glaze(Panel(b, {0.66f, kWindowHeight - 0.12f}, kSlate, {0, kWindowMiddle, 0.06f}), kSill, kWindowHeight);
  // Far off, one wide painted panel stands for both shutters, with 0.42 of it showing on either
  // side of the pane. Up close it is a narrow dark frame instead.
  Panel(b, {detail == Detail::Near ? 0.82f : 1.5f, kWindowHeight}, detail == Detail::Near ? kWoodDark : paint,
        {0, kWindowMiddle, 0.04f});
  if (detail != Detail::Near) return;
  Panel(b, {0.05f, kWindowHeight}, kWoodDark, {0, kWindowMiddle, 0.075f});
  Panel(b, {0.7f, 0.05f}, kWoodDark, {0, kWindowMiddle + 0.08f, 0.075f});
  Ledge(b, {1, 0.08f, 0.17f}, kWood, {0, kSill - 0.02f});
  const float ajar = b.random.Real(-28, -8);
  // The shutter is built with its hinge edge at x = 0, so that Turn swings it about the hinge
  // before Move carries it to the frame. At -28 degrees the free edge stands about 0.17 further
  // out.
  b.Group([&] {
     Panel(b, {0.36f, kWindowHeight}, paint, {0.18f, 0, 0}).TwoSided();
     for (const float y : {-0.28f, 0.28f}) Panel(b, {0.36f, 0.07f}, paint.Shaded(0.68f), {0.18f, y, 0.012f});
   })
      .Turn({0, ajar, 0})
      .Move({0.41f, kWindowMiddle, 0.06f})
      .Mirror();
}

void FlowerBox(MeshBuilder& b) {
  constexpr Color kBlossoms[] = {kRed.Shaded(1.2f), kGold, Mix(kRed, kSnow, 0.5f), Mix(kPlum, kSnow, 0.3f)};
  const Color blossom = b.random.Pick(kBlossoms);
  Ledge(b, {1.05f, 0.22f, 0.3f}, kWood, {0, kSill - 0.16f});
  for (const float x : {-0.25f, 0.25f}) Nugget(b, {x, kSill, 0.22f}, {0.34f, 0.17f, 0.17f}, kLeaf);
  for (const float x : {-0.38f, -0.13f, 0.12f, 0.37f})
    Nugget(b, {x, kSill + b.random.Real(0.04f, 0.17f), 0.3f}, Vec3(0.08f), blossom);
}

void BoardedWindow(MeshBuilder& b) {
  Panel(b, {0.82f, kWindowHeight}, kCharcoal, {0, kWindowMiddle, 0.04f});
  // The boards are tilted at the origin and lifted afterwards, since a turn after the lift would
  // swing them about the foot of the wall. Their depths differ to keep the fronts apart where they
  // overlap.
  Ledge(b, {1.15f, 0.17f, 0.08f}, kFur, {0, 0}).Turn({0, 0, 24}).Move({0, kWindowMiddle + 0.18f, 0});
  Ledge(b, {1.15f, 0.17f, 0.1f}, kWood, {0, 0}).Turn({0, 0, -11}).Move({0, kWindowMiddle - 0.2f, 0});
}

void Slit(MeshBuilder& b) {
  Panel(b, {0.56f, 0.8f}, kWoodDark, {0, 1.5f, 0.03f});
  // The fade starts at 0.9, below the pane's foot at 1.19, so even that foot is a third of the way
  // to dark.
  Glaze(Panel(b, {0.38f, 0.62f}, kSlate, {0, 1.5f, 0.05f}), 0.9f, 0.9f);
  Panel(b, {0.05f, 0.7f}, kWoodDark, {0, 1.5f, 0.065f});
}

void StainedWindow(MeshBuilder& b, Detail detail) {
  Arch(b, {1.15f, 2.4f}, kMarble, {0, 1.35f, 0.02f});
  Arch(b, {0.8f, 2.05f}, kBlue, {0, 1.5f, 0.045f})
      .Paint([](Vec3 corner, Color color) { return Mix(kTeal, color, corner.y - 2); })
      .Glow(0.4f);
  if (detail != Detail::Near) return;
  Panel(b, {0.05f, 2}, kIronDark, {0, 2.5f, 0.055f});
  for (const float y : {2.1f, 2.8f}) {
    Panel(b, {0.8f, 0.05f}, kIronDark, {0, y, 0.055f});
    Panel(b, Vec2(0.3f), y < 2.5f ? kRed : kGold).Turn({0, 0, 45}).Move({0, y, 0.07f}).Glow(0.7f);
  }
}

// The joints, straps and ring of a door leaf whose hinges are at x = `from`.
void DoorFittings(MeshBuilder& b, float from, float to, float height, Color color) {
  // Negative when the hinges are on the right. Positions use the signed width and the strap length
  // its absolute value: from 0.9 to 0, the straps run from 0.9 to 0.27.
  const float width = to - from;
  for (const float share : {0.25f, 0.5f, 0.75f})
    Panel(b, {0.025f, height}, color.Shaded(0.6f), {from + width * share, height / 2, 0.08f});
  for (const float share : {0.22f, 0.8f})
    Panel(b, {std::abs(width) * 0.7f, 0.08f}, kIronDark, {from + width * 0.35f, height * share, 0.09f});
  Nugget(b, {from + width * 0.85f, 1, 0.1f}, Vec3(0.06f), kGold);
}

void Door(MeshBuilder& b, Detail detail, Color paint) {
  const Color leaf = Mix(paint, kWood, 0.35f);
  Panel(b, {1.1f, 2.05f}, leaf, {0, 1.025f, 0.07f});
  if (detail != Detail::Near) return;
  DoorFittings(b, -0.55f, 0.55f, 2.05f, leaf);
  Ledge(b, {0.15f, 2.05f, 0.14f}, kWoodDark, {0.6f, 1.025f}).Mirror();
  Ledge(b, {1.55f, 0.18f, 0.18f}, kWoodDark, {0, 2.12f});
}

void GreatDoor(MeshBuilder& b, Detail detail, Color paint) {
  const Color leaf = Mix(paint, kWoodDark, 0.45f);
  Arch(b, {2.3f, 2.85f}, kMarble.Shaded(0.92f), {0, 0, 0.05f});
  Arch(b, {1.8f, 2.58f}, leaf, {0, 0, 0.07f});
  if (detail != Detail::Near) return;
  // The fittings stop at 1.85 because the arch has come down to about 2 at the outermost joint, x
  // = 0.675.
  b.Group([&] { DoorFittings(b, 0.9f, 0, 1.85f, leaf); }).Mirror();
  Panel(b, {0.04f, 2.55f}, kCharcoal, {0, 1.275f, 0.085f});
}

void BarnDoors(MeshBuilder& b, Color paint) {
  constexpr float kLeaf = 1.4f, kHeight = 2.9f;
  b.Group([&] {
     Panel(b, {kLeaf - 0.04f, kHeight}, paint, {0, 0, 0.07f});
     // The term with `turn` sets the braces at 0.092 and 0.108, so that they share no plane where
     // they cross.
     for (const float turn : {-24, 24})
       Panel(b, {0.13f, kHeight}, kWoodPale, {0, 0, 0.1f + turn / 3000}).Turn({0, 0, turn});
     for (const float y : {-1.37f, 1.37f}) Panel(b, {kLeaf - 0.04f, 0.16f}, kWoodPale, {0, y, 0.12f});
   })
      .Move({kLeaf / 2, kHeight / 2, 0})
      .Mirror();
}

}  // namespace

// A letter without a case gives an empty group. 'f' runs on into 'w', so the flower box takes its
// random draws before the shutters do.
Shape Opening(MeshBuilder& b, Detail detail, char letter, Color paint) {
  return b.Group([&] {
    switch (letter) {
      case 'f':
        if (detail == Detail::Near) FlowerBox(b);
        [[fallthrough]];
      case 'w': return Window(b, detail, paint);
      case 'b': return BoardedWindow(b);
      case 's': return Slit(b);
      case 'a': return StainedWindow(b, detail);
      case 'D': return Door(b, detail, paint);
      case 'G': return GreatDoor(b, detail, paint);
      case 'B': return BarnDoors(b, paint);
    }
  });
}

}  // namespace valley::art
