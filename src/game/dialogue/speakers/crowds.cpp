// Those who have one line to say, and no questions to answer.
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

struct Crowd {
  Tag personTag;
  std::string_view pool;
  // The flag that silences this crowd, or null for one that is never silenced, such as the
  // bandits. Villagers and guards share a flag, so they fall silent together.
  bool GameManager::*silencedBy;
};

constexpr Crowd kCrowds[] = {
    {tag::kSimplePeople, object_name::kSimplePeopleDialogs, &GameManager::villageAttackedByPlayer},
    {tag::kVillageGuard, object_name::kGuardDialogs, &GameManager::villageAttackedByPlayer},
    {tag::kRepublican, object_name::kRepublicanDialogs, &GameManager::republicanAttackedByPlayer},
    {tag::kRoyalist, object_name::kRoyalistDialogs, &GameManager::royalistAttackedByPlayer},
    {tag::kBandit, object_name::kBanditDialogs, nullptr},
};

}  // namespace

void DialogueManager::GreetCrowd() {
  const auto* crowd = std::ranges::find(kCrowds, dialogue->personTag, &Crowd::personTag);
  // The end check must come first, before crowd is dereferenced. Returning here leaves even the
  // goodbye unoffered.
  if (crowd == std::end(kCrowds) || (crowd->silencedBy && Game().*crowd->silencedBy)) return;
  // Lines come from the shared pool, not from the person addressed, so one write to the pool
  // reaches the whole crowd.
  SayAnyOf(Find<Dialogue>(crowd->pool)->sentences);
  Offer(Slot::Leave, kBye);
}

void DialogueManager::GreetHunter() {
  SayAnyOf(dialogue->sentences);
  Offer(Slot::Leave, kBye);
}

}  // namespace valley
