/*
 * Models what a figure holds, and what it wears to carry it. AddWeapon, AddShield and AddArrow
 * build each thing around an origin of its own, to be placed on a joint later. AddHarness instead
 * builds onto the body in its resting pose: sheath, quiver, bowstring or working tool, with the
 * parts tied to the joints that move them. A recipe adds no shapes for a carry it does not know,
 * and MakeLevels takes that emptiness to mean that there is no such model.
 */
#include "art/figures/gear.h"

namespace valley::art::figures {
namespace {

using namespace palette;

// Measured from the fist, with blade going forward and haft back; width and guard are half widths.
// The drawn blade's point lies at blade + 0.1, which is 0.82 for the one-handed sword.
struct Sword {
  float blade, width, guard, haft;
  Vec3 sheathed;  // where the fist would take it
  Vec3 pointing;
};

Sword SwordOf(Carry carry) {
  if (carry == Carry::Greatsword)
    return {1.1f, 0.062f, 0.14f, 0.21f, {0.19f, 1.53f, -0.21f}, {-0.45f, -1, -0.02f}};
  return {0.72f, 0.047f, 0.085f, 0.075f, {-0.19f, 1.04f, 0.17f}, {-0.2f, -0.85f, -0.7f}};
}

constexpr float kGuardAt = 0.075f;

// A bar along z that is pointed at both edges; each step is (z, half width).
Shape Blade(Tailor& t, const std::vector<Vec2>& steps, float thickness, Color color) {
  std::vector<std::vector<Vec3>> rings;
  for (const Vec2 step : steps) {
    // At no width the thickness goes too, so that the ring closes to a point.
    const float x = step.y > 0 ? thickness : 0;
    rings.push_back({{x, 0, step.x}, {0, step.y, step.x}, {-x, 0, step.x}, {0, -step.y, step.x}});
  }
  return t.Loft(rings, color);
}

void Hilt(Tailor& t, const Sword& sword) {
  const Color metal = t.outfit.metal == kSteel ? kBronze : kIronDark;
  t.Rod({0, 0, -sword.haft}, {0, 0, kGuardAt}, Vec2(0.02f), t.Sides(5), kWoodDark);
  t.Rod({0, -sword.guard, kGuardAt}, {0, sword.guard, kGuardAt}, Vec2(0.022f), t.Sides(4), metal);
  if (t.IsNear()) t.Blob({0, 0, -sword.haft - 0.015f}, Vec3(0.034f), metal);
}

void Bow(Tailor& t) {
  const Vec3 bends[] = {{0, -0.012f, 0}, {0, 0.004f, 0.24f}, {0, 0.085f, 0.48f}, kBowTip};
  for (const float end : {-1.f, 1.f}) {
    const Vec3 way{1, 1, end};
    if (!t.IsNear()) t.Rod(bends[0], kBowTip * way, {0.03f, 0.016f}, 3, kWood);
    for (int i = 0; t.IsNear() && i < 3; ++i) {
      // Each piece starts as thick as the last one ended: 0.033 to 0.027, 0.027 to 0.021, then
      // 0.021 to 0.015.
      t.Rod(bends[i] * way, bends[i + 1] * way, Vec2(0.033f, 0.027f) - 0.006f * i, 4,
            i == 2 ? kWoodDark : kWood);
    }
  }
}

void Staff(Tailor& t) {
  t.Rod({0, 0, -1.08f}, {0, 0, 0.62f}, {0.018f, 0.028f}, t.Sides(5), kBark);
  // A lathe turns about y, so its heights become distances along the staff once it is turned.
  t.Lathe({{0, 0.66f}, {0.068f, 0.78f}, {0, 0.94f}}, t.Sides(5), t.outfit.magic).Turn({90, 0, 0}).Glow(0.8f);
  for (int prong = 0; t.IsNear() && prong < 3; ++prong) {
    t.Group([&] {
       t.Rod({0, 0, 0.58f}, {0, 0.1f, 0.72f}, {0.024f, 0.018f}, 3, kBark);
       t.Rod({0, 0.1f, 0.71f}, {0, 0.07f, 0.88f}, {0.018f, 0}, 3, kBark);
     }).Turn({0, 0, 120.f * prong});
  }
}

void Fletching(Tailor& t) {
  for (const float roll : {0.f, 90.f}) {
    t.Face({{0, 0, 0.02f}, {0, 0.03f, 0}, {0, 0, 0.15f}, {0, -0.03f, 0}}, Mix(t.outfit.side, kLinen, 0.6f))
        .TwoSided()
        .Turn({0, 0, roll});
  }
}

void Baldric(Tailor& t) {
  if (!t.IsNear() || t.outfit.bones || t.outfit.emblem != Emblem::None) return;
  const float z = ChestOf(t.outfit).y + 0.004f;
  t.Face({{0.075f, 1.38f, z}, {-0.03f, 1.24f, z}, {0.02f, 1.24f, z}, {0.125f, 1.38f, z}}, kWoodDark)
      .OnJoint(kChest);
  const float low = WaistOf(t.outfit).y + 0.004f;
  // The upper corners match the face above and move with the chest, the lower ones with the
  // pelvis, so the strap bends at the waist without a gap.
  t.Face({{-0.03f, 1.24f, z}, {-0.13f, 1.07f, low}, {-0.08f, 1.06f, low}, {0.02f, 1.24f, z}}, kWoodDark)
      .OnJoints([](Vec3 corner) { return corner.y > 1.1f ? kChest : kPelvis; });
}

void Sheath(Tailor& t) {
  const bool onBack = t.outfit.carry == Carry::Greatsword;
  const Sword sword = SwordOf(t.outfit.carry);
  const Transform place{sword.sheathed, LookRotation(sword.pointing, onBack ? kRight : kUp)};
  const float width = sword.width + 0.006f;
  Blade(t, {{kGuardAt, width}, {sword.blade - 0.04f, width}, {sword.blade + 0.04f, 0}}, 0.026f,
        kLeather.Shaded(0.7f))
      .Place(place)
      .OnJoint(onBack ? kChest : kPelvis);
  // The hilt has a joint apart from the sheath's, so that it can be moved into the trunk while the
  // sheath stays.
  if (onBack || t.IsNear()) t.Group([&] { Hilt(t, sword); }).Place(place).OnJoint(kHilt);
  if (onBack) Baldric(t);
}

void Quiver(Tailor& t) {
  const Vec3 down = Normalized(kQuiverFoot - kQuiverMouth);
  t.Group([&] {
     t.Rod(kQuiverFoot, kQuiverMouth, {0.055f, 0.072f}, t.Sides(6), kLeather);
     for (const Vec3 offset : {Vec3(0.04f, 0, 0), Vec3(-0.035f, 0.03f, 0.015f), Vec3(0, 0.02f, -0.04f)}) {
       // Leaves just the last arrow, the one with no x offset, for coarser detail.
       if (!t.IsNear() && offset.x != 0) continue;
       // Modelled from the nock, pointing down. It starts 0.24 above the mouth, so its shaft of
       // 0.3 ends 0.06 inside.
       t.Group([&] {
          Fletching(t);
          t.Rod(Vec3(0), {0, 0, 0.3f}, Vec2(0.008f), 3, kWoodPale);
        }).Place({kQuiverMouth - down * 0.24f + offset, LookRotation(down, kForward)});
     }
   }).OnJoint(kChest);
  Baldric(t);
}

// It runs between joints, so that it can be drawn.
void Bowstring(Tailor& t) {
  const Vec3 nock = RestPlace(kNock);
  for (const int tip : {kStringTop, kStringBottom}) {
    // Half of kBowTip.z tells the two ends of a rod apart: corners nearer the nock than that
    // follow kNock, the others their tip. Drawing kNock back thus bends the string in the middle.
    t.Rod(nock, RestPlace(tip), Vec2(0.007f), 3, kLinen).OnJoints([&](Vec3 corner) {
      return Distance(corner, nock) < kBowTip.z / 2 ? kNock : tip;
    });
  }
}

void Tool(Tailor& t) {
  // A tool is part of the body's mesh, so what is modelled around the fist is then moved to where
  // the fist rests.
  t.Group([&] {
     if (t.outfit.carry == Carry::Hammer) {
       t.Rod({0, 0, -0.08f}, {0, 0, 0.38f}, Vec2(0.019f), t.Sides(5), kWood);
       t.Box({0.085f, 0.18f, 0.085f}, kIron, {0, -0.01f, 0.33f});
       // Leaves the group's function alone; the move to the grip below still applies.
       return;
     }
     t.Rod({0, 0, -0.2f}, {0, 0, 0.66f}, Vec2(0.022f), t.Sides(5), kWood);
     for (const float end : {-1.f, 1.f})
       t.Rod({0, 0, 0.62f}, {0, 0.3f * end, 0.55f}, {0.045f, 0.006f}, 4, kIron);
   })
      .Move(RestPlace(kRightGrip))
      .OnJoint(kRightGrip);
}

bool HasSword(Carry carry) {
  return carry == Carry::Sword || carry == Carry::SwordAndShield || carry == Carry::Greatsword;
}

}  // namespace

void AddWeapon(Tailor& t) {
  const Carry carry = t.outfit.carry;
  if (carry == Carry::Bow) Bow(t);
  if (carry == Carry::Staff) Staff(t);
  if (!HasSword(carry)) return;
  const Sword sword = SwordOf(carry);
  Hilt(t, sword);
  // The one-handed sword is 0.047 in half width at the guard and 0.04 at 0.68, and comes to a
  // point at 0.82.
  Blade(t, {{kGuardAt, sword.width}, {sword.blade - 0.04f, sword.width * 0.85f}, {sword.blade + 0.1f, 0}},
        0.021f, t.outfit.metal)
      .Glow(0.4f);
}

// Soldiers have their side's arms on a pointed shield; everyone else has a round one.
void AddShield(Tailor& t) {
  const Outfit& o = t.outfit;
  t.Group([&] {
     if (o.emblem == Emblem::None) {
       t.Lathe({{0.3f, 0}, {0.3f, 0.03f}}, t.Sides(12), o.metal.Shaded(0.7f)).Turn({90, 0, 0});
       // Painted before it is turned, while the disc still lies in x and z. The product has one
       // sign in opposite quarters, so strong and faint colour alternate.
       t.Lathe({{0.27f, 0.03f}, {0.08f, 0.06f}}, t.Sides(12), kWood)
           .Paint([&](Vec3 p, Color wood) { return Mix(wood, o.side, p.x * p.z > 0 ? 0.85f : 0.25f); })
           .Turn({90, 0, 0});
       t.Lathe({{0.08f, 0.06f}, {0.05f, 0.1f}, {0, 0.11f}}, t.Sides(6), o.metal).Turn({90, 0, 0});
       return;
     }
     const std::vector<Vec2> outline{{0, 0.33f},  {-0.27f, 0.29f}, {-0.27f, 0}, {-0.17f, -0.24f},
                                     {0, -0.38f}, {0.17f, -0.24f}, {0.27f, 0},  {0.27f, 0.29f}};
     if (t.IsNear()) t.Extrude(outline, 0.04f, o.trim.Shaded(0.9f));
     // Smaller than the board, so that the trim shows as a rim. At coarser detail the board and
     // the back are left out, and this has to show from both sides.
     t.Decal(outline, 0.023f, o.side).TwoSided().Scale({0.88f, 0.89f, 1});
     if (t.IsNear()) t.Decal(outline, 0.023f, kWood).Scale({0.92f, 0.92f, -1});
     t.Badge(o.trim).Scale(Vec3(0.165f)).Move({0, 0.03f, 0.028f});
   })
      .Move({0, 0, 0.075f})
      .Turn({90, 0, 0});
}

void AddArrow(Tailor& t) {
  Fletching(t);
  t.Rod(Vec3(0), {0, 0, 0.76f}, Vec2(0.009f), 3, kWoodPale);
  Blade(t, {{0.73f, 0}, {0.76f, 0.022f}, {0.83f, 0}}, 0.01f, t.outfit.metal);
}

void AddHarness(Tailor& t) {
  const Carry carry = t.outfit.carry;
  if (HasSword(carry)) Sheath(t);
  if (carry == Carry::Bow) Quiver(t);
  if (carry == Carry::Bow && t.IsNear()) Bowstring(t);
  if (carry == Carry::Pickaxe || carry == Carry::Hammer) Tool(t);
}

Vec3 HiltHiding(Carry carry) {
  const Vec3 heart = carry == Carry::Greatsword ? Vec3(-0.02f, 1.24f, 0) : Vec3(0, 1.27f, 0);
  // For the greatsword this is (-0.21, -0.29, 0.21). Each other carry, with a sword or without,
  // gets the one-handed sword's (0.19, 0.23, -0.17).
  return heart - SwordOf(carry).sheathed;
}

}  // namespace valley::art::figures
