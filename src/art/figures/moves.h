#pragma once

#include "art/figures/baking.h"
#include "art/figures/bearing.h"

// The stances and clips of a human figure.
namespace valley::art::figures {

Pose AtEase(const Bearing& bearing);
// The fighting stance, in which every blow begins and ends.
Pose OnGuard(const Bearing& bearing);

ClipRef IdleClip(const Bearing& bearing);
ClipRef ReadyClip(const Bearing& bearing);
ClipRef WalkClip(const Bearing& bearing);
ClipRef RunClip(const Bearing& bearing);

// A blow, a shot or a spell, by what is carried.
ClipRef AttackClip(const Bearing& bearing);
ClipRef PowerAttackClip(const Bearing& bearing);
// Rises, lets the rules hold it by its event, and sinks again.
ClipRef BlockClip(const Bearing& bearing);
// Rises and stays up.
ClipRef HeldBlockClip(const Bearing& bearing);
ClipRef PickaxeClip();
ClipRef HammerClip();

ClipRef StunClip(const Bearing& bearing);
ClipRef DeathClip(const Bearing& bearing);
ClipRef LyingClip(const Bearing& bearing);

// The rules go on playing states on the stunned and the dead. The stun must still reach its end, whose event
// gives the figure its wits back, and a body must stay down.
void PutStunAndDeathFirst(AnimationState& state, ClipState dead);

RigRef MakeHumanRig(const Bearing& bearing);

}  // namespace valley::art::figures
