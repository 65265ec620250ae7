#include "art/props/house.h"
#include "art/props/parts.h"
#include "art/props/village.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr WallStyle kRubble{Walling::Stone, kStone.Shaded(1.05f)};

void BellTower(MeshBuilder& b, Detail detail, const WallStyle& style) {
  constexpr float kWidth = 3.8f, kLower = 5, kShaft = 10.5f, kBelfry = 2.5f;
  Walls(b, detail, {kWidth, kLower, kWidth}, style, {.front = "G"});
  Walls(b, detail, {kWidth - 0.3f, kShaft - kLower, kWidth - 0.3f}, style, {"a", "s", "."})
      .Move(kUp * kLower);
  for (const float y : {kLower, kShaft, kShaft + kBelfry})
    b.Box({kWidth + 0.2f, 0.25f, kWidth + 0.2f}, kMarble, kUp * y);
  for (const float z : {-1.4f, 1.4f}) {
    Strut(b, {1.4f, kShaft, z}, {1.4f, kShaft + kBelfry, z}, 0.62f, style.color).Mirror();
    if (detail != Detail::Far)
      Strut(b, {1.3f, kShaft + 1.6f, z}, {0.3f, kShaft + kBelfry, z}, 0.3f, style.color).Mirror();
  }
  b.Lathe({{0.7f, 0}, {0.48f, 0.3f}, {0.38f, 0.9f}, {0.08f, 1.15f}, {0.08f, 1.7f}},
          detail == Detail::Near ? 8 : 5, kGold)
      .Move(kUp * (kShaft + 0.75f));
  Spire(b, detail, {3.2f, 6}, 4, kSlated.color).Move(kUp * (kShaft + kBelfry + 0.1f));
  const Vec3 finial = kUp * (kShaft + kBelfry + 6.7f);
  Strut(b, finial - kUp, finial + kUp * 0.55f, 0.12f, kGold);
  Strut(b, finial - kRight * 0.42f, finial + kRight * 0.42f, 0.11f, kGold);
}

// A nave of 7 by 10 with a tower before it, whose door is 8.6 ahead of the origin.
Prop Chapel(int variant) {
  const WallStyle style{Walling::Stone, Mix(kStone, kMarble, 0.55f), kRed};
  const Vec3 tower{0, 0, 6.7f};
  const auto trimmings = [&](MeshBuilder& b, Detail detail) {
    b.Group([&] { BellTower(b, detail, style); }).Move(tower);
    if (detail == Detail::Far) return;
    for (const float z : {-4.8f, -1.67f, 1.67f, 4.8f})
      b.Extrude({{3.4f, 0}, {4, 0}, {4, 2.2f}, {3.4f, 3.8f}}, 0.55f, kStone).Move(kForward * z).Mirror();
  };
  Prop chapel = Build({.size = {7, 10},
                       .storeys = {{style, {".", "aaa", "a"}, 4.6f}},
                       .roofing = kSlated,
                       .rise = 4,
                       .gableToStreet = true,
                       .trimmings = trimmings},
                      variant);
  chapel.solids.insert(chapel.solids.end(), {Block({3.9f, 13, 3.9f}, tower), Block({7.9f, 2.5f, 10.2f})});
  return chapel;
}

// Points up from the hub at the origin.
Shape Sail(MeshBuilder& b, Detail detail) {
  constexpr float kLength = 7, kRoot = 1.4f, kWidth = 1.6f;
  return b.Group([&] {
    Strut(b, Vec3(0), kUp * kLength, 0.2f, kWoodDark);
    Panel(b, {kWidth - 0.2f, kLength - kRoot}, kLinen, {kWidth / 2, (kLength + kRoot) / 2, -0.05f})
        .TwoSided()
        .Glow(0.25f);
    if (detail == Detail::Far) return;
    Panel(b, {0.09f, kLength - kRoot}, kWood, {kWidth, (kLength + kRoot) / 2, 0.02f}).TwoSided();
    for (float y = kRoot; y < kLength + 0.1f; y += 0.8f)
      Panel(b, {kWidth + 0.3f, 0.08f}, kWood, {kWidth / 2 - 0.1f, y, 0.03f}).TwoSided();
  });
}

