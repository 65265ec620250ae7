/*
 * Models a rabbit and a bird with their looping or one-off movements, and a cloud without a rig.
 * Within each animal one enum orders the joints for the mesh, the poses and the rig, so a change
 * to it must reach all three. The pose functions return one JointPose per joint for a moment in
 * time; Sample bakes them into clips, which MakeRig ties to named states. MakeRabbit and MakeBird
 * then pair the mesh with the rig.
 */
#include "art/figures/wildlife.h"

#include <algorithm>
#include <cmath>

#include "art/figures/baking.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "names/clips.h"

namespace valley::art {
namespace {

using namespace palette;
using figures::Sample;
using figures::Wave;
using Poses = std::vector<JointPose>;

// A positive angle lowers whatever points towards +z, such as the rabbit's head.
JointPose Pitched(float degrees, Vec3 shift = Vec3(0)) { return {FromEuler({degrees, 0, 0}), shift}; }

namespace rabbit {

enum { kBody, kHead, kEars, kForelegs, kHindLegs };

MeshRef MakeMesh() {
  constexpr Color kCoat = Mix(kFur, kWoodPale, 0.45f);
  // The belly is pure kLinen at a height of 0.06 and reaches the full coat colour at about 0.143,
  // a twelfth higher.
  const auto paleBelow = [=](Vec3 p, Color coat) { return Mix(kLinen, coat, (p.y - 0.06f) * 12); };
  MeshBuilder b;
  b.Blob({0, 0.17f, -0.03f}, {0.125f, 0.13f, 0.21f}, kCoat, 1).Paint(paleBelow);
  b.Blob({0, 0.2f, -0.25f}, Vec3(0.058f), kSnow);
  b.Group([&] {
     b.Blob({0, 0.29f, 0.19f}, {0.078f, 0.078f, 0.105f}, kCoat, 1);
     b.Blob({0, 0.265f, 0.27f}, {0.042f, 0.034f, 0.036f}, kLinen);
     b.Blob({0, 0.284f, 0.298f}, Vec3(0.014f), Mix(kSkin, kRed, 0.35f));
     b.Blob({0.06f, 0.312f, 0.228f}, Vec3(0.018f), kInk).Mirror();
   }).OnJoint(kHead);
  // One ear is shaped around the origin, then turned, moved to its root and mirrored last, so that
  // its twin gets the same treatment. Both hang from one joint and move together.
  b.Group([&] {
     b.Lathe({{0.018f, 0}, {0.042f, 0.12f}, {0.008f, 0.24f}}, 4, kCoat).Scale({1, 1, 0.5f});
     b.Face({{0, 0.03f, 0.011f}, {0.019f, 0.12f, 0.017f}, {0, 0.2f, 0.009f}, {-0.019f, 0.12f, 0.017f}},
            Mix(kSkin, kRed, 0.2f));
   })
      .Turn({-12, 25, -12})
      .Move({0.032f, 0.34f, 0.16f})
      .OnJoint(kEars)
      .Mirror();
  b.Rod({0.055f, 0.15f, 0.1f}, {0.05f, 0.005f, 0.14f}, {0.036f, 0.024f}, 5, kCoat)
      .Paint(paleBelow)
      .OnJoint(kForelegs)
      .Mirror();
  b.Group([&] {
     b.Blob({0.095f, 0.12f, -0.11f}, {0.058f, 0.1f, 0.11f}, kCoat.Shaded(0.92f));
     b.Blob({0.105f, 0.024f, -0.05f}, {0.034f, 0.026f, 0.1f}, kLinen);
   })
      .OnJoint(kHindLegs)
      .Mirror();
  return b.Finish("Rabbit");
}

// Sits up now and then to listen, and nibbles.
Poses Sitting(float phase) {
  // Zero while the wave is at or below 0, so for that part of the loop the rabbit sits up with
  // nothing but its ears twitching. At 1 the head is 32 degrees down, and the 12 quick waves in 4
  // seconds make it nibble three times a second.
  const float grazing = glm::smoothstep(0.f, 0.5f, Wave(phase));
  return {Pitched(9 * grazing), Pitched(grazing * (32 + 4 * Wave(12 * phase))),
          Pitched(-22 * grazing + 5 * Wave(3 * phase)), Pitched(-35 * grazing), Pitched(-9 * grazing)};
}

Poses Hopping(float phase) {
  // The square makes the body rise by up to 0.17 above its base of 0.02. The head hangs from the
  // body and turns back by 0.7 of the rock, so a rock of 10 degrees leaves the head tilted by 3.
  const float rock = -18 * Wave(phase + 0.15f), stretch = Wave(phase / 2);
  return {Pitched(rock, {0, 0.02f + 0.17f * stretch * stretch, 0}), Pitched(-0.7f * rock),
          Pitched(-42 + 14 * Wave(phase - 0.2f)), Pitched(30 - 90 * stretch * stretch),
          Pitched(30 + 55 * Wave(phase - 0.05f))};
}

// Rolls onto its side.
Poses Dying(float seconds) {
  // Takes seconds, not a phase. The roll is over at 0.45, and the rest of the one-second clip lies
  // still.
  const float over = glm::smoothstep(0.f, 0.45f, seconds);
  return {{FromEuler({0, 0, 86 * over}), {0, 0.14f * Wave(over / 2) - 0.055f * over, 0}},
          Pitched(12 * over),
          Pitched(-60 * over),
          Pitched(-40 * over),
          Pitched(65 * over)};
}

// A rabbit flees from its first frame without being told to, so it starts at a run.
RigRef MakeRig() {
  constexpr float kGrazeSeconds = 4, kHopSeconds = 0.4f;
  const auto sit = Sample({.length = kGrazeSeconds, .loops = true},
                          [](float time) { return Sitting(time / kGrazeSeconds); });
  const auto hop =
      Sample({.length = kHopSeconds, .loops = true}, [](float time) { return Hopping(time / kHopSeconds); });
  const auto die = Sample({.length = 1}, Dying);
  // Shared by running and sitting, so that death can come in either state. The two death states
  // have no transitions, so nothing leads out of them.
  const Transition dead{clip::kDead, {{clip::kIsDead}}};
  // Offsets count from the parent, and their sums must match the mesh: the ears' y is 0.17 + 0.08
  // + 0.09 = 0.34 and their z is -0.03 + 0.16 + 0.03 = 0.16, just where MakeMesh moves them.
  return std::make_shared<const Rig>(
      Rig{{{"Body", -1, {0, 0.17f, -0.03f}},
           {"Head", kBody, {0, 0.08f, 0.16f}},
           {"Ears", kHead, {0, 0.09f, 0.03f}},
           {"Forelegs", kBody, {0, -0.02f, 0.13f}},
           {"HindLegs", kBody, {0, -0.02f, -0.08f}}},
          {{clip::kRun, hop, 0.1f, {dead}},
           {clip::kIdle, sit, 0.2f, {dead, {clip::kRun, {{clip::kIsRunning}}}}},
           {clip::kDead, die, 0.1f},
           {clip::kDeath, die, 0.1f}}});
}

}  // namespace rabbit

namespace bird {

// A tip must directly follow its wing, because the mesh finds it by adding 1 to the wing's joint.
enum { kBody, kLeftWing, kLeftTip, kRightWing, kRightTip };
constexpr float kShoulder = 0.07f, kWrist = 0.48f;

MeshRef MakeMesh() {
  constexpr Color kPlumage = kWoodDark;
  MeshBuilder b;
  // The body is turned upright, with the head at the top, and painted before Turn lays it along z.
  // At that moment p.y is still the length along the body, so everything beyond 0.2 gets the pale
  // head.
  b.Lathe({{0.03f, -0.3f}, {0.105f, 0.02f}, {0.06f, 0.24f}, {0.062f, 0.32f}, {0.025f, 0.39f}}, 5, kPlumage)
      .Paint([](Vec3 p, Color color) { return p.y > 0.2f ? kLinen : color; })
      .Turn({90, 0, 0});
  b.Rod({0, 0, 0.38f}, {0, -0.02f, 0.48f}, {0.027f, 0}, 3, kOchre);
  b.Face({{0, 0, -0.15f}, {0.17f, 0, -0.52f}, {0, 0, -0.58f}, {-0.17f, 0, -0.52f}}, kFur).TwoSided();
  // Joints are given out after mirroring, by the sign of x. Points at kWrist stay with the wing in
  // both faces, thanks to the margin of 0.01, so the two faces keep a common edge when the tip
  // bends.
  b.Group([&] {
     b.Group([&] {
        b.Face({{kShoulder, 0, 0.17f}, {kWrist, 0, 0.24f}, {kWrist, 0, -0.14f}, {kShoulder, 0, -0.16f}},
               kWood);
        b.Face({{kWrist, 0, 0.24f},
                {0.8f, 0, 0.17f},
                {1.05f, 0, -0.04f},
                {0.84f, 0, -0.04f},
                {0.88f, 0, -0.16f},
                {kWrist, 0, -0.14f}},
               kPlumage);
      })
         .TwoSided()
         .Mirror();
   }).OnJoints([](Vec3 p) { return (p.x < 0 ? kLeftWing : kRightWing) + (std::abs(p.x) > kWrist + 0.01f); });
  b.All().Glow(0.35f);  // it is seen from below, where no sun reaches
  return b.Finish("Bird");
}

// Three beats of the wings, then a glide.
Poses Flying(float phase) {
  // Effort is 0 at both ends of the loop, so the seam falls within the glide. It fades from 0.66
  // to 0.78, around the end of the third beat at 0.75. Without effort the wings rest at 8 degrees
  // and the tips at -8 against them.
  const float effort = glm::smoothstep(0.f, 0.06f, phase) * (1 - glm::smoothstep(0.66f, 0.78f, phase));
  const float beat = 4 * phase;
  const float wing = 8 + 36 * effort * Wave(beat), tip = -8 + 26 * effort * Wave(beat - 0.2f);
  const auto raised = [](float degrees) { return JointPose{FromEuler({0, 0, degrees})}; };
  // Left and right get opposite signs because the same turn about z lifts one wing and lowers the
  // other. The body bobs against the beat.
  return {{FromEuler({0, 0, 5 * Wave(phase)}), {0, -0.05f * effort * Wave(beat), 0}},
          raised(-wing),
          raised(-tip),
          raised(wing),
          raised(tip)};
}

RigRef MakeRig() {
  constexpr float kSeconds = 2.6f;
  const auto fly =
      Sample({.length = kSeconds, .loops = true}, [](float time) { return Flying(time / kSeconds); });
  return std::make_shared<const Rig>(Rig{{{"Body"},
                                          {"LeftWing", kBody, {-kShoulder, 0, 0}},
                                          {"LeftTip", kLeftWing, {kShoulder - kWrist, 0, 0}},
                                          {"RightWing", kBody, {kShoulder, 0, 0}},
                                          {"RightTip", kRightWing, {kWrist - kShoulder, 0, 0}}},
                                         {{clip::kIdle, fly}}});
}

}  // namespace bird

}  // namespace

Creature MakeRabbit() { return {Model(rabbit::MakeMesh(), 70), rabbit::MakeRig()}; }

Creature MakeBird() { return {Model(bird::MakeMesh(), 260), bird::MakeRig()}; }

MeshRef MakeCloud(uint64_t seed) {
  constexpr float kCore = 12, kFloor = -3;
  MeshBuilder b(seed);
  b.mottle = 0.006f;
  for (const float along : {0.f, -0.95f, 0.9f, -1.75f, 1.6f, 0.35f}) {
    // Puffs shrink away from the middle: at -1.75 the factor is 1 - 0.27 * 1.75 = 0.5275, about
    // 6.3 before the random part. Reordering the list would hand the random numbers to other puffs
    // and change the cloud of a given seed.
    const float radius = kCore * (1 - 0.27f * std::abs(along)) * b.random.Real(0.8f, 1.05f);
    const Vec3 place{along, 0, along == 0 ? 0.3f : b.random.Real(-0.6f, 0.25f)};
    b.Blob(place * kCore, radius * Vec3(1.1f, 0.95f, 1.15f), kWhite, 1, 0.06f);
  }
  // Depth below kFloor is squeezed to 0.15 of itself, so a point at -9 comes up to -3.9 while
  // points above stay put. Paint comes after Warp and sees the flattened heights, with the blue
  // tint fading out between -3 and 1.
  b.All()
      .Warp([](Vec3 p) { return Vec3(p.x, std::max(p.y, kFloor + 0.15f * (p.y - kFloor)), p.z); })
      .Paint([](Vec3 p, Color white) { return Mix(Mix(white, kBlue, 0.05f), white, (p.y - kFloor) / 4); })
      .Glow(0.9f);
  return b.Finish("Cloud");
}

}  // namespace valley::art
