// The body of the undead.
#include "art/figures/tailor.h"

namespace valley::art::figures {
namespace {

using namespace palette;

// A long bone from a joint down to the next, knobbed at its ends.
void AddLongBone(Tailor& t, int joint, float radius) {
  // The next joint down must have the next number. The bone is bound to its upper joint alone, so
  // it stays rigid.
  const Vec3 top = RestPlace(joint);
  const float bottom = RestPlace(joint + 1).y;
  // The knobs shrink from 1.85 to 1.3 times the shaft for far figures, where the rings that shape
  // the shaft matter less.
  const Vec2 shaft(radius), knob(radius * (t.IsNear() ? 1.85f : 1.3f));
  t.Limb({{bottom, knob, kBone.Shaded(0.88f)},
          {bottom + 0.07f, shaft, kBone, 0, kFine},
          {top.y - 0.06f, shaft, kBone.Shaded(0.94f), 0, kFine},
          {top.y + 0.012f, knob, kBone}})
      .Move({top.x, 0, 0})
      .OnJoint(joint);
}

void AddRibcage(Tailor& t) {
  constexpr float kRibWidths[] = {0.115f, 0.148f, 0.162f, 0.15f};
  t.Group([&] {
     // Four hoops, each 0.036 high and 0.066 above the last, leave gaps of 0.03 and end at 1.404.
     // The dark trunk within is narrower than the hoops at each height, so it shows only through
     // the gaps. Wider, it would swallow the ribs.
     float y = 1.17f;
     for (const float width : kRibWidths) {
       const Vec2 half{width, width * 0.72f};
       t.Trunk({{y, half, kBone}, {y + 0.036f, half, kBone, 0, kMain, kOpenTop}});
       y += 0.066f;
     }
     // The dark within.
     t.Trunk({{1.17f, {0.09f, 0.06f}, kInk},
              {1.3f, {0.14f, 0.1f}, kInk, 0, kFine},
              {1.41f, {0.13f, 0.09f}, kInk}});
     // One collarbone is drawn to the right shoulder and mirrored for the left.
     t.Beam({0, 1.43f, 0.04f}, RestPlace(kRightShoulder), {0.07f, 0.034f}, kBone).Mirror();
     t.Rod({0, 1.4f, 0}, {0, 1.58f, 0}, Vec2(0.03f), t.Sides(5), kBone.Shaded(0.85f));
     if (t.IsNear()) t.Beam({0, 1.22f, 0.112f}, {0, 1.42f, 0.108f}, {0.036f, 0.024f}, kBone);
   }).OnJoint(kChest);
}

// Hand and foot are shaped around the origin and then moved to their places. The sign of the side
// turns the fingers inwards on both hands.
void AddClaws(Tailor& t, const Side& side) {
  t.Group([&] {
     t.Box({0.03f, 0.055f, 0.08f}, kBone, {0.012f * side.sign, 0.012f, 0});
     for (const float z : {-0.03f, 0.f, 0.03f}) {
       t.Rod({0.018f * side.sign, -0.01f, z}, {-0.02f * side.sign, -0.075f, z * 1.2f}, {0.016f, 0.007f}, 3,
             kBone);
     }
   })
      .Move(RestPlace(side.hand))
      .OnJoint(side.hand);
  t.Group([&] {
     t.Box({0.06f, 0.09f, 0.08f}, kBone, {0, 0.045f, -0.005f});
     // The toes start close together, at 0.4 of their final spread, and fan out forwards.
     for (const float x : {-0.035f, 0.f, 0.035f})
       t.Rod({x * 0.4f, 0.06f, 0.02f}, {x, 0.012f, 0.17f}, {0.024f, 0.013f}, 3, kBone);
   })
      .Move({side.sign * kHipWidth, 0, 0})
      .OnJoint(side.foot);
}

}  // namespace

void AddBones(Tailor& t) {
  AddRibcage(t);
  t.Group([&] {
     // The lower spine starts at the pelvis and ends in the chest, and its corners are split at
     // 1.1, so it follows a bend of the trunk.
     t.Rod({0, 0.98f, -0.02f}, {0, 1.2f, -0.03f}, {0.05f, 0.036f}, t.Sides(5), kBone.Shaded(0.88f));
     const Vec2 waist = WaistOf(t.outfit);
     // The upper cut is dark, so that one looks into the hollow of the body above the belt.
     t.Trunk({{0.98f, waist, t.outfit.belt}, {1.02f, waist, kInk}});
   }).OnJoints([](Vec3 corner) { return corner.y > 1.1f ? kChest : kPelvis; });
  for (const Side& side : {kLeftSide, kRightSide}) {
    AddLongBone(t, side.shoulder, 0.024f);
    AddLongBone(t, side.elbow, 0.02f);
    AddLongBone(t, side.hip, 0.03f);
    AddLongBone(t, side.knee, 0.025f);
    // From afar the arms and legs end in the lower knobs of their long bones.
    if (t.IsNear()) AddClaws(t, side);
  }
}

}  // namespace valley::art::figures
