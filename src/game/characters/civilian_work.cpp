// The two workers, who go round their spots with half a minute at each.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/trades.h"
#include "game/combat/fighting.h"
#include "game/core/audio_manager.h"
#include "names/clips.h"

namespace valley {
namespace {

constexpr float kSecondsAtASpot = 30;

}  // namespace

// One found at his spot, also after a load, stands as he stood.
void CivilianAI::BeginWork() { Distance(Position(), startPosition) > kAtHome ? RunToWork() : TakeUpWork(); }

void CivilianAI::ArriveAtWork() {
  if (animator->GetBool(trade_->isWorking)) return;
  FaceAsAtHome();
  TakeUpWork();
}

void CivilianAI::TakeUpWork() {
  const size_t spot = trade_->SpotNearest(startPosition);
  const bool works = spot != Trade::kRestingSpot;
  animator->SetBool(clip::kIsRunning, false);
  animator->SetBool(trade_->isWorking, works);
  animator->Play(works ? trade_->work : clip::kIdle);
  selfAudio->PlayLooping(The<AudioManager>().workingSound);
  if (!std::exchange(movesOnSoon_, true)) StartRoutine(&CivilianAI::MoveOn, (spot + 1) % Trade::kSpots);
}

// Also in flight: the worker comes back to the next spot.
Routine CivilianAI::MoveOn(size_t nextSpot) {
  co_await Seconds(kSecondsAtASpot);
  movesOnSoon_ = false;
  startPosition = trade_->spots[nextSpot].position;
  startRotation = {0, trade_->spots[nextSpot].yaw, 0};
  RunToWork();
}

void CivilianAI::RunToWork() {
  animator->SetBool(trade_->isWorking, false);
  selfAgent->speed = kErrandSpeed;
  RunTo(startPosition);
  StartRunningSound(Object());
}

}  // namespace valley
