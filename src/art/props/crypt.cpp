#include <cmath>

#include "art/kit/noise.h"
#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

// The vaults are built of square bays. Light is worked out at corners, so every face is kept small.
constexpr float kBay = 5;
constexpr float kHalfBay = kBay / 2;
constexpr float kSpring = 2.7f;
constexpr float kRise = 2.2f;
constexpr float kCrown = kSpring + kRise;
constexpr float kPier = 0.45f;  // how far a pier stands out from a bay's corner
constexpr float kSlab = 0.6f;   // the thickness of the unseen floor, walls and ceiling
constexpr int kArchSegments = 8;
constexpr float kVaultRange = 50;
constexpr Vec2 kBlock{1, 0.55f};
constexpr Color kWallStone = Mix(kStone, kStoneDark, 0.25f);
constexpr Color kFloorStone = Mix(kStone, kSlate, 0.35f);

// A point of a half ellipse over the x axis, from +x to -x.
Vec2 OnArch(int segment, Vec2 radii) {
  return Vec2(FromEuler({0, 0, 180.f * segment / kArchSegments}) * kRight) * radii;
}

// The quarter of a groin vault that opens towards +z, with half of the arch that parts it from the next bay.
void VaultQuarter(MeshBuilder& b) {
  constexpr float kRibFace = kHalfBay - 0.28f;
  const Vec2 vault{kHalfBay, kRise}, rib = vault - 0.3f, lift{0, kSpring};
  for (int i = 0; i < kArchSegments; ++i) {
    const Vec2 p = OnArch(i, vault) + lift, q = OnArch(i + 1, vault) + lift;
    const Vec2 r = OnArch(i, rib) + lift, s = OnArch(i + 1, rib) + lift;
    const Vec3 groinP{p, std::abs(p.x)}, groinQ{q, std::abs(q.x)};
    b.Face({groinP, {p, kHalfBay}, {q, kHalfBay}, groinQ}, Weathered(b, kWallStone.Shaded(0.8f), 0.07f));
    const Color stone = Weathered(b, kStone);
    b.Face({{r, kRibFace}, {r, kHalfBay}, {s, kHalfBay}, {s, kRibFace}}, stone);
    b.Face({{r, kRibFace}, {s, kRibFace}, {q, kRibFace}, {p, kRibFace}}, stone);
    if (i > 0 && i < kArchSegments / 2) Strut(b, groinP, groinQ, 0.2f, stone);
  }
}

// The quarter of a pier that stands in the bay's corner towards +x and +z. Four bays make a whole one.
void PierQuarter(MeshBuilder& b) {
  const auto tier = [&](float from, float to, float out, Color color) {
    b.Group([&] {
       Ashlar(b, {out, to - from}, {9, 9}, color).Move({out / 2, from, out});
       Ashlar(b, {out, to - from}, {9, 9}, color).Move({-out / 2, from, out}).Turn({0, 90, 0});
       if (out > kPier) b.Box({out, 0.02f, out}, color, {out / 2, from > 0 ? from : to, out / 2});
     })
        .Turn({0, 180, 0})
        .Move({kHalfBay, 0, kHalfBay});
  };
  tier(0, 0.4f, kPier + 0.1f, kWallStone);
  for (int i = 0; i < 3; ++i) tier(0.4f + 0.7f * i, 1.1f + 0.7f * i, kPier, kStone);
  tier(2.5f, kSpring + 0.15f, kPier + 0.12f, kOldMarble);
}

std::vector<Prop::Solid> FloorAndCeiling(float height) {
  return {Block({kBay, kSlab, kBay}, -kUp * kSlab), Block({kBay, kSlab, kBay}, kUp * height)};
}

Prop CryptBay(int variant) {
  MeshBuilder b(variant);
  Paving(b, Vec2(kBay), 1, kFloorStone);
  for (const float yaw : {0, 90, 180, 270}) {
    b.Group([&] {
       VaultQuarter(b);
       PierQuarter(b);
     }).Turn({0, yaw, 0});
  }
  Nugget(b, kUp * (kCrown - 0.05f), {0.3f, 0.2f, 0.3f}, kOldMarble);
  Prop prop{.model = {b.Finish(), kVaultRange}, .isStone = true, .solids = FloorAndCeiling(kCrown)};
  for (const Vec3 foot : Ring(Vec3(0), Vec2((kHalfBay - kPier / 2) * std::sqrt(2.f)), 4))
    prop.solids.push_back(Block({kPier, kCrown, kPier}, foot));
  return prop;
}

