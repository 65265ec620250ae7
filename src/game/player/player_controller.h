#pragma once

#include <optional>
#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/script.h"
#include "game/combat/blow.h"
#include "game/player/hands.h"

namespace valley {

class Animator;
class AudioSource;
class Camera;
class Item;
class PlayerNotices;
class SummonedAI;
class Victim;
struct PlayerData;

// The player's numbers, which all the game reads and writes.
struct PlayerStats {
  int currentHealth = 0, currentMana = 0, currentStamina = 0;
  int hpPlayer = 100, manaPlayer = 100, staminaPlayer = 100;  // the maxima
  int gold = 0;
  int prestige = 0;  // with the village
  int experience = 0, experienceForNextLevel = 100;
  int level = 1, skillPoints = 0;
  float armor = 0;  // percent

  int stealthAttackModify = 2;                        // a factor
  int chanceForGrab = 25, chanceForUnlock = 25;       // percent
  int fireballDamageModify = 0, recoverModify = 0;    // percent
  int potionAttackModify = 0, potionArmorModify = 0;  // percent

  int combatEnemies = 0;  // those who fight or flee the player
  bool isCrouched = false;
  bool isDetected = false;

  bool IsSneaking() const { return isCrouched && !isDetected; }
  // What the damage of a hit is multiplied by just now.
  int SneakFactor() const { return IsSneaking() ? stealthAttackModify : 1; }

  void ClampToMaxima() {
    currentHealth = std::min(currentHealth, hpPlayer);
    currentMana = std::min(currentMana, manaPlayer);
    currentStamina = std::min(currentStamina, staminaPlayer);
  }
};

// The ways of looking through the crosshair.
enum class CrosshairRay { Panel, PanelWithTriggers, Talk, Action, ActionWithTriggers };

class PlayerController final : public Script, public PlayerStats {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming)
  static constexpr float stableCrouchingSpeed = 2, stableLightSpeed = 5, stableHardSpeed = 3;

  // The item key of what a new game of that class begins with in the bag.
  static std::string_view StartingItem(PlayerClass hero);

  float speed = stableLightSpeed;
  float mouseSensitivity = 100;  // degrees a second at full deflection
  Vec2 runAxis{0}, lookAxis{0};  // written by JoystickControl
  bool block = false;
  bool dialogueIsActive = false;
  int collisionCount = 0;  // recent bumps into villagers
  bool addToCollisionCount = true;
  ObjectHandle currentSummonedMelee, currentSummonedArcher;

  Handle<Camera> main;
  ObjectHandle fireball, stormPrefab, summonedMelee, summonedArcher;  // templates
  ObjectHandle actionButton, locked;
  ObjectHandle damagePanel;  // the red flash of a wound

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnClipEvent(ClipEvent event) override;

  // While a window, a conversation or a stun lasts, the player neither moves nor looks. Control does not come
  // back to one who is stunned or dead.
  void TakeControl();
  void GiveControl();
  // Drops whatever the hands were doing, and falls silent. A raised block stays up: only its own button, an
  // attack, a blow that breaks it or tiredness ends it. The loot view of a villager's body leaves the bool of
  // a crouching run alone; the next frame step sets it anew.
  enum class Stride { Ends, Kept };
  void StandStill(Stride stride = Stride::Ends);
  void Die();
  bool IsDead() const;
  // The hands obey no button meanwhile: any other clip would make the stun begin again.
  bool IsStunned() const;
  // Lets a copy of a summon's template serve the player, as strong as the player's skills make it.
  SummonedAI& Summon(const SceneObject& pattern, Vec3 position, Quat rotation);

  // The stances (stances.cpp)
  void SimpleAttack();
  void HugeAttack();
  void Block();
  void Stealth();
  void SetIsAttacking();
  // What the body armor lets the player walk at.
  float StandingSpeed() const;

  // What the clips of the hands bring about (melee.cpp, ranged.cpp)
  void Damage();
  void HugeDamage();
  void BowSimpleDamage();
  void SpawnSpell();

  // Witnesses (witnesses.cpp)
  // Raises the side of whoever is under the crosshair.
  void CallNear();
  // Everyone who sees the player now catches him in the act.
  void CheckIfSee();

  // The crosshair (crosshair.cpp)
  std::optional<RayHit> CastCrosshair(CrosshairRay kind) const;
  void ResetCrosshairPanel();

  // The action button runs all of these (talking.cpp, actions.cpp)
  void StartDialogue();
  void TakeItem();
  void TakeItemForTriggers();
  void UnlockCrate();
  void OpenLootWindow();
  void PocketGrab();  // pickpocketing.cpp
  void OpenCookWindow();
  void OpenAlchemyWindow();

  // Flashes the screen red.
  Routine DamageScreenAppear();
  // What the interface tells him, which lies on his object.
  PlayerNotices& Notices() const;
  // These two add to the player's numbers and show their notices.
  void CreditKill(int victimExperience);
  void GainGold(int amount);

 private:
  void StandFirm(bool firm);
  Vec3 DeathViewPlace() const;
  Animator& GetAnimator() const;
  AudioSource& SelfAudio() const;
  void LoadPlayerData(const PlayerData& data);
  void BeginAdventure(PlayerClass hero);
  void RaiseLevel();
  void Movement();
  void AnimatorPlayer();
  // The frame's own choice, which knows a two-handed grip.
  void PlayIdle();
  // What windows and talks play.
  void PlayRest();
  // Ends whatever the hands are busy with, but for the flag of a raised block.
  void DropHands();
  void CancelAttack();
  void EndBlock();
  void ApplyCrouch();
  Routine Regen();
  Routine DeathMenu();
  Routine NullCollisionCount();
  Routine SetAddToCollisionCount();

  void Strike(Blow blow);
  void SoundAndPractise(Blow blow, bool isBlocked);
  void Land(Blow blow, const Victim& victim);
  void AlertSurvivor(Blow blow, const Victim& victim);

  void InfoRay();
  void InfoRayForTriggers();
  bool IsWithinReach(const RayHit& hit) const;
  void DescribeTarget(const Collider& target);
  void DescribeItem(const Item& item);
  void ShowPlates(std::string name, std::string health, bool actionable);

  void TalkTo(SceneObject& speaker);
  void PickUp(SceneObject& object);
  void Steal(SceneObject& victim);
  void GetCaught(SceneObject& victim);
  void OpenCraftWindow(CrosshairRay kind, Tag wanted, ObjectHandle window);
};

}  // namespace valley
