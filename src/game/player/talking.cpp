// Whom the action button talks to, and what it reads.
#include "game/characters/sides.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/speaker_names.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace object_name;

// The pool of a warrior whose side will talk to the player.
std::optional<std::string_view> PoolOf(Tag side, const GameManager& game) {
  // Each of the first three sides falls silent once the player has attacked it, and bandits talk
  // only to a robber. Any other tag has no pool.
  if (side == tag::kVillageGuard && !game.villageAttackedByPlayer) return kGuardDialogs;
  if (side == tag::kRepublican && !game.republicanAttackedByPlayer) return kRepublicanDialogs;
  if (side == tag::kRoyalist && !game.royalistAttackedByPlayer) return kRoyalistDialogs;
  if (side == tag::kBandit && game.playerClass == PlayerClass::Robber) return kBanditDialogs;
  return std::nullopt;
}

// The object whose lines are heard: the target itself, the pool of its crowd, or none.
ObjectHandle SpeakerFor(SceneObject& target) {
  const Scene& scene = target.GetScene();
  const auto& game = scene.The<GameManager>();
  const Tag side = target.GetTag();
  // These answer before the test for life, so they can be read or heard whatever it would say.
  if (side == tag::kNeutral || side == tag::kBook) return target;
  if (!IsAlive(target)) return nullptr;

  if (IsVillagerTag(side)) {
    if (game.villageAttackedByPlayer) return nullptr;
    // Civilians and the two named merchants have lines of their own; other villagers share one
    // pool.
    const bool isMerchant = target.Name() == kVillageMerchant || target.Name() == kBanditMerchant;
    return side == tag::kCivilian || isMerchant ? ObjectHandle(target) : scene.Find(kSimplePeopleDialogs);
  }
  // Comes before the pools, so a traitor never answers with the common lines of his side.
  if (IsTraitor(target)) {
    const bool isCornered = scene.The<QuestManager>().fayeQuest.IsAt(traitor_stage::kJudge);
    return isCornered && !game.villageAttackedByPlayer ? ObjectHandle(target) : nullptr;
  }
  const std::optional<std::string_view> pool = PoolOf(side, game);
  // A summoned ally stays silent even when the tag of his side has a pool.
  if (!pool || target.Get<SummonedAI>()) return nullptr;
  // Lines of the warrior's own win over the pool.
  return target.Get<Dialogue>() ? ObjectHandle(target) : scene.Find(*pool);
}

}  // namespace

void PlayerController::StartDialogue() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Talk);
  if (isCrouched || !hit || IsStunned() || IsDead()) return;
  // The ray may strike a part of a character, so the root is asked, whose tag and name decide who
  // speaks.
  const ObjectHandle other = SpeakerFor(hit->collider->Root());
  // Covers both a target that will not talk and one that has no lines.
  if (!other || !other->Get<Dialogue>()) return;
  TalkTo(*other);

  const std::string& title = other->Get<Dialogue>()->personName;
  // The quest moves on by the title of what was opened, so these titles must match the speaker
  // names exactly.
  if (title == speaker::kBensDiary) The<QuestManager>().FayeQuestStageTwo();
  if (title == speaker::kStrangeBook) The<QuestManager>().FayeQuestStageThree();
}

void PlayerController::TalkTo(SceneObject& speaker) {
  The<DialogueManager>().SetDialoguer(speaker);
  StandStill();
  // Attacks and blocking read this flag and refuse while it is set.
  dialogueIsActive = true;
}

}  // namespace valley
