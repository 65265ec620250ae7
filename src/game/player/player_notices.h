#pragma once

#include <string>

#include "engine/scene/script.h"

namespace valley {

// What the interface tells the player of his deeds and mishaps: each notice shows for a while, and the first
// of its routines to end hides it. It lies on the player's object beside his controller. Whoever starts a
// notice writes its text first.
class PlayerNotices final : public Script {
 public:
  ObjectHandle newLevel, killExperience, goldWindow, grabWindow, pickpocketingWindow, needPicklock,
      unlockFailed;
  ObjectHandle newQuest, newStage, questCompleted, questFailed;
  // How high the quest notices stand at rest and while a conversation's panel is open. The interface lays
  // them out when it builds them; until then they are zero.
  float questNoticesAtRest = 0, questNoticesOverPanel = 0;

  Routine NewLevel();
  Routine KillExperienceShow();
  Routine EnoughMana();
  Routine NeedToBeRobber();
  Routine NeedLockPick();
  Routine UnlockFailed();
  Routine NewStage();
  Routine QuestCompleted();
  Routine QuestFailed();
  Routine CloseGoldWindow();
  Routine CloseGrabWindow();
  Routine ClosePickpocketingFailedWindow();
  Routine NewQuestThenNewStage(std::string questName);
  void HideNotices();

  void ShowKillExperience(int victimExperience);
  void ShowGoldGained(int amount, int gold);
  // Raises the quest notices over a conversation's panel, or lets them back down.
  enum class Height { AtRest, OverPanel };
  void MoveQuestNotices(Height height);
};

}  // namespace valley
