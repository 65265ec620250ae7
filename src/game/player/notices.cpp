/*
 * Puts short notices on the player's screen and takes them away again. Most routines only hand one
 * window to PopUp; where a notice carries changing text, the text is written before its routine
 * starts. Kills and gold also change the player's numbers here.
 */
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"

namespace valley {
namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

Routine PlayerController::NewLevel() { return PopUp(newLevel); }
Routine PlayerController::KillExperienceShow() { return PopUp(killExperience); }
Routine PlayerController::DamageScreenAppear() { return PopUp(damagePanel, kFlashSeconds); }
Routine PlayerController::EnoughMana() { return PopUp(The<GUIController>().enoughMana); }
Routine PlayerController::NeedToBeRobber() { return PopUp(The<GUIController>().needToBeRobber); }
Routine PlayerController::NeedLockPick() { return PopUp(needPicklock); }
Routine PlayerController::UnlockFailed() { return PopUp(unlockFailed); }
Routine PlayerController::NewStage() { return PopUp(newStage); }
Routine PlayerController::QuestCompleted() { return PopUp(questCompleted); }
Routine PlayerController::QuestFailed() { return PopUp(questFailed); }
Routine PlayerController::CloseGoldWindow() { return PopUp(goldWindow); }
Routine PlayerController::CloseGrabWindow() { return PopUp(grabWindow); }
Routine PlayerController::ClosePickpocketingFailedWindow() { return PopUp(pickpocketingWindow); }

// The name is taken by value because the routine sleeps before using it, and a reference might not
// outlive the caller's string.
Routine PlayerController::NewQuestThenNewStage(std::string questName) {
  Show({newQuest});
  co_await Seconds(kNoticeSeconds);
  Hide({newQuest});
  const Handle<QuestSlot> entry = The<QuestManager>().Entry(questName);
  // Looked up after the wait, so the stage is the current one. With 3 goals, stages 0 to 2 have a
  // text and stage 3 ends here; a negative stage turns huge in the cast and ends here too.
  if (!entry || static_cast<size_t>(entry->questStage) >= entry->goal.size()) co_return;
  Write(newStage, entry->goal[entry->questStage]);
  if (!dialogueIsActive && !The<GUIController>().GUIopened) StartRoutine(NewStage());
}

void PlayerController::HideNotices() {
  StopRoutines(&PlayerController::CloseGoldWindow);
  StopRoutines(&PlayerController::CloseGrabWindow);
  Hide({newLevel, killExperience, goldWindow, grabWindow, pickpocketingWindow, needPicklock, unlockFailed,
        newQuest, newStage, questCompleted, questFailed});
}

void PlayerController::CreditKill(int victimExperience) {
  experience += victimExperience;
  Write(killExperience, fmt::format("Experience:{}", victimExperience));
  StartRoutine(&PlayerController::KillExperienceShow);
}

void PlayerController::GainGold(int amount) {
  // Added first, so that the second text shows the new total: 40 in the purse and 15 gained read
  // "Gold:+15" and "Gold:55".
  gold += amount;
  Write(goldWindow, fmt::format("Gold:+{}", amount));
  Write(goldWindow, "GoldText", fmt::format("Gold:{}", gold));
  StartRoutine(&PlayerController::CloseGoldWindow);
}

}  // namespace valley
