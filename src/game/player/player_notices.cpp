// The notices of the player's deeds and mishaps, each shown for a while.
#include "game/player/player_notices.h"

#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "names/widgets.h"

namespace valley {

// Each notice has a routine of its own so that it can be started, and stopped, by its member
// pointer without touching the others.
Routine PlayerNotices::NewLevel() { return PopUp(newLevel); }
Routine PlayerNotices::KillExperienceShow() { return PopUp(killExperience); }
// This widget and the next belong to the interface's controller, and HideNotices leaves them
// alone.
Routine PlayerNotices::EnoughMana() { return PopUp(The<GUIController>().enoughMana); }
Routine PlayerNotices::NeedToBeRobber() { return PopUp(The<GUIController>().needToBeRobber); }
Routine PlayerNotices::NeedLockPick() { return PopUp(needPicklock); }
Routine PlayerNotices::UnlockFailed() { return PopUp(unlockFailed); }
Routine PlayerNotices::NewStage() { return PopUp(newStage); }
Routine PlayerNotices::QuestCompleted() { return PopUp(questCompleted); }
Routine PlayerNotices::QuestFailed() { return PopUp(questFailed); }
Routine PlayerNotices::CloseGoldWindow() { return PopUp(goldWindow); }
Routine PlayerNotices::CloseGrabWindow() { return PopUp(grabWindow); }
Routine PlayerNotices::ClosePickpocketingFailedWindow() { return PopUp(pickpocketingWindow); }

// The name is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the wait.
Routine PlayerNotices::NewQuestThenNewStage(std::string questName) {
  Show({newQuest});
  co_await Seconds(kNoticeSeconds);
  Hide({newQuest});
  // The entry is looked up after the wait, since it may have left the journal meanwhile.
  const Handle<QuestSlot> entry = The<QuestManager>().Entry(questName);
  // With three goals, stages 0 to 2 pass and 3 ends the routine. A negative stage turns into a
  // huge number in the cast and ends it too.
  if (!entry || static_cast<size_t>(entry->questStage) >= entry->goal.size()) co_return;
  Write(newStage, entry->goal[entry->questStage]);
  if (!The<PlayerController>().dialogueIsActive && !The<GUIController>().GUIopened) StartRoutine(NewStage());
}

void PlayerNotices::HideNotices() {
  // A routine left running would later hide a window that had been opened anew in the meantime.
  StopRoutines(&PlayerNotices::CloseGoldWindow);
  StopRoutines(&PlayerNotices::CloseGrabWindow);
  Hide({newLevel, killExperience, goldWindow, grabWindow, pickpocketingWindow, needPicklock, unlockFailed,
        newQuest, newStage, questCompleted, questFailed});
}

void PlayerNotices::ShowKillExperience(int victimExperience) {
  Write(killExperience, fmt::format("Experience:{}", victimExperience));
  StartRoutine(&PlayerNotices::KillExperienceShow);
}

void PlayerNotices::ShowGoldGained(int amount, int gold) {
  // A gain of 5 that makes 120 shows "Gold:+5" in the window and "Gold:120" in its total.
  Write(goldWindow, fmt::format("Gold:+{}", amount));
  Write(goldWindow, widget_name::kGoldText, fmt::format("Gold:{}", gold));
  StartRoutine(&PlayerNotices::CloseGoldWindow);
}

void PlayerNotices::MoveQuestNotices(Height height) {
  // All three notices take x and z from this one, so they share one place and differ only in when
  // they show.
  const Vec3 place = newStage->LocalPosition();
  const float y = height == Height::OverPanel ? questNoticesOverPanel : questNoticesAtRest;
  for (const ObjectHandle& notice : {newStage, questCompleted, newQuest})
    notice->SetLocalPosition({place.x, y, place.z});
}

}  // namespace valley
