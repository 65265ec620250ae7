/*
 * Copies the warriors of a scene into the parallel columns of GuardData, and puts one row's fight
 * and summon back onto a warrior. Capturing adds an entry for each warrior even where there is
 * nothing to tell, so that one row number fits all columns. A target is kept as a reference and
 * looked up in the scene again on loading. A summon is kept as its type, place, health and count
 * flag, from which a new one is made.
 */
#include "game/characters/guard_data.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/guard_ai.h"
#include "game/characters/inhabitant_rows.h"
#include "game/characters/sides.h"
#include "game/combat/fighting.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"

namespace valley {
namespace {

constexpr std::string_view kArcher = "Archer", kMelee = "Melee";

// Without a summon it still pushes an empty type, zeros and false. A skipped push would shift the
// rows of all later warriors in that column.
void CaptureSummon(Handle<SummonedAI> summon, GuardData& data) {
  data.mageSummonedType.push_back(summon ? NullableText(summon->isArcher ? kArcher : kMelee) : std::nullopt);
  data.mageSummonedPosition.push_back(summon ? summon->Position() : Vec3(0));
  data.mageSummonedRotation.push_back(summon ? summon->Object().Euler() : Vec3(0));
  data.summonedCurrentHP.push_back(summon ? summon->currentHP : 0);
  data.summonedPlusToCount.push_back(summon && summon->plusToCount);
}

}  // namespace

// One that has fallen, or whose mage has, is made anew only while it is counted: the servant of a mage who
// fell with him is not.
Handle<SummonedAI> GuardAI::SavedSummon() const {
  const Handle<SummonedAI> summon = mageSummoned ? mageSummoned->Get<SummonedAI>() : nullptr;
  return summon && (summon->plusToCount || (IsAlive(summon->Object()) && IsLiving())) ? summon : nullptr;
}

GuardData GuardData::Capture(Scene& scene) {
  GuardData data;
  for (const Handle<GuardAI>& warrior : scene.FindAllIncludingInactive<GuardAI>()) {
    warrior->CaptureRow(data);
    data.isAlerted.push_back(warrior->isAlerted);
    data.startCancelCoroutine.push_back(warrior->startCancelCoroutine);
    data.objectToAttackID.push_back(SavedReference(warrior->objectToAttack));
    CaptureSummon(warrior->SavedSummon(), data);
  }
  return data;
}

void GuardAI::RecallFight(const GuardData& data, size_t row) {
  objectToAttack = FindSaved(GetScene(), data.objectToAttackID[row]);
  isAlerted = data.isAlerted[row];
  startCancelCoroutine = data.startCancelCoroutine[row];
}

void GuardAI::LoadGuardData(const GuardData& data, size_t row) {
  RecallFight(data, row);
  // The row may bring startCancelCoroutine back as true, and JoinFight then starts no check of its
  // own, so the restored alert relies on this one to end.
  StartRoutine(&GuardAI::CancelAlert);

  if (selfPatrol && data.objectToAttackID[row]) {
    selfAgent->speed = GameManager::stableLightRunningSpeed;
    selfPatrol->Suspend();
  }
  // One without a patrol whose saved destination is further off than kUnderWay was still on its
  // way, and runs on.
  if (selfPatrol || glm::distance(Flat(Position()), Flat(data.destination[row])) <= kUnderWay) return;
  RunTo(data.destination[row]);
  StartRunningSound(Object());
  if (weapon_) weapon_->SetEnabled(true);
}

void GuardAI::LoadSummon(const GuardData& data, size_t row) {
  const NullableText& type = data.mageSummonedType[row];
  // The mage's own health must be in place before this, because IsLiving decides here. A dead mage
  // gets a servant back only if the row says it was counted.
  if ((type != kArcher && type != kMelee) || (!IsLiving() && !data.summonedPlusToCount[row])) return;
  SummonedAI& summon = Summon(type == kArcher, data.mageSummonedPosition[row]);
  summon.Object().SetEuler(data.mageSummonedRotation[row]);
  summon.loadedHp = data.summonedCurrentHP[row];
  summon.plusToCount = data.summonedPlusToCount[row];
}

}  // namespace valley
