// What moves the quests on, other than the traitor's.
#include "game/core/labels.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/inventory.h"
#include "game/items/item.h"
#include "game/quests/quest_manager.h"
#include "game/quests/story_posts.h"
#include "names/items.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace object_name;

}  // namespace

void QuestManager::MainQuestStageOne() {
  Show({finishDialog});
  AdvanceQuestStage(mainQuest, main_stage::kScrollTaken);
}

void QuestManager::HeadOfRepublicansQuestStageOne() {
  if (!headOfRepublicansQuest.IsAt(orders_stage::kTaken)) return;
  AdvanceQuestStage(headOfRepublicansQuest);
  ShowAll(royalistPatrol);
}

void QuestManager::SpecialQuestStageOne() {
  Show({artelitStone});
  AdvanceQuestStage(paladinSpecialQuest, shrine_stage::kUndeadDestroyed);
}

void QuestManager::SpecialQuestStageTwo() {
  Hide({artelitStone});
  MakeRoomForAnItem(GetScene(), ItemData::kMostRows, Room::FromAnything);
  GetScene().Instantiate(The<Inventory>().Template(item_key::kArtelitSword).Object(), post::kAltar,
                         post::kSwordOnAltar);
  AdvanceQuestStage(paladinSpecialQuest, shrine_stage::kStoneHeard);
}

void QuestManager::GuideThroughCrypt(bool inside) {
  if (librarianSpecialQuest.entry) PointAt(librarianSpecialQuest, CryptTarget(inside));
}

// The book is inside and the librarian outside; from the other side, the target is the door.
Handle<QuestMarker> QuestManager::CryptTarget(bool inside) const {
  const bool hasBook = librarianSpecialQuest.HasReached(crypt_stage::kBookFound);
  if (inside == hasBook) return TargetOf(librarianSpecialQuest);
  return Find<QuestMarker>(hasBook ? kLibrarian : kCryptMage);
}

void QuestManager::OnItemGained(std::string_view itemName, bool fromPerson, bool isUsualWay) {
  using namespace item_key;
  if (fromPerson) {
    if (itemName == kRoyalistsOrders &&
        headOfRepublicansQuest.IsBetween(orders_stage::kTaken, orders_stage::kPatrolSearched))
      HeadOfRepublicansQuestStageFour();
    if (itemName == kRepublicansOrders && headOfRoyalistsQuest.IsAt(spy_stage::kTaken))
      HeadOfRoyalistsQuestStageOne();
    if (itemName == kOldBook && librarianSpecialQuest.IsAt(crypt_stage::kTaken))
      LibrarianSpecialQuestStageOne();
    if (itemName == kDragonScroll) MainQuestStageOne();
  }
  // The hunters' mushroom is found by the usual ways of taking, not by one picked out of a loot window or a
  // pocket.
  if (isUsualWay && itemName == kArtelisMushroom && headOfHuntersQuest.IsAt(mushroom_stage::kTaken))
    HeadOfHuntersStageOne();
}

void QuestManager::OnBodySearched(const SceneObject& body) {
  if (body.Name() == kPatrolRoyalist2 && headOfRepublicansQuest.IsAt(orders_stage::kPatrolKilled))
    HeadOfRepublicansQuestStageThree();
}

}  // namespace valley
