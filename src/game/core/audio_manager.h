#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/script.h"

namespace valley {

// The sounds that everyone shares, and the music.
class AudioManager final : public Script {
 public:
  std::vector<SoundRef> battleMusic, ambientMusic;
  Handle<AudioSource> backgroundMusicSource;
  SoundRef walkingSound, runningSound, crouchingSound, workingSound;
  SoundRef attackSound, hugeAttackSound, twoHandHit, twoHandHugeHit, withoutWeaponHit, withoutWeaponHugeHit;
  SoundRef blockSound, missSound, archerySound, fireballSound, recoverSound, summonSound, fallSound;
  bool ambientPlaying = false, battlePlaying = false;

  void OnFrame() override { BackGroundMusic(); }
  // Battle music while anyone fights the player.
  void BackGroundMusic();
};

}  // namespace valley