// The wall that closes one side of a bay. Variants: plain, with a walled-up tomb, and with roots breaking in.
Prop CryptWall(int variant) {
  MeshBuilder b(variant);
  Mossy(Ashlar(b, {kBay, kCrown}, kBlock, kWallStone));
  if (variant % 3 == 1) {
    Ashlar(b, {1.7f, 2.3f}, {0.45f, 0.26f}, Mix(kStoneDark, kRust, 0.3f)).Move(kForward * 0.02f);
    Voussoirs(b, {0.8f, 1.1f}, 0.2f, 7, kStone).Move(kUp * 1.55f);
    b.Box({0.3f, 1.55f, 0.2f}, kStone, {0.95f, 0.775f, 0}).Mirror();
  }
  for (int i = 0; variant % 3 == 2 && i < 5; ++i) {
    const Vec3 top{b.random.Real(-1.2f, 1.2f), kCrown, 0.1f};
    const Vec3 bend = top + Vec3{b.random.Real(-0.3f, 0.3f), b.random.Real(-1.6f, -1), 0};
    const Vec3 tip = bend + Vec3{b.random.Real(-0.4f, 0.4f), b.random.Real(-1.3f, -0.5f), -0.06f};
    b.Rod(top, bend, {0.09f, 0.055f}, 3, kBark);
    b.Rod(bend, tip, {0.055f, 0}, 3, kBark);
  }
  return {.model = Grounded(b, kVaultRange),
          .isStone = true,
          .solids = {Block({kBay, kCrown, kSlab}, -kForward * kSlab * 0.5f)}};
}

// A tunnel along z through a bay's worth of rock, with a doorway at each end.
Prop CryptPassage(int variant) {
  constexpr float kHalfWay = 1.45f, kWall = 2.2f, kJamb = kHalfBay - kHalfWay, kTop = kWall + kHalfWay;
  const Vec3 jamb = kRight * (kHalfWay + kJamb / 2);
  MeshBuilder b(variant);
  Paving(b, {2 * kHalfWay, kBay}, 1, kFloorStone);
  for (int i = 0; i < kArchSegments; ++i) {
    const Vec3 p{OnArch(i, Vec2(kHalfWay)), 0}, q{OnArch(i + 1, Vec2(kHalfWay)), 0};
    Ashlar(b, {kBay, Distance(p, q)}, {1.25f, 9}, kWallStone.Shaded(0.85f))
        .Place({p + kUp * kWall, LookRotation(-(p + q), q - p)});
  }
  for (const float yaw : {0, 180}) {
    Mossy(Ashlar(b, {kBay, kWall}, kBlock, kWallStone)).Move(-kForward * kHalfWay).Turn({0, yaw + 90, 0});
    b.Group([&] {
       Ashlar(b, {kJamb, kCrown}, kBlock, kWallStone).Move(jamb).Mirror();
       Ashlar(b, {2 * kHalfWay, kCrown - kTop}, kBlock, kWallStone).Move(kUp * kTop);
       Voussoirs(b, {kHalfWay - 0.06f, kHalfWay + 0.66f}, 0.24f, 9, kStone).Move(kUp * kWall);
       Masonry(b, {0.5f, kWall, 0.24f}, kBlock, kStone).Move(kRight * (kHalfWay + 0.19f)).Mirror();
     })
        .Move(kForward * kHalfBay)
        .Turn({0, yaw, 0});
  }
  Prop prop{.model = {b.Finish(), kVaultRange}, .isStone = true, .solids = FloorAndCeiling(kTop)};
  prop.solids.push_back(Block({kBay, kCrown - kTop, kBay}, kUp * kTop));
  for (const float side : {-1, 1}) prop.solids.push_back(Block({kJamb, kCrown, kBay}, jamb * side));
  return prop;
}

