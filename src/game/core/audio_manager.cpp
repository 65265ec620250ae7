/*
 * Keeps music going: battle tracks while combatEnemies is above zero, ambient ones at zero.
 */
#include "game/core/audio_manager.h"

#include "game/player/player_controller.h"

namespace valley {

void AudioManager::BackGroundMusic() {
  const int enemies = The<PlayerController>().combatEnemies;
  // A negative count leaves the music as it is.
  if (enemies < 0) return;
  const bool battle = enemies > 0;
  // The flag alone won't do: a track plays once, so silence must start another.
  if ((battle ? battlePlaying : ambientPlaying) && backgroundMusicSource->IsPlaying()) return;
  backgroundMusicSource->PlayOnce(GetRandom().Pick(battle ? battleMusic : ambientMusic));
  battlePlaying = battle;
  ambientPlaying = !battle;
}

}  // namespace valley
