/*
 * Turns the poses of a stance into animation clips and wires them into the arms' state machine.
 * MakeArmsRig fetches the poses for what is wielded, and Choreographer makes a clip from them by
 * describing a Pose for each moment. Baked solves that pose into joints and stores their
 * departures from the skeleton's rest. The state table is the same for all ways of fighting; only
 * the poses and the lengths of the strokes differ.
 */
#include "art/hands/arms_rig.h"

#include "art/figures/moves.h"
#include "art/hands/stances.h"
#include "names/clips.h"

namespace valley::art::hands {
namespace {

using namespace clip;
using figures::ClipRef;
using figures::Wave;
using Keys = std::vector<Keyed<Pose>>;

// An arrow that found nothing to fly at waits on the string.
constexpr ClipState kArrowNocked{"ArrowNocked"};

// Shares of a stroke.
constexpr float kWoundUp = 0.27f, kUnleashed = 0.34f, kLanded = 0.45f, kSpent = 0.57f, kRecovering = 0.66f;

// Striding puts two steps into a loop, so the run repeats after 0.66 seconds and the sneak after
// 1.2.
constexpr float kBreathSeconds = 3.6f, kRunStepSeconds = 0.33f, kSneakStepSeconds = 0.6f;
constexpr float kShotSeconds = 1.1f, kStunSeconds = 1.1f, kDeathSeconds = 0.5f;

// Shift and swing apply to both arms together once they are solved, so the hands keep their places
// relative to each other, and one movement suits any stance.
Pose Moved(Pose pose, Vec3 shift, Vec3 swing = Vec3(0)) {
  pose.shift += shift;
  pose.swing += swing;
  return pose;
}

class Choreographer {
 public:
  explicit Choreographer(Wielding wielding) : wielding_(wielding) {}

  ClipRef Breathing(const Pose& still) const {
    // A turn runs from 0 to 1 over the loop. The hands tip 0.15 and 0.3 of a turn later than the
    // body rises, so they don't move in lockstep.
    return Loop(kBreathSeconds, [&](float turn) {
      Pose pose = Moved(still, {0.002f * Wave(turn + 0.25f), 0.005f * Wave(turn), 0});
      pose.right.aim.x += 1.2f * Wave(turn - 0.15f);
      pose.left.aim.x += 1.2f * Wave(turn - 0.3f);
      return pose;
    });
  }

  // Two steps: the arms dip at each footfall and swing against each other.
  ClipRef Striding(const Pose& still, float stepSeconds, float vigour) const {
    return Loop(2 * stepSeconds, [&](float turn) {
      // The sway takes one wave for the two steps and the dip takes two, one for each footfall.
      // Waves have to fit a whole number of times into the turn, or the loop would jump where it
      // starts again.
      const float side = vigour * Wave(turn), dip = vigour * Wave(2 * turn + 0.25f);
      Pose pose = Moved(still, {0.012f * side, -0.01f * dip - 0.015f * vigour, 0}, {0, 0, 0.8f * side});
      pose.right.at.z += 0.022f * side;
      pose.left.at.z -= 0.022f * side;
      pose.right.aim.x += 2.5f * vigour * Wave(2 * turn + 0.1f);
      pose.left.aim.x += 2.5f * vigour * Wave(2 * turn + 0.05f);
      return pose;
    });
  }

  // The pose times are shares of the stroke, scaled to seconds below, so a fast and a slow weapon
  // keep the same rhythm. The landing events go with the hit pose: a stroke of 0.68 seconds lands
  // at 0.45 * 0.68 = 0.306.
  ClipRef Striking(const Pose& rest, const Stroke& stroke, std::initializer_list<ClipEvent> onLanding) const {
    Keys keys{{0, rest},
              {kWoundUp, stroke.windUp},
              {kUnleashed, Moved(stroke.windUp, {0.008f, 0.008f, -0.008f})},
              {kLanded, stroke.hit},
              {kSpent, stroke.followThrough},
              {kRecovering, Moved(stroke.followThrough, {0, -0.015f, -0.01f})},
              {1, rest}};
    for (Keyed<Pose>& key : keys) key.time *= stroke.seconds;
    std::vector<Clip::Event> events;
    for (const ClipEvent event : onLanding) events.push_back({kLanded * stroke.seconds, event});
    // Falls exactly on the end of the clip, when the arms are back at rest.
    events.push_back({stroke.seconds, kSetIsAttacking});
    return Once(keys, events);
  }

  // The rules go back to rest as soon as the arrow is away, so the string has to snap just before.
  ClipRef Shooting(const Pose& rest, const Archery& archery) const {
    // The string is drawn by 0.76 seconds and held with a slight creep until 1.066. The last 0.034
    // seconds take it to the loosed pose, and the event comes with that final key.
    return Once({{0, rest},
                 {0.26f, archery.nocked},
                 {0.76f, archery.drawn},
                 {kShotSeconds - 0.034f, Moved(archery.drawn, {0, 0.002f, -0.008f})},
                 {kShotSeconds, archery.loosed}},
                {{kShotSeconds, kBowSimpleDamage}});
  }

