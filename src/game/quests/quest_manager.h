#pragma once

#include <array>
#include <string_view>

#include "engine/scene/script.h"
#include "game/quests/quest.h"
#include "game/quests/quest_table.h"
#include "game/quests/squads.h"

namespace valley {

class Compass;
struct QuestsData;

// The twelve quests, their journal, and what they set going in the valley.
class QuestManager final : public Script {
 public:
  Quest mainQuest, fayeQuest, headOfGuardQuest, librarianSurveyQuest, headOfVillageQuest, headOfHuntersQuest;
  Quest headOfRepublicansQuest, headOfRepublicansSecondQuest, headOfRoyalistsQuest,
      headOfRoyalistsSecondQuest;
  Quest paladinSpecialQuest, librarianSpecialQuest;

  // The traitor's fate.
  bool soloveyKilled = false, soloveyArrested = false, soloveyRunnedAway = false;
  bool soloveyBanditKilled = false;
  // All but the first go one past the size of their group once a quest has taken note.
  int killedBanditsHeadOfGuardQuest = 0, killedRoyalistPatrol = 0, killedRoyalists = 0, killedRepublicans = 0,
      killedWarriors = 0;
  bool hasActivaQuest = false;  // one is tracked

  ObjectHandle sideQuestPrefab;   // the template of an entry
  ObjectHandle containerForList;  // the journal's entries
  ObjectHandle questInfo;         // the details of one of them
  Handle<Compass> compass;

  // Out of the world until the story shows them.
  ObjectHandle bensDiary, strangeBook, bob, solovey, soloveyBandit, specialMushroom, artelitStone,
      finishDialog;
  std::array<ObjectHandle, 2> royalistPatrol;
  std::array<ObjectHandle, 3> watchTowerBandits;

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;

  // The journal (journal.cpp)
  // None for a quest that is not in it.
  Handle<QuestSlot> Entry(std::string_view questKey) const;
  // Shows the clicked entry, and tracks its quest or lets go of it.
  void SetQuestInfo();
  void ClearQuestInfo();
  // Turns the compass too, whichever quest is tracked.
  void PointAt(Quest& quest, Handle<QuestMarker> target);

  // The three moves (quest_manager.cpp). Whether a quest was taken, and how, is the conversation's to
  // remember. This changes the rewards by the choice, but for the survey's, and shows the diary or the
  // mushroom.
  void AddQuestToJournal(Quest& quest, QuestChoice choice = QuestChoice::Simple);
  // Points at the new stage's target and announces its goal. Nothing happens without an entry or such a
  // stage.
  void AdvanceQuestStage(Quest& quest, int stage);
  void AdvanceQuestStage(Quest& quest);  // to the next
  // Whether the bag has room for the object reward.
  bool CheckIfHavePlace(const Quest& quest) const;
  // Pays the rewards as they stand, with or without an entry. Without room it answers false and does nothing.
  bool GrantQuestReward(Quest& quest);

  // The stages (stages.cpp)
  void MainQuestStageOne();
  void HeadOfHuntersStageOne() { AdvanceQuestStage(headOfHuntersQuest); }
  void HeadOfRepublicansQuestStageOne();  // the spy has told where the patrol is
  void HeadOfRepublicansQuestStageTwo() { AdvanceQuestStage(headOfRepublicansQuest); }
  void HeadOfRepublicansQuestStageThree() { AdvanceQuestStage(headOfRepublicansQuest); }
  void HeadOfRepublicansQuestStageFour() {
    AdvanceQuestStage(headOfRepublicansQuest, orders_stage::kOrdersObtained);
  }
  void HeadOfRepublicansSecondQuestStageTwo() {
    AdvanceQuestStage(headOfRepublicansSecondQuest, battle_stage::kWon);
  }
  void HeadOfRoyalistsQuestStageOne() { AdvanceQuestStage(headOfRoyalistsQuest); }
  void HeadOfRoyalistsQuestStageTwo() { AdvanceQuestStage(headOfRoyalistsQuest, spy_stage::kReported); }
  void HeadOfRoyalistsQuestStageThree() { AdvanceQuestStage(headOfRoyalistsQuest, spy_stage::kDead); }
  void HeadOfRoyalistsSecondQuestStageTwo() {
    AdvanceQuestStage(headOfRoyalistsSecondQuest, battle_stage::kWon);
  }
  void SpecialQuestStageOne();
  void SpecialQuestStageTwo();
  void LibrarianSpecialQuestStageOne() { AdvanceQuestStage(librarianSpecialQuest); }
  // The player has gone through one of the crypt's doors.
  void GuideThroughCrypt(bool inside);
  // A unit has gone into an empty slot of the bag: out of a person's loot or not, and the usual way or picked
  // out of a loot window or a pocket.
  void OnItemGained(std::string_view itemName, bool fromPerson, bool isUsualWay);
  void OnBodySearched(const SceneObject& body);
  // Once for each warrior, whoever killed him (watch.cpp).
  void OnWarriorDied(const SceneObject& warrior);

  // The traitor's story (traitor.cpp). Each step acts only at its own stage.
  void FayeQuestStageTwo();    // the diary was read
  void FayeQuestBensPlace();   // Faye has told where Ben lived
  void FayeQuestStageThree();  // the strange book was read
  void FayeQuestMeeting();     // Bob has told of the meeting, and walks off
  void ArrestSolovey();
  void CondemnSolovey();
  void ReleaseSolovey();
  void JailSolovey();

  // The marches (regroups.cpp)
  void HeadOfRepublicansSecondQuestStageZero() { March(Regroup::RepublicansRally); }
  void HeadOfRepublicansSecondQuestStageOne();
  void HeadOfRoyalistsSecondQuestStageZero() { March(Regroup::RoyalistsRally); }
  void HeadOfRoyalistsSecondQuestStageOne();
  void MainQuestVillageGuardMove() { March(Regroup::GuardsMuster); }
  void MainQuestVillageGuardMoveTwo() { March(Regroup::GuardsAttack); }
  void MainQuestRepublicanStageOne() { March(Regroup::RepublicansMuster); }
  void MainQuestRepublicanStageTwo() { March(Regroup::RepublicansJoinAttack); }
  void MainQuestRoyalistsStageOne() { March(Regroup::RoyalistsMuster); }
  void MainQuestRoyalistsStageTwo() { March(Regroup::RoyalistsJoinAttack); }

 private:
  QuestSlot& CreateEntry(Quest& quest);
  void RemoveEntry(Quest& quest);
  void Track(Quest& quest);
  void ShowTerms(const QuestSlot& entry);
  void SetTermsByClass();
  void Announce(Quest& quest, int stage);
  Handle<QuestMarker> TargetOf(const Quest& quest) const;
  Handle<QuestMarker> CryptTarget(bool inside) const;

  void ForgetDeadSpy();
  void Fail(Quest& quest);
  void CheckProgress(Quest& quest);
  void FollowChase();
  void LetSoloveyEscape();
  void PutSoloveyInCage();
  void March(Regroup regroup);

  // After a load
  void LoadQuest(const QuestsData& data);
  void LoadEntry(Quest& quest, const QuestsData& data, size_t row);
  void LoadTraitorStory();
  void LoadQuestWorld();
  void LoadQuestsReward();
};

}  // namespace valley
