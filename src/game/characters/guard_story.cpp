// What the story means for the warriors it names.
#include "game/characters/guard_ai.h"
#include "game/core/game_manager.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "game/quests/quest_manager.h"
#include "game/quests/squads.h"
#include "game/quests/story_posts.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

using namespace object_name;

constexpr std::string_view kTwoHandGuard = "TwoHand Guard", kHeadOfBandit = "HeadOfBandit";

constexpr int kPrestigeForHeadOfBandit = 100;

constexpr std::string_view kCryptDead[] = {"UndeadArcher (1)", "UndeadArcher (2)", "UndeadArcher (3)",
                                           "UndeadMelee3 (1)", "UndeadMelee3 (2)", "UndeadMelee3 (3)",
                                           "UndeadMelee3 (4)", "UndeadMelee3 (5)", kCryptMage};

// A robber who has done this is met by the head of the bandits.
void OnHeadOfGuardKilled(Scene& scene) {
  if (scene.The<GameManager>().playerClass != PlayerClass::Robber) return;
  // Set before the bandit is looked for, so the story knows of the death even when he is gone or
  // dead.
  scene.The<DialogueManager>().headOfGuardKilled = true;
  const auto bandit = scene.Find<GuardAI>(kHeadOfBandit);
  if (!bandit || !bandit->IsLiving()) return;
  // RunToPost moves only startPosition, so the facing has to be set here; FaceAsAtHome turns him
  // by it once he stands idle.
  bandit->startRotation = {0, post::kStrangersSpot.yaw, 0};
  bandit->RunToPost(post::kStrangersSpot.position);
}

void OnHeadOfBanditKilled(Scene& scene) {
  // The exchange lets what follows happen only once, however often the death is told.
  if (std::exchange(scene.The<GameManager>().headOfBanditKilled, true)) return;
  // Assigned, not added: whatever the prestige was before, it is 100 afterwards.
  scene.The<PlayerController>().prestige = kPrestigeForHeadOfBandit;
  WriteLineSlots(scene, StoryEvent::BanditsDestroyed);
  if (!scene.The<DialogueManager>().extraWarriorsInArmy) return;
  const auto& quests = scene.The<QuestManager>();
  if (quests.headOfRoyalistsSecondQuest.questCompleted)
    WriteLineSlots(scene, StoryEvent::ArmyHelpedAfterStorm);
  if (quests.headOfRepublicansSecondQuest.questCompleted)
    WriteLineSlots(scene, StoryEvent::ArmyHelpedAfterAssault);
}

// A faction's war, in which its patrols are the first to march.
struct Campaign {
  // A pointer to a member, so that the table can be constexpr while the quest is read from the
  // live QuestManager, as in quests.*campaign->quest.
  Quest QuestManager::*quest;
  Regroup rally, attack, muster, joinAttack;
};
constexpr Campaign kCampaigns[] = {
    {&QuestManager::headOfRepublicansSecondQuest, Regroup::RepublicansRally, Regroup::RepublicansAttack,
     Regroup::RepublicansMuster, Regroup::RepublicansJoinAttack},
    {&QuestManager::headOfRoyalistsSecondQuest, Regroup::RoyalistsRally, Regroup::RoyalistsAttack,
     Regroup::RoyalistsMuster, Regroup::RoyalistsJoinAttack},
};

// The first post with that name wins. An empty result means that this regroup does not place the
// member, which callers must allow for.
std::optional<SquadPost> PostOf(std::string_view member, Regroup regroup) {
  for (const SquadPost& post : PostsOf(regroup)) {
    if (post.member == member) return post;
  }
  return std::nullopt;
}

// None for all but those who patrol a faction's camp.
const Campaign* CampaignOf(std::string_view member) {
  for (const Campaign& campaign : kCampaigns) {
    // Only the rally's posts are searched, so a soldier who appears in a later regroup alone
    // belongs to no campaign here. The pointer returned is into the static table and stays valid.
    const std::optional<SquadPost> post = PostOf(member, campaign.rally);
    if (post && post->leavesPatrol) return &campaign;
  }
  return nullptr;
}

// Where a patrol's soldier has last been sent, if anywhere.
std::optional<Regroup> StandingOrders(const Campaign& campaign, const Quest& war,
                                      const DialogueManager& story) {
  // The latest stage is asked first. With the war won, the extra warriors in the army and both
  // armyStageTwo and knowAboutScroll set, the answer is joinAttack; asking about the scroll first
  // would send him back to the muster. Without those warriors the checks fall through to the war's
  // own stages.
  if (war.questCompleted && story.extraWarriorsInArmy) {
    if (story.armyStageTwo) return campaign.joinAttack;
    if (story.knowAboutScroll) return campaign.muster;
  }
  if (war.IsAt(battle_stage::kRallying)) return campaign.rally;
  if (war.IsAt(battle_stage::kFighting)) return campaign.attack;
  return std::nullopt;
}

}  // namespace

void GuardAI::TellOfDeath() {
  const std::string& name = Object().Name();
  if (name == kHeadOfGuard) OnHeadOfGuardKilled(GetScene());
  if (name == kHeadOfBandit) OnHeadOfBanditKilled(GetScene());
  The<QuestManager>().OnWarriorDied(Object());
  // The count is 1 for a name in the list and 0 for any other, as long as no name is listed twice:
  // UndeadArcher (2) adds 1.
  The<GameManager>().killedDungeon += std::ranges::count(kCryptDead, name);
}

// Neither a tag nor the end of a patrol is saved.
void GuardAI::RecallStory() {
  const auto& quests = The<QuestManager>();
  const std::string& name = Object().Name();
  if (const Campaign* campaign = CampaignOf(name)) {
    const Quest& war = quests.*campaign->quest;
    // Either sign is enough, so that a war already won keeps him off his round as well.
    if (war.entry || war.questCompleted) EndPatrol();
  }
  if (name == kTwoHandGuard && The<DialogueManager>().villageGuardStageOne) EndPatrol();
  // After a load, only the republicans' attack leaves the royalists hostile.
  if (name == kStrangeRoyalist && The<GameManager>().royalistAttackedByPlayer)
    Object().SetTag(tag::kRepublican);
}

void GuardAI::ResumeMarch() {
  const auto& quests = The<QuestManager>();
  const auto& story = The<DialogueManager>();
  const std::string& name = Object().Name();
  // Not while he is alerted, since a run to his post would replace the destination of his chase.
  if (name == kSoloveyBandit && quests.fayeQuest.HasReached(traitor_stage::kFightBandit) && !isAlerted)
    RunToPost(startPosition);
  if (name == kTwoHandGuard && story.villageGuardStageOne) MarchTo(startPosition);
  if (const Campaign* campaign = CampaignOf(name)) {
    const Quest& war = quests.*campaign->quest;
    const std::optional<Regroup> orders = StandingOrders(*campaign, war, story);
    const std::optional<SquadPost> post = orders ? PostOf(name, *orders) : std::nullopt;
    // With orders that hold no post for him, or a war entered but no orders yet, he marches to the
    // startPosition he already has. With neither orders nor an entry he is left as he is.
    if (orders || war.entry) MarchTo(post ? post->position : startPosition);
  }
}

}  // namespace valley
