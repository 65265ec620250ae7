/*
 * Writes the villagers of a scene into parallel columns and reads a row back into a villager's
 * brain. Capture takes in the inactive ones too and pushes one value per villager into each column
 * it fills, so that an index means the same villager throughout. On loading, the fright is
 * recalled before anything else, because the restored hasBeenAttacked decides whether the calming
 * routine starts again.
 */
#include "game/characters/civilian_data.h"

#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/inhabitant_rows.h"
#include "game/combat/fighting.h"

namespace valley {

CivilianData CivilianData::Capture(Scene& scene) {
  CivilianData data;
  for (const Handle<CivilianAI>& villager : scene.FindAllIncludingInactive<CivilianAI>()) {
    villager->CaptureRow(data);
    data.attackerID.push_back(SavedReference(villager->attacker));
    data.guardToRunID.push_back(SavedReference(villager->guardToRun));
    data.hasBeenAttacked.push_back(villager->hasBeenAttacked);
    data.guardFound.push_back(villager->guardFound);
    data.foundWay.push_back(villager->foundWay);
  }
  return data;
}

void CivilianAI::RecallFright(const CivilianData& data, size_t row) {
  attacker = FindSaved(GetScene(), data.attackerID[row]);
  hasBeenAttacked = data.hasBeenAttacked[row];
  guardFound = data.guardFound[row];
  foundWay = data.foundWay[row];
  const ObjectHandle guard = FindSaved(GetScene(), data.guardToRunID[row]);
  // The reference is taken only if it leads to a warrior, since FindGuard uses the GuardAI of
  // guardToRun without testing for it.
  if (guard && guard->Get<GuardAI>()) guardToRun = guard;
}

void CivilianAI::LoadCivilianData(const CivilianData& data, size_t row) {
  RecallFright(data, row);
  if (hasBeenAttacked) StartRoutine(&CivilianAI::RunRegimeCancel);
  if (selfPatrol) return;

  // One who has calmed down may be half way home.
  const bool wasGoingElsewhere = glm::distance(Flat(startPosition), Flat(data.destination[row])) > kUnderWay;
  // One who was bound for no other place and stands within 1 of his post needs no errand, so he is
  // not set running.
  if (!wasGoingElsewhere && Distance(Position(), startPosition) <= kAtHome) return;
  RunTo(wasGoingElsewhere ? data.destination[row] : startPosition);
  StartRunningSound(Object());
}

}  // namespace valley