// Iron-bound leaves, ajar. Variants: seen from outside with grave-light behind, and from inside with
// daylight.
Prop CryptDoor(int variant) {
  const Color beyond = variant % 2 ? kPlaster : kGraveLight;
  MeshBuilder b(variant);
  Panel(b, {2.2f, 3}, beyond, {0, 1.5f, 0.03f}).Glow();
  b.Group([&] {
     Ashlar(b, {1.1f, 3}, {0.28f, 9}, Mix(kWoodDark, kWood, 0.3f)).Move({0.59f, 0.04f, 0.08f});
     for (const float y : {0.45f, 1.85f}) b.Box({1.05f, 0.14f, 0.05f}, kIronDark, {0.59f, y, 0.1f});
     b.Rod({0.28f, 1.2f, 0.08f}, {0.28f, 1.2f, 0.15f}, {0.14f, 0.1f}, 6, kBronze);
     Masonry(b, {0.6f, 2, 0.5f}, kBlock, kStone).Move(kRight * 1.35f);
   }).Mirror();
  Voussoirs(b, {1.05f, 1.65f}, 0.5f, 9, kStone).Move(kUp * 2.f);
  Skull(b).Scale(Vec3(1.9f)).Move({0, 3.15f, 0.25f});
  return {.model = {b.Finish(), kStructureRange},
          .solids = {Block({3.3f, 3.6f, 0.5f})},
          .gleams = {{{0, 1.8f, 1.4f}, beyond.Shaded(0.7f), variant % 2 ? 8.f : 4.f}}};
}

// A turfed mound whose mouth, at the origin, is framed by great stones. The door is a prop of its own.
Prop Barrow(int variant) {
  constexpr float kRadius = 7.2f;
  const Vec3 heart{0, -1.2f, -7.9f}, porch{4.6f, 4, 4}, porchFoot{0, 0, -2.05f};
  const struct {
    Vec3 foot, size;
  } stones[] = {{{2.5f, 0, -0.2f}, {1.7f, 4.3f, 1.8f}}, {{4.1f, 0, -0.6f}, {2, 3.3f, 1.9f}},
                {{5.6f, 0, -0.1f}, {1.6f, 2.3f, 1.5f}}, {{3.6f, 0, -2.4f}, {3, 3.6f, 2.8f}},
                {{6.3f, 0, -4.6f}, {1.8f, 1.9f, 2}},    {{6.9f, 0, -9}, {1.7f, 2.2f, 2}},
                {{4.3f, 0, -13.3f}, {2, 1.8f, 1.8f}}};
  MeshBuilder b(variant);
  Prop prop{.isStone = true,
            .solids = {{Prop::Solid::Form::Capsule, Vec3(2 * kRadius), heart}, Block(porch, porchFoot)}};
  Masonry(b, porch, {1.2f, 0.8f}, kStoneDark).Move(porchFoot);
  for (const auto& [foot, size] : stones) {
    for (const float side : {-1, 1}) {
      Megalith(b, size, kRock).Move(foot * Vec3(side, 1, 1));
      prop.solids.push_back(Block(size * 0.9f, foot * Vec3(side, 1, 1)));
    }
  }
  Megalith(b, {1.3f, 6.6f, 4.4f}, kRock).Turn({0, 0, 88}).Move({2.75f, 4.35f, -1.2f});
  Megalith(b, {1.4f, 2.6f, 1}, kRock).Move({0.4f, 5.7f, heart.z});
  for (int i = 0; i < 4; ++i)
    Paving(b, {2.4f - 0.3f * i, 0.9f}, 0.8f, kStone).Turn({0, i % 2 ? 5 : -4, 0}).Move({0, 0.05f, 0.7f + i});
  Mossy(b.All());
  b.Blob(heart, Vec3(kRadius), kGrassDeep, 2, 0.035f).Paint([](Vec3 p, Color turf) {
    return Mix(turf, kGrassDry, 0.25f + 0.35f * Noise(Flat(p) * 0.4f));
  });
  prop.model = Grounded(b, kSkylineRange);
  return prop;
}

}  // namespace

std::vector<PropKind> CryptKinds() {
  return {{"barrow", Barrow},
          {"crypt_door", CryptDoor},
          {"crypt_bay", CryptBay},
          {"crypt_wall", CryptWall},
          {"crypt_passage", CryptPassage}};
}

}  // namespace valley::art
