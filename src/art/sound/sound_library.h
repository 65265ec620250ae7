#pragma once

#include <vector>

#include "engine/audio/sound.h"

namespace valley::art {

// How far into `fallSound` the body meets the ground.
inline constexpr float kBodyThudSeconds = 0.65f;

// Every sound of the game, balanced against the others for sources at full volume.
struct SoundLibrary {
  std::vector<SoundRef> battleMusic, ambientMusic;

  // Loops. A step comes every 0.5, 0.33 and 0.6 seconds.
  SoundRef walkingSound, runningSound, crouchingSound;
  SoundRef workingSound;  // 1.2 seconds, silent until its strike at 0.6
  SoundRef fireCrackle;

  // Blows, heard from the moment they land: one-handed, two-handed and bare-handed, plain and with power.
  SoundRef attackSound, hugeAttackSound;
  SoundRef twoHandHit, twoHandHugeHit;
  SoundRef withoutWeaponHit, withoutWeaponHugeHit;
  SoundRef blockSound, missSound, archerySound;
  SoundRef fireballSound, recoverSound, summonSound;
  SoundRef fallSound;  // the body thud

  // An item that hits something.
  SoundRef metalImpact, woodImpact, glassImpact, softImpact, paperImpact;
};

// Synthesises them all, on all cores; the music is read from content/music. Sounds compare by identity, so a
// scene takes all of its own from one library.
SoundLibrary MakeSounds();

}  // namespace valley::art
