#pragma once

#include "engine/physics/collider.h"

// Who takes notice when someone is hurt. None of this ever reaches the dead.
namespace valley {

// What the hurt was done with. A failed theft counts as a blow.
enum class Means { Blow, Arrow, Fireball };

inline constexpr float kWitnessRadius = 10, kViewAngle = 75;

// The witness test, at any distance: the victim is in front, and the first thing that the witness's eyes
// meet.
bool Witnesses(const SceneObject& witness, const SceneObject& victim);

// The player has struck someone: those of his side who are near turn on the player. Of a killing, only those
// who saw it learn.
void RaiseWitnesses(const Collider& struck, Means means);
// Someone else's missile has struck: the victim's side around it turns on the shooter.
void RaiseSide(const Collider& struck, Means means, const SceneObject& missile, SceneObject& shooter);

// Makes the side with this tag hostile to the player, if it was not so from the start.
void Provoke(Scene& scene, Tag side);
// The same for the side of someone whom the player has hurt, unless the story excuses it.
void ProvokeSideOf(const SceneObject& victim);
// The royalists whom quests ask the player to kill: the patrol, and the strange one.
bool IsQuestRoyalist(const SceneObject& character);
// Such a royalist, whom the player may attack now without any alarm.
bool IsFairGame(const SceneObject& character);

}  // namespace valley