Prop Windmill(int variant) {
  constexpr float kApothem = 3, kSide = 2.485f, kBase = 3.2f, kTop = 10;
  const auto taper = [](Vec3 p) { return p * Vec3(1 - p.y * 0.035f, 1, 1 - p.y * 0.035f); };
  const auto build = [&](MeshBuilder& b, Detail detail) {
    for (int side = 0; side < 8; ++side) {
      b.Group([&] {
         Wall(b, detail, {kSide, kBase}, kRubble, side == 0 ? "D" : ".");
         Wall(b, detail, {kSide, 3.4f}, {}, side % 2 ? "x" : "s").Move(kUp * kBase);
         Wall(b, detail, {kSide, 3.4f}, {}, side % 2 ? "s" : ".").Move(kUp * (kBase + 3.4f));
       })
          .Move(kForward * kApothem)
          .Turn({0, 45.f * side, 0})
          .Warp(taper);
    }
    Spire(b, detail, {2.9f, 3.6f}, 8, kTile).Move(kUp * (kTop - 0.1f));
    const Vec3 hub{0, kTop + 0.4f, 3.3f};
    b.Rod(hub - kForward * 2.f, hub + kForward * 0.3f, {0.4f, 0.28f}, 6, kWoodDark);
    for (const float turn : {32, 122, 212, 302}) Sail(b, detail).Turn({0, 0, turn}).Move(hub);
  };
  Prop::Solid turned = Block({2.5f, kTop, 5.9f});
  Prop mill{.model = AtEachDistance(build, variant)};
  for (const float yaw : {0, 45, 90, 135}) {
    turned.euler.y = yaw;
    mill.solids.push_back(turned);
  }
  return mill;
}

Prop Well(int variant) {
  constexpr float kRadius = 1.15f, kKerb = 0.85f, kEaves = 2.6f;
  const auto build = [](MeshBuilder& b, Detail detail) {
    Vessel(b, {{kRadius, 0}, {kRadius, kKerb}}, 8, kStoneDark.Shaded(1.2f), kWater.Shaded(0.7f));
    Strut(b, {1.02f, kKerb, 0}, {1.02f, kEaves + 0.7f, 0}, 0.18f, kWoodDark).Mirror();
    PitchedRoof(b, detail, {2.1f, 0.75f, 1.6f}, kTiled, 0.3f).Move(kUp * kEaves);
    if (detail == Detail::Far) return;
    for (int side = 0; side < 8; ++side) {
      b.Group([&] {
         Wall(b, detail, {0.9f, kKerb}, kRubble).Move(kForward * 1.08f);
         b.Box({0.94f, 0.14f + side % 2 * 0.03f, 0.32f}, Weathered(b, kStone.Shaded(1.15f), 0.06f),
               {0, kKerb + 0.05f, 1});
       }).Turn({0, 45.f * side, 0});
    }
    b.Box({0.12f, 0.12f, 1.7f}, kWoodDark, {1.02f, kEaves - 0.05f, 0}).Mirror();
    Log(b, {-1.25f, 1.9f, 0}, {1.25f, 1.9f, 0}, 0.09f);
    b.Rod({-0.3f, 1.9f, 0}, {0.3f, 1.9f, 0}, Vec2(0.14f), 6, kRope);
    b.Box({0.05f, 0.4f, 0.07f}, kIronDark, {1.27f, 1.75f, 0});
    Strut(b, {0, 1.9f, 0.1f}, {0, 1.3f, 0.1f}, 0.03f, kRope);
    Bucket(b).Move({0, 1.1f, 0.1f});
  };
  return {
      .model = AtEachDistance(build, variant), .isStone = true, .solids = {Pillar(kRadius + 0.05f, 3.2f)}};
}

// Flagstones in rings, out to a radius of 7, with a gap for the well.
Prop Paving(int variant) {
  constexpr float kInner = 1.1f, kCourse = 0.74f, kJoint = 0.035f, kLift = 0.03f;
  constexpr int kRings = 8, kWholeRings = 6;
  MeshBuilder b(variant);
  const auto corner = [](float radius, float angle) { return Yaw(angle) * Vec3(0, kLift, radius); };
  for (int ring = 0; ring < kRings; ++ring) {
    const float inner = kInner + ring * kCourse + kJoint, outer = inner + kCourse - 2 * kJoint;
    const int stones = 11 + 5 * ring;
    const float step = 360.f / stones, gap = glm::degrees(kJoint / inner);
    for (int i = 0; i < stones; ++i) {
      if (ring >= kWholeRings && b.random.Chance(0.35f * (ring - kWholeRings + 1))) continue;
      const float from = (i + 0.4f * ring) * step + gap, to = from + step - 2 * gap;
      const Color stone =
          Mix(ring == 3 ? Mix(kStone, kTile, 0.3f) : kStone, kDirt, b.random.Real(0.1f, 0.45f));
      b.Face({corner(inner, from), corner(outer, from), corner(outer, to), corner(inner, to)},
             Weathered(b, stone, 0.06f));
    }
  }
  return {.model = {b.Finish(), kFurnitureRange}};
}

