/*
 * Holds the hand positions behind each way of fighting as plain data. StanceOf picks a base stance
 * by what is wielded and, where the left hand is free, lays the shield's poses over it. Some
 * stances start as a copy of another and replace only what differs, so a change to Fists also
 * reaches Spell and Bow, and one to OneHand reaches Dagger. Both hands are written as right hands,
 * with x outward, and the left is mirrored when the pose is solved.
 */
#include "art/hands/stances.h"

namespace valley::art::hands {
namespace {

// The numbers are position, aim in degrees, how open the hand is, and flare. What is left out is
// 0: a gripping hand with its elbow down.
const Hand kFistReady{{0.22f, -0.17f, 0.47f}, {-26, 22, 72}, kClenched};
const Hand kFistDrawnIn{{0.27f, -0.25f, 0.4f}, {-25, 0, 45}, kClenched};
const Hand kAtEase{{0.28f, -0.215f, 0.48f}, {-14, 18, 68}, 0.55f};
const Hand kOutOfSight{{0.36f, -0.42f, 0.36f}, {0, 0, 40}, 0.5f};
const Hand kForearmUp{{0.13f, -0.06f, 0.42f}, {-62, -15, 14}, kClenched};

Stance Fists() {
  const Hand guard{{0.2f, -0.16f, 0.47f}, {-28, 20, 66}, kClenched};
  // The same Hand on both sides gives a symmetrical guard, as the left one is mirrored.
  return {.rest = {kFistReady, kFistReady},
          .block = {kForearmUp, kForearmUp},
          .plain = {0.6f,
                    {{{0.3f, -0.19f, 0.34f}, {-22, 0, 45}, kClenched}, guard},
                    {{{0.05f, -0.07f, 0.72f}, {-12, 10, 78}, kClenched, 0.3f}, kFistDrawnIn},
                    {{{0.02f, -0.085f, 0.74f}, {-14, 5, 85}, kClenched, 0.3f}, kFistDrawnIn}},
          .power = {1.1f,
                    {{{0.44f, -0.12f, 0.36f}, {5, 10, 55}, kClenched, 0.6f}, guard},
                    {{{0.03f, -0.04f, 0.66f}, {-40, 10, 82}, kClenched, 0.8f}, kOutOfSight},
                    {{{-0.2f, -0.12f, 0.54f}, {-65, 5, 88}, kClenched, 0.7f}, kOutOfSight}}};
}

// A cut from the right shoulder across the picture, and a chop from overhead.
Stance OneHand() {
  // In the cut the weapon's lean goes from -34 through 36 to 90 while the hand crosses from x =
  // 0.37 to -0.16. In the chop the tip swings from 40 degrees back to 78 forward as the hand
  // drops.
  return {.rest = {{{0.3f, -0.225f, 0.54f}, {28, -26, -10}}, kAtEase},
          .block = {{{0.25f, -0.12f, 0.52f}, {4, 42, 74}}, kFistDrawnIn},
          .plain = {0.68f,
                    {{{0.37f, -0.06f, 0.53f}, {-6, -10, -34}, 0, 0.2f}, kFistReady},
                    {{{0.14f, -0.15f, 0.6f}, {42, -55, 36}}, kOutOfSight},
                    {{{-0.16f, -0.25f, 0.54f}, {24, -50, 90}}, kOutOfSight}},
          .power = {
              1.15f,
              {{{0.34f, 0.1f, 0.5f}, {-40, -10, -8}, 0, 0.3f}, {{0.2f, -0.14f, 0.55f}, {-10, 25, 65}, 0.8f}},
              {{{0.07f, -0.15f, 0.64f}, {52, -25, 14}}, kOutOfSight},
              {{{-0.06f, -0.4f, 0.56f}, {78, -25, 35}}, kOutOfSight}}};
}

// Too short for the chop: its power blow is a lunge.
Stance Dagger() {
  Stance stance = OneHand();
  stance.rest.right = {{0.26f, -0.2f, 0.48f}, {26, -28, 6}};
  // Nearer the middle than the 0.25 that OneHand has.
  stance.block.right.at.x = 0.14f;
  stance.plain.seconds = 0.6f;
  // The new stroke is built in full before it is assigned, so the left hand read here is still the
  // one from the chop's wind-up. The tip stays about 50 degrees forward while the hand goes from z
  // = 0.36 to 0.69.
  stance.power = {1.1f,
                  {{{0.35f, -0.16f, 0.36f}, {48, -10, 25}}, stance.power.windUp.left},
                  {{{0.14f, -0.12f, 0.62f}, {52, -35, 48}}, kOutOfSight},
                  {{{0.1f, -0.12f, 0.69f}, {54, -35, 58}}, kOutOfSight}};
  return stance;
}

Stance TwoHand() {
  // The left hand is left at its defaults because Solve works it out from the right one.
  const auto both = [](Vec3 at, Vec3 aim) { return Pose{.right = {at, aim}}; };
  return {
      .rest = both({0.27f, -0.22f, 0.62f}, {28, -22, -18}),
      .block = both({0.2f, -0.15f, 0.56f}, {8, 35, 68}),
      .plain = {0.8f, both({0.38f, -0.1f, 0.57f}, {-6, -10, -36}),
                both({0.14f, -0.17f, 0.62f}, {46, -50, 34}), both({-0.28f, -0.27f, 0.55f}, {32, -50, 84})},
      .power = {1.3f, both({0.36f, 0.07f, 0.56f}, {-36, -15, -14}),
                both({0.04f, -0.15f, 0.66f}, {52, -20, 8}), both({-0.04f, -0.42f, 0.6f}, {76, -20, 20})}};
}

// The spell rests on the palm, is gathered in and thrust out.
Stance Spell() {
  Stance stance = Fists();
  // A lean of -70 rolls the hand outward, which turns the palm up under the spell.
  stance.rest = {{{0.26f, -0.2f, 0.5f}, {-22, -4, -70}, 0.72f}, kAtEase};
  // The block keeps the raised forearms of Fists but opens the hands.
  stance.block.right.open = stance.block.left.open = 0.8f;
  // Both strokes are the same here. The right hand goes from 0.45 open while gathering to fully
  // flat in the thrust.
  stance.plain = stance.power = {0.75f,
                                 {{{0.3f, -0.13f, 0.4f}, {-35, -5, -15}, 0.45f}, kFistReady},
                                 {{{0.11f, -0.1f, 0.62f}, {-12, 58, 80}, 1}, kFistDrawnIn},
                                 {{{0.1f, -0.11f, 0.66f}, {-12, 50, 84}, 1}, kFistDrawnIn}};
  return stance;
}

// With a bow in the left hand the right can still punch.
Stance Bow() {
  Stance stance = Fists();
  stance.rest = {kAtEase, {{0.29f, -0.21f, 0.58f}, {18, -32, -10}}};
  stance.block = {kFistDrawnIn, {{0.06f, -0.13f, 0.54f}, {-5, 22, 72}}};
  // Fists moves the left hand during its strokes, so it is pinned to the bow's resting place in
  // all three poses. The rest pose has to be set before this.
  for (Stroke* stroke : {&stance.plain, &stance.power}) {
    stroke->windUp.left = stroke->hit.left = stroke->followThrough.left = stance.rest.left;
  }
  return stance;
}

// Replaces the left hand in all poses and the block as a whole, and leaves the right hand's
// strokes as they were.
void TakeShield(Stance& stance) {
  const Hand carried{{0.47f, -0.37f, 0.6f}, {10, 14, -6}}, swungAside{{0.54f, -0.43f, 0.54f}, {10, 42, 4}};
  stance.block = {stance.rest.right, {{0.12f, -0.25f, 0.52f}, {-6, -8, 14}, 0, 0.2f}};
  // The weapon is drawn aside and back behind the shield: for OneHand from {0.3, -0.225, 0.54} to
  // {0.36, -0.245, 0.51}.
  stance.block.right.at += Vec3(0.06f, -0.02f, -0.03f);
  stance.rest.left = carried;
  for (Stroke* stroke : {&stance.plain, &stance.power}) {
    stroke->windUp.left = {carried.at + Vec3(-0.05f, 0.03f, 0.02f), carried.aim};
    stroke->hit.left = stroke->followThrough.left = swungAside;
  }
}

Stance Unshielded(Wielding wielding) {
  // With no default label a compiler can warn when a new Wielding isn't handled; a value outside
  // the enum falls through to Fists.
  switch (wielding) {
    case Wielding::Fists: break;
    case Wielding::Dagger: return Dagger();
    case Wielding::OneHand: return OneHand();
    case Wielding::TwoHand: return TwoHand();
    case Wielding::Bow: return Bow();
    case Wielding::Spell: return Spell();
  }
  return Fists();
}

}  // namespace

bool LeavesHandForShield(Wielding wielding) {
  return wielding != Wielding::TwoHand && wielding != Wielding::Bow;
}

Stance StanceOf(Wielding wielding, bool shield) {
  Stance stance = Unshielded(wielding);
  // A shield asked for along with a bow or a two-handed weapon is ignored, and the plain stance
  // comes back.
  if (shield && LeavesHandForShield(wielding)) TakeShield(stance);
  return stance;
}

Archery ArcheryPoses() {
  // While nocked is 1 the hand's place comes from the string, so this position counts only as the
  // hand goes to the string or leaves it.
  const Hand hooked{{0.3f, -0.16f, 0.26f}, {-5, -5, 20}, 0.2f, 0.3f};
  const Hand aiming{{-0.06f, -0.125f, 0.82f}, {-3, 16, 22}};
  // The two numbers after the hands are nocked and drawn. On loosing, drawn falls from 1 to 0,
  // while nocked stops at 0.25, the least that still keeps the arrow on the string in ArrowPlace.
  return {.nocked = {hooked, {{0.02f, -0.2f, 0.68f}, {0, 30, 36}}, 1},
          .drawn = {hooked, aiming, 1, 1},
          .loosed = {{hooked.at, hooked.aim, 0.8f, 0.3f}, aiming, 0.25f, 0}};
}

}  // namespace valley::art::hands