  // It also ends the swing that it broke, which would otherwise never be over.
  ClipRef Reeling(const Pose& rest) const {
    // The arms are thrown one way and then the other, by less each time: a roll of -12, 9 and -5
    // degrees before they settle at rest.
    return Once({{0, rest},
                 {0.1f, Moved(rest, {0.02f, 0.07f, -0.05f}, {0, 4, -12})},
                 {0.4f, Moved(rest, {-0.02f, -0.08f, -0.02f}, {0, -4, 9})},
                 {0.75f, Moved(rest, {0.01f, -0.06f, 0}, {0, 2, -5})},
                 {kStunSeconds, rest}},
                {{kStunSeconds, kDeclineStunAfterAnimationEnd}, {kStunSeconds, kSetIsAttacking}});
  }

  ClipRef Sinking(const Pose& rest) const {
    // Unlike the other clips played once, this one doesn't return to rest: its last key leaves the
    // arms half a unit lower and tipped over.
    return Once({{0, rest}, {kDeathSeconds, Moved(rest, {0, -0.5f, 0}, {50, 0, 15})}}, {});
  }

 private:
  // The motions passed in hold references to their callers' locals, so they can be called only
  // while this call lasts and must not be stored.
  ClipRef Baked(Clip clip, const std::function<Pose(float time)>& motion) const {
    return figures::Sample(std::move(clip), [&](float time) {
      return figures::Departures(ArmsSkeleton(), Solve(motion(time), wielding_));
    });
  }
  ClipRef Loop(float seconds, const std::function<Pose(float turn)>& motion) const {
    return Baked({.length = seconds, .loops = true}, [&](float time) { return motion(time / seconds); });
  }
  // The last key's time becomes the clip's length, so keys have to be in order of time and events
  // must not lie beyond the last one.
  ClipRef Once(const Keys& keys, std::vector<Clip::Event> events) const {
    return Baked({.length = keys.back().time, .events = std::move(events)},
                 [&](float time) { return Between(keys, time); });
  }

  Wielding wielding_;
};

}  // namespace

RigRef MakeArmsRig(Wielding wielding, bool shield) {
  const Stance stance = StanceOf(wielding, shield);
  // The & belongs to rest alone; low is a pose of its own, a little lower, nearer and tipped
  // forward for crouching.
  const Pose &rest = stance.rest, low = Moved(rest, {0, -0.02f, -0.01f}, {1.5f, 0, 0});
  // Without a bow the three poses are all rest, so the bow's states still exist with the same
  // timing.
  const Archery archery = wielding == Wielding::Bow ? ArcheryPoses() : Archery{rest, rest, rest};
  const Choreographer make(wielding);
  const ClipRef idle = make.Breathing(rest), run = make.Striding(rest, kRunStepSeconds, 1);
  // Both landing events are sent whatever is wielded, which keeps the clips' events alike across
  // the rigs.
  const ClipRef plain = make.Striking(rest, stance.plain, {kDamage, kSpawnSpell});
  const ClipRef power = make.Striking(rest, stance.power, {kHugeDamage});

  // Goes back to idle once the named bool is false. The attacks have this beside whenOver, so they
  // end on whichever comes first.
  const auto unless = [](ClipBool name) { return Transition{kIdle, {{name, false}}}; };
  const Transition whenOver{.to = kIdle, .atEnd = true};
  // Idle is where the other states return, and from there a block or a waiting arrow is taken up
  // again if its bool still holds.
  const std::vector<Transition> resume{{kBlock, {{kIsBlocking}}}, {kArrowNocked, {{kIsDrawingArrow}}}};
  // One-handed and two-handed states share their clips, since the stance already holds the right
  // poses for the weapon. A shot that ends while the arrow is still being drawn goes on to
  // kArrowNocked.
  Rig rig{ArmsSkeleton(),
          {{kIdle, idle, 0.25f, resume},
           {kTwoHandIdle, idle, 0.25f, resume},
           {kRun, run, 0.2f, {unless(kIsRunning)}},
           {kTwoHandRun, run, 0.2f, {unless(kIsRunning)}},
           {kCrouchingIdle, make.Breathing(low), 0.25f, {unless(kIsCrouching)}},
           {kCrouchingRun, make.Striding(low, kSneakStepSeconds, 0.6f), 0.25f, {unless(kIsCrouchRunning)}},
           {kAttack, plain, 0.08f, {unless(kIsAttacking), whenOver}},
           {kTwoHandAttack, plain, 0.08f, {unless(kIsAttacking), whenOver}},
           {kHugeAttack, power, 0.12f, {unless(kIsHugeAttacking), whenOver}},
           {kTwoHandHugeAttack, power, 0.12f, {unless(kIsHugeAttacking), whenOver}},
           {kBlock, make.Breathing(stance.block), 0.14f, {unless(kIsBlocking)}},
           {kBowAttack,
            make.Shooting(rest, archery),
            0.15f,
            {unless(kIsDrawingArrow), {.to = kArrowNocked, .atEnd = true}}},
           {kArrowNocked, make.Breathing(archery.nocked), 0.25f, {unless(kIsDrawingArrow)}},
           {kStun, make.Reeling(rest), 0.06f, {whenOver}}}};
  // Runs before the death state is added, so that state gets no way out, neither into a stun nor
  // into another death.
  for (AnimationState& state : rig.states) figures::PutStunAndDeathFirst(state, kDeath);
  rig.states.push_back({kDeath, make.Sinking(rest), 0.1f});
  return std::make_shared<const Rig>(std::move(rig));
}

}  // namespace valley::art::hands