// A roofed beam over a road that runs along z.
Prop VillageGate(int variant) {
  constexpr float kPost = 3.3f, kLintel = 4.5f;
  const auto build = [](MeshBuilder& b, Detail detail) {
    b.Group([&] {
       Walls(b, detail, {1, 1.6f, 1}, kRubble);
       b.Box({1.16f, 0.16f, 1.16f}, kStone.Shaded(1.12f), kUp * 1.65f);
       Strut(b, kUp * 1.6f, kUp * (kLintel + 0.5f), 0.38f, kWoodDark.Shaded(1.2f));
       if (detail == Detail::Far) return;
       Strut(b, kUp * (kLintel - 1.3f), {-1.3f, kLintel, 0}, 0.2f, kWoodDark);
       VillageColors(b, {0.7f, 1.7f}).Move({0.75f, kLintel - 0.2f, 0});
     })
        .Move(kRight * kPost)
        .Mirror();
    b.Box({2 * kPost + 2.4f, 0.32f, 0.3f}, kWoodDark.Shaded(1.2f), kUp * kLintel);
    PitchedRoof(b, detail, {2 * kPost + 1.6f, 0.5f, 1}, kShingled, 0.35f).Move(kUp * (kLintel + 0.35f));
    if (detail == Detail::Near) HangingLantern(b).Move({1.6f, kLintel - 0.15f, 0}).Mirror();
  };
  return {.model = AtEachDistance(build, variant),
          .solids = {Block({1.05f, kLintel, 1.05f}, kRight * kPost),
                     Block({1.05f, kLintel, 1.05f}, -kRight * kPost)}};
}

constexpr float kCageFloor = 0.57f, kCageHalf = 1.2f, kCageHeight = 2.4f, kDoorHalf = 0.6f;

// Bars between two points of the cage's floor. Their solids are as thin as they look, so that a prisoner can
// be aimed at between them.
void Bars(MeshBuilder& b, std::vector<Prop::Solid>& solids, Vec3 from, Vec3 to) {
  constexpr float kSpacing = 0.3f, kBar = 0.045f;
  const int gaps = static_cast<int>(std::lround(Distance(from, to) / kSpacing));
  for (int i = 0; i < gaps; ++i) {
    const Vec3 foot = glm::mix(from, to, (i + 0.5f) / gaps) + kUp * kCageFloor;
    Strut(b, foot, foot + kUp * kCageHeight, kBar, kIronDark);
    solids.push_back(Block({kBar, kCageHeight, kBar}, foot));
  }
  for (const float y : {0.1f, 0.8f, kCageHeight - 0.25f})
    Strut(b, from + kUp * (kCageFloor + y), to + kUp * (kCageFloor + y), 0.07f, Mix(kIronDark, kRust, 0.3f));
}

Prop CageBedding() {
  MeshBuilder b;
  b.Blob({-0.45f, kCageFloor, -0.55f}, {0.65f, 0.14f, 0.55f}, kThatch, 0, 0.2f);
  Bucket(b).Move({0.8f, kCageFloor, -0.8f});
  return {.model = {b.Finish(), kClutterRange}};
}

Prop CageDoor() {
  MeshBuilder b;
  Prop door{.startsHidden = true};
  Bars(b, door.solids, {-kDoorHalf, 0, kCageHalf}, {kDoorHalf, 0, kCageHalf});
  b.Box({0.2f, 0.26f, 0.12f}, kBronze, {kDoorHalf - 0.1f, kCageFloor + 0.8f, kCageHalf});
  door.model = {b.Finish(), kStructureRange};
  return door;
}

// Its second part is the door, which is hung only when there is someone to lock in.
Prop PrisonCage(int variant) {
  const Vec3 plinth{2 * kCageHalf + 0.4f, kCageFloor, 2 * kCageHalf + 0.4f};
  const float eaves = kCageFloor + kCageHeight;
  MeshBuilder b(variant);
  Prop cage{.solids = {Block(plinth), Block({plinth.x, 0.3f, plinth.z}, kUp * eaves)},
            .parts = {CageBedding(), CageDoor()}};
  Walls(b, Detail::Near, plinth, kRubble);
  b.Box(plinth - Vec3(0.02f, 0, 0.02f), kRock, kUp * (kCageFloor / 2));
  const auto corners = Ring(Vec3(0), Vec2(kCageHalf * 1.414f), 4);
  for (size_t i = 0; i < corners.size(); ++i) {
    Strut(b, corners[i] + kUp * kCageFloor, corners[i] + kUp * eaves, 0.18f, kWoodDark);
    if (i > 0) Bars(b, cage.solids, corners[i - 1], corners[i]);
  }
  for (const float side : {-1, 1})
    Bars(b, cage.solids, {side * kDoorHalf, 0, kCageHalf}, {side * kCageHalf, 0, kCageHalf});
  b.Box({plinth.x, 0.16f, plinth.z}, kWoodDark, kUp * eaves);
  Spire(b, Detail::Near, {2.3f, 1.2f}, 4, kShingled.color).Move(kUp * (eaves + 0.08f));
  cage.model = Grounded(b, kStructureRange);
  return cage;
}

}  // namespace

std::vector<PropKind> LandmarkKinds() {
  return {{"chapel", Chapel}, {"windmill", Windmill},        {"well", Well},
          {"paving", Paving}, {"village_gate", VillageGate}, {"prison_cage", PrisonCage}};
}

}  // namespace valley::art
