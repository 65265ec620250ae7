// How a figure passes from one clip to the next when the rules only set its bools.
#include "art/figures/moves.h"
#include "names/clips.h"

namespace valley::art::figures {
namespace {

using namespace clip;

// States that no rule asks for by name.
constexpr ClipState kReady{"Ready"};
constexpr ClipState kFlee{"Flee"};

constexpr float kSlowFade = 0.25f, kQuickFade = 0.1f;

Transition When(ClipBool name, ClipState to) { return {to, {{name, true}}}; }
Transition Unless(ClipBool name, ClipState to) { return {to, {{name, false}}}; }
Transition Afterwards(ClipState to) { return {.to = to, .atEnd = true}; }

std::vector<AnimationState> VillagerStates(const Bearing& bearing) {
  const ClipRef run = RunClip(bearing);
  std::vector<AnimationState> states{
      {kIdle, IdleClip(bearing), kSlowFade, {When(kIsRunning, kRun)}},
      {kRun, run, kSlowFade, {Unless(kIsRunning, kIdle)}},
      // A stun clears "IsRunning", and nothing sets it again for a villager who is already in flight.
      {kStun, StunClip(bearing), kQuickFade, {Afterwards(kFlee)}},
      {kFlee, run, kSlowFade}};
  if (bearing.carry == Carry::Pickaxe)
    states.push_back({kPickaxe, PickaxeClip(), kSlowFade, {Unless(kIsPickaxing, kIdle)}});
  if (bearing.carry == Carry::Hammer)
    states.push_back({kHammer, HammerClip(), kSlowFade, {Unless(kIsHammering, kIdle)}});
  return states;
}

std::vector<AnimationState> FighterStates(const Bearing& bearing) {
  return {{kIdle, IdleClip(bearing), kSlowFade, {When(kIsRunning, kRun), When(kIsAttacking, kAttack)}},
          // A chasing warrior has "IsAttacking" set well before it is in reach, so only halting ends the run.
          {kRun, RunClip(bearing), kSlowFade, {Unless(kIsRunning, kReady)}},
          {kReady,
           ReadyClip(bearing),
           kSlowFade,
           {When(kIsRunning, kRun), When(kIsAttacking, kAttack), Afterwards(kIdle)}},
          {kAttack, AttackClip(bearing), kSlowFade, {Afterwards(kReady)}},
          {kStun, StunClip(bearing), kQuickFade, {Afterwards(kReady)}}};
}

std::vector<AnimationState> MeleeStates(const Bearing& bearing) {
  return {{kHugeAttack, PowerAttackClip(bearing), kSlowFade, {Afterwards(kReady)}},
          {kBlock, BlockClip(bearing), kQuickFade, {Unless(kIsBlocking, kReady), Afterwards(kReady)}},
          {kSummonedBlock, HeldBlockClip(bearing), kQuickFade, {Unless(kIsBlocking, kReady)}}};
}

}  // namespace

void PutStunAndDeathFirst(AnimationState& state, ClipState dead) {
  if (state.name != kStun) state.transitions.insert(state.transitions.begin(), When(kIsStunned, kStun));
  state.transitions.insert(state.transitions.begin(), When(kIsDead, dead));
}

RigRef MakeHumanRig(const Bearing& bearing) {
  Rig rig{HumanSkeleton(), bearing.Fights() ? FighterStates(bearing) : VillagerStates(bearing)};
  if (bearing.Fights() && !bearing.Ranged()) {
    for (AnimationState& state : MeleeStates(bearing)) rig.states.push_back(std::move(state));
  }
  rig.states.push_back({kWalk, WalkClip(bearing), kSlowFade, {Unless(kIsWalking, kIdle)}});
  for (AnimationState& state : rig.states) PutStunAndDeathFirst(state, kDead);
  rig.states.push_back({kDeath, DeathClip(bearing), kQuickFade});
  rig.states.push_back({kDead, LyingClip(bearing), 0});
  return std::make_shared<const Rig>(std::move(rig));
}

}  // namespace valley::art::figures
