/*
 * Sends squads to the places that PostsOf lists for a regroup. The two battle openings also turn
 * the opposing side hostile, then march the attackers and advance their quest.
 */
#include "game/characters/guard_ai.h"
#include "game/core/game_manager.h"
#include "game/quests/quest_manager.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {

void QuestManager::March(Regroup regroup) {
  for (const SquadPost& post : PostsOf(regroup)) {
    const auto warrior = Find<GuardAI>(post.member);
    // Posts are dealt out by name, so the place of a dead or absent member stays empty.
    if (!warrior || !warrior->IsLiving()) continue;
    warrior->startRotation = {0, post.yaw, 0};
    if (post.leavesPatrol) {
      warrior->SetEnabled(true);
      warrior->MarchTo(post.position);
    } else {
      warrior->RunToPost(post.position);
    }
  }
}

void QuestManager::HeadOfRepublicansSecondQuestStageOne() {
  The<GameManager>().royalistAttackedByPlayer = true;
  const auto spy = Find<GuardAI>(object_name::kStrangeRoyalist);
  // He is the sixth of the republican squad and gets its tag before it attacks.
  if (spy && spy->IsLiving()) spy->Object().SetTag(tag::kRepublican);
  March(Regroup::RepublicansAttack);
  AdvanceQuestStage(headOfRepublicansSecondQuest);
}

void QuestManager::HeadOfRoyalistsSecondQuestStageOne() {
  The<GameManager>().republicanAttackedByPlayer = true;
  March(Regroup::RoyalistsAttack);
  AdvanceQuestStage(headOfRoyalistsSecondQuest);
}

}  // namespace valley
