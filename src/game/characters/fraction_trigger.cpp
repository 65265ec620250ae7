#include "game/characters/fraction_trigger.h"

#include "engine/physics/collider.h"
#include "game/characters/sides.h"

namespace valley {
namespace {

bool Notices(Tag own, Tag other) {
  const bool hasSide =
      IsWarriorTag(other) || IsVillagerTag(other) || other == tag::kPlayer || other == tag::kSummoned;
  return hasSide && other != own && !(IsVillageSide(own) && IsVillageSide(other));
}

}  // namespace

void FractionTrigger::OnTriggerEnter(Collider& other) {
  const ObjectHandle newcomer = other.Root();
  if (!Notices(Root().GetTag(), newcomer->GetTag()) || !IsAlive(*newcomer)) return;
  if (std::find(objectsInRadius.begin(), objectsInRadius.end(), newcomer) == objectsInRadius.end()) {
    objectsInRadius.push_back(newcomer);
  }
}

void FractionTrigger::OnTriggerExit(Collider& other) {
  std::erase(objectsInRadius, ObjectHandle(other.Root()));
}

void FractionTrigger::OnFrame() {
  std::erase_if(objectsInRadius, [](const ObjectHandle& listed) { return !listed || !IsAlive(*listed); });
}

}  // namespace valley
