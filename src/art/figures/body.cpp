// The clothed body and what is worn over it.
#include <cmath>

#include "art/figures/tailor.h"

namespace valley::art::figures {
namespace {

using namespace palette;

constexpr float kBeltBottom = 0.99f, kBeltTop = 1.055f;

// Factor for the thickness of limbs: a man goes from 0.95 at build 0 to 1.2 at build 1, a woman
// from 0.82 to 1.07.
float Brawn(const Outfit& o) { return (o.woman ? 0.82f : 0.95f) + 0.25f * o.build; }
// A hem is a height above the ground, so the longer garment has the smaller number.
bool IsRobed(const Outfit& o) { return o.hem <= kRobeHem; }

// The cuts are stacked from the belt up to the neck. Two cuts at one height make a ledge: at
// kBeltTop the belt is 0.008 wider than the cloth that starts there. Corners at the belt follow
// the pelvis and those above it the chest, so the trunk bends just over the belt.
void AddTorso(Tailor& t) {
  const Outfit& o = t.outfit;
  const Vec2 waist = WaistOf(o), chest = ChestOf(o);
  const Color cloth = o.bodice.value_or(o.cloth);
  // A bodice takes the place of the coloured front, and from afar the front is dropped.
  const std::optional<Color> front = o.bodice || !t.IsNear() ? std::nullopt : o.front;
  t.Trunk({{kBeltBottom, waist + 0.008f, o.belt},
           {kBeltTop, waist + 0.008f, o.belt, 0, kFine},
           {kBeltTop, waist, cloth, 0, kMain, kClosed, front},
           {1.24f, chest, cloth, 0, kFine, kClosed, front},
           {o.woman ? 1.31f : 1.38f,
            {chest.x + 0.008f, chest.y},
            o.woman ? o.sleeves : cloth,
            0,
            kMain,
            kClosed,
            front},
           {o.woman ? 1.43f : 1.455f,
            {chest.x + 0.012f, 0.088f},
            o.woman ? o.sleeves : cloth,
            -0.005f,
            kFine,
            kClosed,
            o.woman ? o.skin : front},
           {1.48f, {0.105f, 0.078f}, o.woman ? o.skin : o.trim, -0.003f, kFine},
           {1.5f, {0.065f, 0.06f}, o.skin}})
      .OnJoints([](Vec3 corner) { return corner.y > kBeltTop + 0.01f ? kChest : kPelvis; });
  if (!t.IsNear()) return;
  // The belt stands 0.008 out from the waist, the gold square 0.011 and the smaller belt-coloured
  // one 0.013. The steps keep them from flickering through each other and leave a gold frame as
  // the buckle.
  t.Patch({0, (kBeltBottom + kBeltTop) / 2}, {0.036f, 0.036f}, waist.y + 0.011f, kGold).OnJoint(kPelvis);
  t.Patch({0, (kBeltBottom + kBeltTop) / 2}, {0.02f, 0.02f}, waist.y + 0.013f, o.belt).OnJoint(kPelvis);
  // The chain of office hangs in the same place, so its wearer gets no badge.
  if (!o.chainOfOffice) t.Badge(o.trim).Scale(Vec3(0.068f)).Move({0, 1.3f, chest.y + 0.003f}).OnJoint(kChest);
}

// The hand is shaped around the origin and scaled there before it moves to its joint. Scaled
// afterwards, it would slide off the wrist. The sign of the side mirrors the thumb.
void AddHand(Tailor& t, const Side& side) {
  const Color color = t.outfit.gloves.value_or(t.outfit.skin);
  t.Group([&] {
     t.Limb({{-0.058f, Vec2(0), color},
             {-0.05f, {0.03f, 0.045f}, color},
             {0, {0.042f, 0.058f}, color},
             {0.055f, {0.03f, 0.036f}, color}});
     t.Rod({-0.012f * side.sign, 0.03f, 0.03f}, {-0.03f * side.sign, -0.025f, 0.066f}, {0.024f, 0.016f}, 4,
           color);
   })
      .Scale(Vec3(t.outfit.woman || t.outfit.bones ? 0.92f : 1.18f))
      .Move(RestPlace(side.hand))
      .OnJoint(side.hand);
}

void AddArm(Tailor& t, const Side& side) {
  const Outfit& o = t.outfit;
  const auto round = [&](float radius) { return Vec2(radius * Brawn(o)); };
  const Color forearm = o.forearms.value_or(o.sleeves);
  const bool bellSleeves = IsRobed(o) && !o.forearms;
  const float cuff = bellSleeves ? 0.08f : 0.046f;
  // Far figures get no hand, so their forearm reaches down to 0.78 in the colour of the glove or
  // skin to stand in for it. The two cuts at 0.89 step from a dark narrow ring out to the cuff,
  // which reads as an open sleeve. Rings 0.035 below and above the elbow belong to different
  // joints, so the bend falls between them.
  t.Limb({{t.IsNear() ? 0.85f : 0.78f, round(0.034f), o.gloves.value_or(o.skin)},
          {0.89f, round(0.034f), forearm.Shaded(0.6f), 0, kFine},
          {0.89f, round(cuff), bellSleeves ? o.trim : forearm},
          {0.94f, round(cuff), forearm, 0, kFine},
          {kElbowHeight - 0.035f, round(0.058f), o.sleeves, 0, kFine},
          {kElbowHeight + 0.035f, round(0.064f), o.sleeves},
          {1.36f, round(0.076f), o.sleeves, 0, kFine},
          {1.425f, round(0.064f), o.sleeves},
          {1.45f, round(0.035f), o.sleeves, 0, kFine}})
      .Warp([&](Vec3 corner) {
        // The arm leans in to meet the shoulder, the further the slighter the figure.
        const float gap = kShoulderWidth - ChestOf(o).x - 0.025f;
        // Nothing moves at or below y = 0.9, so the wrist stays at shoulder width. At 1.4 the arm
        // has leaned in by the whole gap plus 0.008. Only x changes, so the joint can still be
        // chosen by height.
        const float inward =
            gap * std::max(0.f, (corner.y - 0.9f) * 2) + std::max(0.f, corner.y - 1.38f) * 0.4f;
        return corner + kRight * side.sign * (kShoulderWidth - inward);
      })
      .OnJoints([&](Vec3 corner) { return corner.y > kElbowHeight ? side.shoulder : side.elbow; });
  if (t.IsNear()) AddHand(t, side);
}

void AddLeg(Tailor& t, const Side& side) {
  const Outfit& o = t.outfit;
  const auto round = [&](float radius) { return Vec2(radius * Brawn(o)); };
  // Like the elbow, the knee has a ring on either side of its height, one for each joint. The two
  // cuts at 0.39 step inwards from 0.078 to 0.062 and make a ledge above the boot.
  std::vector<Cut> cuts{{0.06f, round(0.052f), o.boots},
                        {0.33f, round(0.066f), o.boots.Shaded(1.2f), 0, kFine},
                        {0.39f, round(0.078f), o.trousers},
                        {0.39f, round(0.062f), o.trousers, 0, kFine},
                        {kKneeHeight - 0.04f, round(0.07f), o.trousers, 0, kFine},
                        {kKneeHeight + 0.04f, round(0.078f), o.trousers, 0, kFine},
                        {0.9f, round(0.09f), o.trousers, 0, kMain, kOpenTop}};
  // The skirt of a robe covers the upper leg, so two cuts are enough. The list copies cuts[0]
  // before the vector is overwritten.
  if (IsRobed(o)) cuts = {cuts[0], {0.42f, round(0.045f), o.boots, 0, kMain, kOpenTop}};
  t.Limb(cuts).Move({side.sign * kHipWidth, 0, 0}).OnJoints([&](Vec3 corner) {
    return corner.y > kKneeHeight ? side.hip : side.knee;
  });
  t.Group([&] {
     const Color sole = o.boots.Shaded(0.6f);
     // The cuts are shifted forward by about 0.05, so the foot reaches further before the ankle
     // than behind it, while the open top stays centred under the leg.
     t.Trunk({{0, {0.06f, 0.13f}, t.IsNear() ? sole : o.boots, 0.05f},
              {0.02f, {0.064f, 0.135f}, o.boots, 0.052f, kFine},
              {0.065f, {0.058f, 0.122f}, o.boots, 0.045f, kFine},
              {0.125f, {0.045f, 0.052f}, o.boots, 0, kMain, kOpenTop}});
     // The corners run counter-clockwise as seen from below, so the sole faces the ground.
     t.Face({{0.052f, 0.002f, -0.07f},
             {0.052f, 0.002f, 0.17f},
             {-0.052f, 0.002f, 0.17f},
             {-0.052f, 0.002f, -0.07f}},
            sole);
   })
      .Move({side.sign * kHipWidth, 0, 0})
      .OnJoint(side.foot);
}

// A short skirt rides on the thighs, and a longer one hangs around the legs.
int SkirtJoint(Vec3 corner) {
  // The rings at 0.9 and at the belt stay with the pelvis, so the top of the skirt does not pull
  // away when a leg lifts.
  if (corner.y > 0.89f) return kPelvis;
  if (corner.y > (kTunicHem + kCoatHem) / 2) return corner.x < 0 ? kLeftHip : kRightHip;
  return DrapeJoint(corner.y<kKneeHeight, corner.x> 0, corner.z > 0);
}

void AddSkirt(Tailor& t) {
  const Outfit& o = t.outfit;
  // The hips are at least 0.022 wider than the waist and never below a fixed minimum. A man of
  // build 0 gets 0.2 by 0.122, where the minimum sets the width and the waist the depth.
  const Vec2 waist = WaistOf(o), hips = glm::max(waist + 0.022f, Vec2(o.bones ? 0.16f : 0.2f, 0.12f));
  const auto at = [&](float y, Color color, Importance importance, std::optional<Color> front) {
    // The cloth flares in proportion to its drop below 0.88: at a height of 0.38 it stands out by
    // 0.063 to the side and 0.073 to the front.
    return Cut{y, hips + (0.88f - y) * Vec2(0.11f, 0.13f) + 0.008f, color, 0, importance, kClosed, front};
  };
  const std::optional<Color> front = t.IsNear() || o.woman ? o.front : std::nullopt;
  std::vector<Cut> cuts{at(o.hem, t.IsNear() ? o.trim : o.cloth, kMain, {}),
                        at(o.hem + 0.05f, o.cloth, kFine, front)};
  // A robe gets one more ring just above the knee, the height at which SkirtJoint changes joints,
  // so that it can fold there.
  if (IsRobed(o)) cuts.push_back(at(kKneeHeight + 0.02f, o.cloth, kMain, front));
  cuts.push_back({0.9f, hips, o.cloth, 0, kFine, kClosed, front});
  cuts.push_back({kBeltBottom, waist, o.cloth, 0, kMain, kOpenTop});
  // Starting from a point at 0.9 inside the skirt, the trunk first runs down to the hem and then
  // up the outside, which gives a dark lining. It has to be the first cut because the cuts are
  // joined in order.
  if (t.IsNear()) cuts.insert(cuts.begin(), {0.9f, Vec2(0), o.cloth.Shaded(0.45f)});
  t.Trunk(cuts)
      .Warp([&](Vec3 corner) {
        // Both the hem and the ring 0.05 above it are within reach, so the edge is torn by up to
        // 0.06 up or down while the rest stays even.
        const bool ragged = o.bones && corner.y < o.hem + 0.06f;
        return corner - kUp * (ragged ? 0.06f * std::sin(corner.x * 40 + corner.z * 25) : 0);
      })
      .OnJoints(SkirtJoint);
}

// Only the back half is built, as an open sheet, so it needs both sides. For a man of build 0 it
// hangs 0.145 behind the middle at 1.42 and 0.36 at the hem, clear of his back. The top is held by
// the chest and the rest swings with kCape.
void AddCape(Tailor& t, Color color) {
  const Vec2 chest = ChestOf(t.outfit);
  const float back = -chest.y - 0.02f;
  t.Trunk({{0.42f, {0.33f, 0.19f}, color, back - 0.03f, kMain, kBackOnly},
           {1.05f, {0.28f, 0.13f}, color, back + 0.05f, kFine, kBackOnly},
           {1.42f, {0.23f, 0.09f}, color, back + 0.085f, kMain, kBackOnly},
           {1.5f, {0.1f, 0.06f}, color, -0.03f, kMain, kBackOnly}})
      .TwoSided()
      .OnJoints([](Vec3 corner) { return corner.y > 1.4f ? kChest : kCape; });
}

// The warp lifts only the lowest ring, by a fifth of its distance from the middle. At 0.3 to the
// side the edge rises from 1.33 to 1.39, so it clears the arms and dips in front and behind.
void AddMantle(Tailor& t, Color color) {
  const float width = ChestOf(t.outfit).x + 0.095f, depth = ChestOf(t.outfit).y;
  t.Trunk({{1.33f, {width + 0.02f, depth + 0.022f}, color.Shaded(0.9f)},
           {1.455f, {width - 0.015f, depth + 0.008f}, color, 0, kFine},
           {1.515f, {0.14f, 0.105f}, color.Shaded(1.08f), 0, kFine},
           {1.535f, {0.085f, 0.08f}, color}})
      .Warp([](Vec3 corner) { return corner + kUp * (corner.y < 1.34f ? 0.2f * std::abs(corner.x) : 0); })
      .OnJoint(kChest);
}

void AddPauldron(Tailor& t, const Side& side, Color color) {
  t.Limb({{-0.075f, {0.1f, 0.112f}, color.Shaded(0.8f)},
          {-0.045f, {0.104f, 0.116f}, color, 0, kFine},
          {0.035f, {0.088f, 0.1f}, color, 0, kFine},
          {0.075f, {0.042f, 0.05f}, color}})
      .Scale(Vec3(std::min(Brawn(t.outfit), 1.06f)))
      .Turn({0, 0, side.sign * 16})
      .Move(RestPlace(side.shoulder) + Vec3(side.sign * -0.008f, -0.004f, 0))
      .OnJoint(side.shoulder);
}

void AddChainOfOffice(Tailor& t) {
  const float z = ChestOf(t.outfit).y + 0.024f;
  t.Group([&] {
     // Only one half of the chain is drawn and then mirrored. The pendant stands 0.006 in front of
     // it, so it is not cut by the chain.
     t.Decal({{0, 1.25f}, {0.125f, 1.41f}, {0.1f, 1.42f}, {0, 1.28f}}, z, kGold).Mirror();
     t.Rod({0, 1.235f, z - 0.02f}, {0, 1.235f, z + 0.006f}, {0.048f, 0.04f}, 6, kGold);
   }).OnJoint(kChest);
}

}  // namespace

// Half the width and half the depth. Like ChestOf, it is the common measure of the body and the
// clothes over it, so a change here moves them together. A man of build 1 gets 0.21 by 0.175.
Vec2 WaistOf(const Outfit& o) {
  return (o.woman ? Vec2(0.125f, 0.095f) : Vec2(0.145f, 0.1f)) + o.build * Vec2(0.065f, 0.075f);
}
Vec2 ChestOf(const Outfit& o) {
  return (o.woman ? Vec2(0.16f, 0.135f) : Vec2(0.185f, 0.12f)) + o.build * Vec2(0.025f, 0.04f);
}

void AddBody(Tailor& t) {
  AddTorso(t);
  for (const Side& side : {kLeftSide, kRightSide}) {
    AddArm(t, side);
    AddLeg(t, side);
  }
}

void AddOverclothes(Tailor& t) {
  const Outfit& o = t.outfit;
  AddSkirt(t);
  if (o.cape) AddCape(t, *o.cape);
  if (o.mantle) AddMantle(t, *o.mantle);
  for (const Side& side : {kLeftSide, kRightSide}) {
    if (o.pauldrons) AddPauldron(t, side, *o.pauldrons);
  }
  // The chain and the pouch are details for living figures seen from near. Whatever gives the
  // outline has to be added above this line.
  if (!t.IsNear() || o.bones) return;
  if (o.chainOfOffice) AddChainOfOffice(t);
  const Vec2 waist = WaistOf(o);
  t.Blob({waist.x * 0.9f, 0.935f, waist.y * 0.85f + 0.02f}, {0.052f, 0.065f, 0.045f}, kLeather)
      .OnJoint(kPelvis);
}

// The whole figure in a few plain shapes: one trunk from hem to neck, a head that ends in a point,
// and four tapered limbs.
void AddSilhouette(Tailor& t) {
  const Outfit& o = t.outfit;
  // Without a robe the undead are mostly bare bones, so the trunk takes their colour and not that
  // of the cloth.
  const Color cloth = o.bones && !IsRobed(o) ? kBone : o.cloth;
  const Color top = o.hat == Hat::None ? (o.bones ? kBone : o.hair) : o.hatColor;
  t.Trunk({{o.hem, {0.24f, 0.16f}, cloth}, {1.48f, {0.22f, 0.13f}, cloth}}).OnJoints([](Vec3 corner) {
    return corner.y > kWaistHeight ? kChest : kPelvis;
  });
  // Hat and hair are the same cone, drawn up to 2.1 for a wizard and 1.9 for others, with skin on
  // the front of its lowest part as the face.
  t.Trunk({{1.5f, Vec2(0.12f), top, 0, kMain, kClosed, o.skin},
           {1.72f, Vec2(0.15f), top},
           {o.hat == Hat::Wizard ? 2.1f : 1.9f, Vec2(0), top}})
      .OnJoint(kHead);
  for (const Side& side : {kLeftSide, kRightSide}) {
    // Relies on the numbering of joints: `root` is followed by the elbow or knee and then by the
    // hand or foot. The top ring goes with `root` and the bottom one with the joint after it, so
    // the limb bends as one stretched piece.
    const auto limb = [&](int root, float radius, Color color) {
      const Vec3 from = RestPlace(root);
      t.Limb({{RestPlace(root + 2).y - 0.08f, Vec2(0.7f * radius), color},
              {from.y, Vec2(radius), color, 0, kMain, kOpenTop}})
          .Move({from.x, 0, 0})
          .OnJoints([&](Vec3 corner) { return corner.y > from.y - 0.1f ? root : root + 1; });
    };
    limb(side.shoulder, 0.07f, o.bones ? cloth : o.sleeves);
    limb(side.hip, 0.09f, o.bones ? cloth : o.trousers);
  }
}

}  // namespace valley::art::figures
