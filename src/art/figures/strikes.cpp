// Blows, shots, spells, blocks and work. The rules want a clip's last event at its very end, because they
// choose the next move as soon as it has come.
#include "art/figures/moves.h"
#include "names/clips.h"

namespace valley::art::figures {
namespace {

// The poses that a blow passes through. Wound up, the blade shows its flat to the foe, who could hardly see
// its edge.
struct Blow {
  Pose woundUp, overhead, landing, spent;
};

// In seconds from the start of the clip. BakeBlow's keys stay in rising order as long as woundUp <
// lands - 0.2 and lands + 0.24 < ends.
struct BlowTiming {
  float woundUp, lands, ends;
};

// Strings the poses into one clip. With a slash's timing of 0.26, 0.53 and 1.1 the keys fall at 0,
// 0.26, 0.33, 0.45, 0.53, 0.65, 0.77 and 1.1. The hit shares its time with the landing pose, so it
// comes just as the weapon arrives.
ClipRef BakeBlow(const Pose& guard, const Blow& blow, BlowTiming timing, ClipEvent hit) {
  constexpr float kSwingSeconds = 0.2f;
  // Goes a little further than woundUp, a slash's pitch from -112 to -122, so the figure creeps on
  // before the swing instead of standing frozen.
  Pose straining = blow.woundUp;
  straining.right.aim.x -= 10;
  straining.chest += Vec3(-3, 4, 0);
  return BakeKeys({{0, guard},
                   {timing.woundUp, blow.woundUp},
                   {timing.lands - kSwingSeconds, straining},
                   {timing.lands - kSwingSeconds * 0.4f, blow.overhead},
                   {timing.lands, blow.landing},
                   {timing.lands + 0.12f, blow.spent},
                   {timing.lands + 0.24f, blow.spent},
                   {timing.ends, guard}},
                  {.events = {{timing.lands, hit}, {timing.ends, clip::kSetIsAttacking}}});
}

// The left foot steps into every blow.
Blow Stepped(Blow blow, float length) {
  // Measured from the wound-up stance, which keeps its foot in place. With a length of 0.22 the
  // foot is 0.08 up and 0.132 forward in the overhead pose, then down at the full step. Landing
  // and spent share that spot, or the planted foot would slide in the follow-through.
  const Vec3 from = blow.woundUp.leftFoot.at;
  blow.overhead = blow.overhead.Step(from + Vec3(0, 0.08f, length * 0.6f));
  blow.landing = blow.landing.Step(from + kForward * length);
  blow.spent = blow.spent.Step(from + kForward * length);
  return blow;
}

// From over the right shoulder down across the body.
Blow Slash(const Pose& guard) {
  // Used for the last two poses alone, so the left arm and the cape fly out as the blade comes
  // down.
  const Pose open = guard.LeftAt({-0.44f, 1.05f, 0.12f}).With(&Pose::cape, 10);
  return {guard.Trunk({0.03f, -0.05f, -0.07f}, 50, -5).Right({0.42f, 1.62f, -0.12f}, {-112, -55, -22}),
          guard.Trunk({0, -0.07f, 0.06f}, 15, 6).Right({0.42f, 1.62f, 0.34f}, {-75, 0, -40}),
          open.Trunk({0, -0.12f, 0.17f}, -22, 15).Right({0.1f, 1.22f, 0.82f}, {-4, 0, -42}),
          open.Trunk({-0.02f, -0.14f, 0.19f}, -42, 22).Right({-0.17f, 0.93f, 0.62f}, {58, 0, -50})};
}

// Rears up with the sword high over the head, then brings it straight down.
Blow Chop(const Pose& guard) {
  // The lean stays at -6 in all four poses, which keeps the cut upright while the pitch runs from
  // -135 to 34.
  const Pose open = guard.LeftAt({-0.46f, 0.98f, 0.1f});
  return {guard.Trunk({0, -0.02f, -0.12f}, 30, -17)
              .Right({0.3f, 1.94f, -0.16f}, {-135, 62, -6})
              .LeftAt({-0.42f, 1.35f, 0.28f}),
          guard.Trunk({0, -0.04f, 0.1f}, 5, 4).Right({0.22f, 1.86f, 0.36f}, {-85, 0, -6}),
          open.Trunk({0, -0.19f, 0.26f}, -20, 26).Right({0.08f, 1.12f, 0.98f}, {0, 0, -6}),
          open.Trunk({0, -0.25f, 0.28f}, -26, 38).Right({0.04f, 0.68f, 0.85f}, {34, 0, -6})};
}

// A wide cut at the height of the ribs.
Blow Sweep(const Pose& guard) {
  // After the wind-up a lean of about -70 lays the swing on its side, so the pitch from -70 to 78
  // carries the blade round the body rather than down.
  return {guard.Trunk({0.05f, -0.08f, -0.07f}, 68, 0).Right({0.36f, 1.36f, -0.02f}, {-118, -50, -36}),
          guard.Trunk({0.02f, -0.1f, 0.06f}, 30, 8).Right({0.34f, 1.3f, 0.38f}, {-70, 0, -66}),
          guard.Trunk({0, -0.14f, 0.16f}, -10, 14).Right({0, 1.14f, 0.72f}, {0, 0, -70}),
          guard.Trunk({-0.04f, -0.15f, 0.17f}, -55, 18).Right({-0.38f, 0.98f, 0.48f}, {78, 0, -72})};
}

// With both hands from behind the back into the ground.
Blow Cleave(const Pose& guard) {
  return {guard.Trunk({0, -0.02f, -0.12f}, 12, -18).Right({0.08f, 1.92f, -0.14f}, {-132, -58, -4}),
          guard.Trunk({0, -0.04f, 0.1f}, 4, 3).Right({0.05f, 1.84f, 0.38f}, {-85, 0, -4}),
          guard.Trunk({0, -0.2f, 0.25f}, -6, 26).Right({0.02f, 1.08f, 0.92f}, {-4, 0, -4}),
          guard.Trunk({0, -0.27f, 0.27f}, -8, 40).Right({0, 0.66f, 0.84f}, {25, 0, -4})};
}

// Each pose is made from the one before, so arrowTaken and nocked, once set, stay set until loosed
// clears both.
ClipRef Shot(const Pose& guard) {
  constexpr float kLoosed = 1.1f, kEnds = 1.5f;
  const Pose reaching = guard.Right({0.12f, 1.62f, -0.2f}, {100, 0, 0}, 0.5f);
  const Pose taken = reaching.Right({0.3f, 1.72f, 0}, {50, -20, 0}, 0.5f).With(&Pose::arrowTaken, 1);
  const Pose nocked = taken.Trunk({0, -0.04f, 0}, 55, 2)
                          .Left({-0.02f, 1.36f, 0.6f}, {-86, 0, -12})
                          .Right({0.04f, 1.38f, 0.41f}, {0, 0, 0}, 0.4f)
                          .With(&Pose::nocked, 1);
  // Along z the hands part from 0.19 (0.6 - 0.41) to 0.71 (0.77 - 0.06), which is the draw of the
  // bow.
  const Pose drawn = nocked.Trunk({0, -0.04f, -0.02f}, 80, -3)
                         .Left({0.04f, 1.44f, 0.77f}, {-90, 0, -8})
                         .Right({0.15f, 1.49f, 0.06f}, {0, 0, 0}, 1);
  const Pose loosed = drawn.RightAt({0.17f, 1.5f, 0}).With(&Pose::nocked, 0).With(&Pose::arrowTaken, 0);
  const Pose after =
      loosed.Right({0.27f, 1.48f, -0.14f}, {0, 0, 0}, 1).Left({0.02f, 1.42f, 0.78f}, {-80, 0, -8});
  // The second drawn key holds the aim from 0.9 to 1.067. Only 0.033 seconds are left for loosing
  // because nocked and arrowTaken blend like any other number: over a longer gap the string and
  // arrow would slip from the hand gradually.
  return BakeKeys({{0, guard},
                   {0.22f, reaching},
                   {0.34f, taken},
                   {0.56f, nocked},
                   {0.9f, drawn},
                   {kLoosed - 0.033f, drawn},
                   {kLoosed, loosed},
                   {kLoosed + 0.1f, after},
                   {kEnds, guard}},
                  {.events = {{kLoosed, clip::kBowSimpleDamage}, {kEnds, clip::kSetIsAttacking}}});
}

// The staff is raised to gather the spell, and the free hand throws it.
ClipRef Cast(const Pose& guard) {
  constexpr float kThrown = 0.95f, kEnds = 1.6f;
  const Pose gathering = guard.Trunk({0, -0.03f, -0.06f}, -20, -9)
                             .Right({0.36f, 1.55f, 0.3f}, {-92, 0, 10})
                             .LeftAt({-0.42f, 1.35f, 0});
  const Pose brimming = gathering.Trunk({0, -0.02f, -0.09f}, -32, -13)
                            .RightAt({0.32f, 1.68f, 0.26f})
                            .LeftAt({-0.38f, 1.55f, -0.16f});
  // Starts again from guard. Compared with brimming, the twist goes from -32 to 40 and the free
  // hand from z -0.16 to 0.88, in 0.18 seconds.
  const Pose thrown = guard.Trunk({0, -0.11f, 0.12f}, 40, 13)
                          .Right({0.44f, 1.2f, 0.16f}, {-66, 0, -6})
                          .LeftAt({-0.04f, 1.33f, 0.88f});
  return BakeKeys({{0, guard},
                   {0.45f, gathering},
                   {0.77f, brimming},
                   {kThrown, thrown},
                   {1.18f, thrown.LeftAt({-0.04f, 1.28f, 0.85f})},
                   {kEnds, guard}},
                  {.events = {{kThrown, clip::kSpawnSpell}, {kEnds, clip::kSetIsAttacking}}});
}

constexpr float kBlockUp = 0.2f;

// Gives the raised guard for what is carried. In the last two cases a pitch of -90 stands the
// weapon upright, and the lean of 68 or 76 then tips it nearly level across the front.
Pose Blocking(const Bearing& bearing) {
  const Pose braced = OnGuard(bearing).Trunk({0, -0.14f, -0.05f}, 10, 8);
  switch (bearing.carry) {
    case Carry::Fists: return braced.LeftAt({-0.08f, 1.46f, 0.27f}).RightAt({0.1f, 1.46f, 0.25f});
    case Carry::SwordAndShield:
      return braced.Trunk({0, -0.15f, -0.03f}, 32, 12)
          .Left({-0.03f, 1.16f, 0.45f}, {-98, 0, 0})
          .Right({0.38f, 1.05f, 0.05f}, {-35, 0, 0});
    case Carry::Greatsword: return braced.Right({0.17f, 1.36f, 0.38f}, {-90, 70, 68});
    default: return braced.Right({0.3f, 1.36f, 0.36f}, {-90, 70, 76}).LeftAt({-0.26f, 1.42f, 0.33f});
  }
}

// The tool strikes in the middle of the loop, together with the sound of it.
ClipRef BakeWork(const Pose& lifting, const Pose& raised, const Pose& falling, const Pose& struck) {
  Pose rebound = struck;
  rebound.right.at.y += 0.04f;
  rebound.right.aim.x -= 9;
  // The keys overrun the 1.2 second loop at both ends: -0.4 is the rebound of 0.8 one loop
  // earlier, and 1.56 is the raised pose of 0.36 one loop later. So the blend has the same
  // neighbours around 0 as around 1.2. If one of these keys moves, its twin must move with it.
  const std::vector<KeyPose> keys{{-0.4f, rebound}, {0, lifting},    {0.36f, raised},
                                  {0.52f, falling}, {0.6f, struck},  {0.68f, rebound},
                                  {0.8f, rebound},  {1.2f, lifting}, {1.56f, raised}};
  return Bake({.length = 1.2f, .loops = true}, [&](float time) { return Between(keys, time); });
}

const Pose kWorkStance{.leftFoot = {{-0.17f, 0, 0.14f}, -8}, .rightFoot = {{0.18f, 0, -0.14f}, 25}};

}  // namespace

ClipRef AttackClip(const Bearing& bearing) {
  const Pose guard = OnGuard(bearing);
  switch (bearing.carry) {
    case Carry::Bow: return Shot(guard);
    case Carry::Staff: return Cast(guard);
    case Carry::Greatsword:
      return BakeBlow(guard, Stepped(Sweep(guard), 0.22f), {0.36f, 0.7f, 1.4f}, clip::kDamage);
    default: return BakeBlow(guard, Stepped(Slash(guard), 0.22f), {0.26f, 0.53f, 1.1f}, clip::kDamage);
  }
}

ClipRef PowerAttackClip(const Bearing& bearing) {
  const Pose guard = OnGuard(bearing);
  const Blow blow = bearing.carry == Carry::Greatsword ? Cleave(guard) : Chop(guard);
  return BakeBlow(guard, Stepped(blow, 0.4f), {0.38f, 0.96f, 1.6f}, clip::kHugeDamage);
}

// The block stays up until 0.28, so a clip paused slightly after the event still rests on the full
// pose. If it plays on, it sinks back to the guard and ends with kCancelBlock.
ClipRef BlockClip(const Bearing& bearing) {
  constexpr float kEnds = 0.55f;
  const Pose guard = OnGuard(bearing), up = Blocking(bearing);
  return BakeKeys({{0, guard}, {kBlockUp, up}, {kBlockUp + 0.08f, up}, {kEnds, guard}},
                  {.events = {{kBlockUp, clip::kPauseBlock}, {kEnds, clip::kCancelBlock}}});
}

// Has no events and no way back down: its last key is the raised pose.
ClipRef HeldBlockClip(const Bearing& bearing) {
  return BakeKeys({{0, OnGuard(bearing)}, {kBlockUp, Blocking(bearing)}});
}

ClipRef PickaxeClip() {
  // The left hand joins the right on the haft, so the four poses below place the right hand alone.
  const Pose stance = kWorkStance.With(&Pose::bothHands, 1);
  return BakeWork(stance.Trunk({0, -0.05f, 0}, 14, 8).Right({0.14f, 1.28f, 0.38f}, {-65, 0, -10}),
                  stance.Trunk({0, -0.03f, -0.05f}, 26, -10).Right({0.24f, 1.74f, 0.02f}, {-145, 0, -12}),
                  stance.Trunk({0, -0.06f, 0}, 8, 10).Right({0.1f, 1.52f, 0.44f}, {-65, 0, -6}),
                  stance.Trunk({0, -0.13f, -0.03f}, 0, 33).Right({0.02f, 0.86f, 0.52f}, {14, 0, 0}));
}

ClipRef HammerClip() {
  const Pose stance = kWorkStance.LeftAt({-0.2f, 0.92f, 0.48f});
  // Wraps each finished pose, so the head keeps one downward pitch of 14 while the trunk's bow
  // changes between 5 and 22.
  const auto watching = [](const Pose& pose) { return pose.With(&Pose::head, {14, 0, 0}); };
  return BakeWork(
      watching(stance.Trunk({0, -0.04f, 0}, 6, 14).Right({0.26f, 1.2f, 0.44f}, {-55, -8, 0})),
      watching(stance.Trunk({0, -0.03f, -0.02f}, 22, 5).Right({0.34f, 1.64f, 0.14f}, {-125, 0, -8})),
      watching(stance.Trunk({0, -0.04f, 0}, 8, 13).Right({0.26f, 1.38f, 0.46f}, {-65, -6, 0})),
      watching(stance.Trunk({0, -0.07f, 0}, -6, 22).Right({0.1f, 0.9f, 0.48f}, {0, -14, 0})));
}

}  // namespace valley::art::figures
