#pragma once

#include "engine/scene/script.h"
#include "game/core/bars.h"
#include "game/core/player_class.h"

namespace valley {

class Canvas;
class Image;

// What the menu hands to the next new game. It outlives the scenes.
struct MenuVariables {
  PlayerClass playerClass = PlayerClass::Paladin;  // where the menu starts
  bool withQuestMarkers = true;
};

// The state of the world, and the rules that belong to no one character.
class GameManager final : public Script {
 public:
  // Units a second, but for the spells', which is a frame's.
  // NOLINTBEGIN(readability-identifier-naming)
  static constexpr float stableWalkingSpeed = 1.5f, stableLightRunningSpeed = 4, stableHardRunningSpeed = 2;
  static constexpr float stableSpellSpeed = 0.4f;
  // NOLINTEND(readability-identifier-naming)

  PlayerClass playerClass = PlayerClass::Paladin;  // the menu's or the save's
  bool withQuestMarkers = true;
  // Who is hostile to the player. Nothing clears these, and only the first is saved.
  bool villageAttackedByPlayer = false, republicanAttackedByPlayer = false, royalistAttackedByPlayer = false;
  int killedDungeon = 0;  // the crypt's dead; one more than all of them once that has been celebrated
  bool headOfBanditKilled = false, rightHandBanditKilled = false;
  int numberOfRabbits = 0;    // ever made in this scene
  int timeToCreateCloud = 3;  // seconds
  ObjectHandle objectForLoot;

  Handle<HealthBar> healthBar;
  Handle<ManaBar> manaBar;
  Handle<StaminaBar> staminaBar;
  Handle<Slider> stealthBar;
  Handle<Canvas> canvas;
  Handle<Image> blockButton;
  ObjectHandle stealthButton, stranger;
  ObjectHandle rabbitPrefab, cloudPrefab;

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;

  // After any of the player's maxima has changed.
  void SetMaxValues();
  // Shows the highest detection value of all who watch.
  void SetValueForStealth();
  Routine TakeRewardFromSister();

 private:
  void LoadManager();
  void WriteDragonScroll();
  void ReportNewGame();
  void ChangeDialogsOnStart();
  void RetellStory();
  void TintButtons();
  void ApplyPrestigeRule();
  void CelebrateClearedCrypt();
  void PutOutCryptCandles();

  Routine SpawnAnimals();
  Routine CreateClouds();
  void LoadAnimals();
  void LoadClouds();
};

}  // namespace valley
