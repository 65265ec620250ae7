#include "art/hands/stances.h"

namespace valley::art::hands {
namespace {

const Hand kFistReady{{0.23f, -0.2f, 0.46f}, {-28, -12, 32}};
const Hand kFistDrawnIn{{0.27f, -0.25f, 0.4f}, {-25, -10, 25}};
const Hand kAtEase{{0.27f, -0.235f, 0.47f}, {-15, 0, 48}, 0.5f};
const Hand kOutOfSight{{0.36f, -0.42f, 0.36f}, {0, 0, 40}, 0.5f};
const Hand kForearmUp{{0.13f, -0.06f, 0.42f}, {-68, -25, 12}};

Stance Fists() {
  const Hand guard{{0.2f, -0.16f, 0.47f}, {-35, -12, 30}};
  return {.rest = {kFistReady, kFistReady},
          .block = {kForearmUp, kForearmUp},
          .plain = {0.6f,
                    {{{0.3f, -0.19f, 0.34f}, {-22, -10, 30}}, guard},
                    {{{0.05f, -0.07f, 0.72f}, {-12, 10, 78}, 0, 0.3f}, kFistDrawnIn},
                    {{{0.02f, -0.085f, 0.74f}, {-14, 5, 85}, 0, 0.3f}, kFistDrawnIn}},
          .power = {1.1f,
                    {{{0.44f, -0.12f, 0.36f}, {5, 10, 55}, 0, 0.6f}, guard},
                    {{{0.03f, -0.04f, 0.66f}, {-40, 10, 82}, 0, 0.8f}, kOutOfSight},
                    {{{-0.2f, -0.12f, 0.54f}, {-65, 5, 88}, 0, 0.7f}, kOutOfSight}}};
}

// A cut from the right shoulder across the picture, and a chop from overhead.
Stance OneHand() {
  return {.rest = {{{0.29f, -0.215f, 0.52f}, {20, -38, -7}}, kAtEase},
          .block = {{{0.24f, -0.1f, 0.5f}, {8, 5, 72}, 0, 0.2f}, kFistDrawnIn},
          .plain = {0.68f,
                    {{{0.39f, -0.03f, 0.47f}, {-18, -10, -38}, 0, 0.2f}, kFistReady},
                    {{{0.1f, -0.15f, 0.62f}, {52, -55, 24}}, kOutOfSight},
                    {{{-0.24f, -0.29f, 0.52f}, {30, -60, 92}, 0, 0.2f}, kOutOfSight}},
          .power = {1.15f,
                    {{{0.3f, 0.14f, 0.44f}, {-58, -10, -14}, 0, 0.3f}, {{0.2f, -0.14f, 0.55f}, {-10, 25, 65}, 0.8f}},
                    {{{0.07f, -0.15f, 0.64f}, {52, -25, 14}}, kOutOfSight},
                    {{{-0.06f, -0.4f, 0.56f}, {78, -25, 35}}, kOutOfSight}}};
}

// Too short for the chop: its power blow is a lunge.
Stance Dagger() {
  Stance stance = OneHand();
  stance.rest.right = {{0.26f, -0.2f, 0.48f}, {24, -38, 8}};
  stance.block.right.at.x = 0.14f;
  stance.plain.seconds = 0.6f;
  stance.power = {1.1f,
                  {{{0.35f, -0.16f, 0.36f}, {48, -10, 25}}, stance.power.windUp.left},
                  {{{0.07f, -0.09f, 0.7f}, {62, 0, 55}, 0, 0.4f}, kOutOfSight},
                  {{{0.03f, -0.1f, 0.76f}, {62, 0, 75}, 0, 0.4f}, kOutOfSight}};
  return stance;
}

Stance TwoHand() {
  const auto both = [](Vec3 at, Vec3 aim) { return Pose{.right = {at, aim}}; };
  return {.rest = both({0.25f, -0.17f, 0.56f}, {18, -35, -15}),
          .block = both({0.2f, -0.12f, 0.54f}, {8, -20, 66}),
          .plain = {0.8f, both({0.38f, -0.05f, 0.5f}, {-16, -10, -42}), both({0.08f, -0.15f, 0.64f}, {54, -50, 20}),
                    both({-0.28f, -0.27f, 0.55f}, {32, -50, 84})},
          .power = {1.3f, both({0.2f, 0.2f, 0.42f}, {-56, -15, -16}), both({0.04f, -0.15f, 0.66f}, {52, -20, 8}),
                    both({-0.04f, -0.42f, 0.6f}, {76, -20, 20})}};
}

// The spell rests on the palm, is gathered in and thrust out.
Stance Spell() {
  Stance stance = Fists();
  stance.rest = {{{0.25f, -0.21f, 0.48f}, {-18, -14, -72}, 0.72f}, kAtEase};
  stance.block.right.open = stance.block.left.open = 0.8f;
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
  stance.block = {kFistDrawnIn, {{0.04f, -0.11f, 0.56f}, {-5, -15, 68}, 0, 0.3f}};
  for (Stroke* stroke : {&stance.plain, &stance.power}) {
    stroke->windUp.left = stroke->hit.left = stroke->followThrough.left = stance.rest.left;
  }
  return stance;
}

void TakeShield(Stance& stance) {
  const Hand carried{{0.38f, -0.3f, 0.54f}, {6, 24, 8}}, swungAside{{0.47f, -0.36f, 0.48f}, {10, 42, 4}};
  stance.block = {stance.rest.right, {{0.12f, -0.2f, 0.5f}, {-10, -8, 18}, 0, 0.2f}};
  stance.block.right.at += Vec3(0.06f, -0.02f, -0.03f);
  stance.rest.left = carried;
  for (Stroke* stroke : {&stance.plain, &stance.power}) {
    stroke->windUp.left = {carried.at + Vec3(-0.05f, 0.03f, 0.02f), carried.aim};
    stroke->hit.left = stroke->followThrough.left = swungAside;
  }
}

Stance Unshielded(Wielding wielding) {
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

bool LeavesHandForShield(Wielding wielding) { return wielding != Wielding::TwoHand && wielding != Wielding::Bow; }

Stance StanceOf(Wielding wielding, bool shield) {
  Stance stance = Unshielded(wielding);
  if (shield && LeavesHandForShield(wielding)) TakeShield(stance);
  return stance;
}

Archery ArcheryPoses() {
  const Hand hooked{{0.3f, -0.16f, 0.26f}, {-5, -15, 10}, 0.3f, 0.3f};
  const Hand aiming{{-0.035f, -0.125f, 0.76f}, {-3, 13, 22}};
  return {.nocked = {hooked, {{0.04f, -0.2f, 0.64f}, {2, 14, 42}}, 1},
          .drawn = {hooked, aiming, 1, 1},
          .loosed = {{hooked.at, hooked.aim, 0.8f, 0.3f}, aiming, 0.25f, 0}};
}

}  // namespace valley::art::hands
