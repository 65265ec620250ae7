/*
 * Carries the player from the start of a game to his death. OnCreate and OnReady either restore a
 * saved game or begin a new one, and OnFrame then checks for a new level and for death before it
 * moves him, looks through the crosshair and animates him. Regen, the bump counters and the death
 * menu run beside that as routines. Blows, shots and spells come in through clip events.
 * TakeControl and GiveControl switch the frame step, the camera and the body's yielding together.
 */
#include "game/player/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/walking_body.h"
#include "engine/render/camera.h"
#include "game/characters/civilian_ai.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/numbers.h"
#include "game/core/save_load.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/inventory.h"
#include "game/menus/pause_menu.h"
#include "game/player/camera_movement.h"
#include "game/player/hands.h"
#include "game/player/player_notices.h"
#include "game/skills/skill_manager.h"
#include "names/clips.h"
#include "names/items.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr std::string_view kRobberIntroduction =
    "You are an ordinary robber from the guild of thieves of Wolfelmtown. Your boss has found a client who "
    "is ready to buy the Dragon Scroll for a good price. Of course, you will get a good share. You need this "
    "money to take yourself and your family to the Federation. Maybe,the Head of the Village knows something";
constexpr std::string_view kPaladinIntroduction =
    "You are a paladin who came from the Central region.The Order sent you to Lovanya to help defeat the "
    "forces of Bamur, which are gaining strength.You have heard the legend of the Dragon Scroll, which has "
    "great power. Find it to free this land from the forces of evil.Maybe,the Head of the Village knows "
    "something";
constexpr std::string_view kMageIntroduction =
    "You are a magician who came from the Guild of Magicians of Bosmark. The Guild has found confirmation "
    "that the legendary Dragon Scroll really exists. They want to study it and hide it so as not to give "
    "this power into unreliable hands. Find the scroll. Perhaps the head of the village knows something";

// From above, onto the body; and from under a roof, should there be one, rather than from on top of it.
constexpr Vec3 kDeathViewPosition{-0.5f, 3.82f, 0.3f}, kDeathViewAngles{86, -3, 0};
constexpr float kUnderRoof = 0.3f, kLowestDeathView = 1.6f;

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void PlayerController::OnCreate() {
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) LoadPlayerData(*saves.globalPlayerData);
}

std::string_view PlayerController::StartingItem(PlayerClass hero) {
  // ByClass takes its values in the order paladin, robber, mage, as the introductions in
  // BeginAdventure show. Swapped arguments would still compile and hand out the wrong item.
  return ByClass(hero, item_key::kWaraxe, item_key::kDagger, item_key::kFireball);
}

void PlayerController::OnReady() {
  const PlayerClass hero = The<GameManager>().playerClass;
  GetTime().scale = 1;
  FindDownward<Hands>()->Dress(hero);
  if (!SaveLoad::Of(*this).isLoading) BeginAdventure(hero);
  // Set before ApplyCrouch, since this assignment would overwrite any speed chosen there.
  speed = StandingSpeed();
  if (isCrouched) ApplyCrouch();
  StartRoutine(&PlayerController::Regen);
  main->Object().SetLocalEuler({main->Object().LocalEuler().x, CameraMovement::kYaw, 0});
}

void PlayerController::BeginAdventure(PlayerClass hero) {
  // These start at 0 in PlayerStats, so without this a new game's first frame would go straight to
  // Die.
  currentHealth = hpPlayer;
  currentMana = manaPlayer;
  currentStamina = staminaPlayer;
  const std::string_view introduction =
      ByClass(hero, kPaladinIntroduction, kRobberIntroduction, kMageIntroduction);
  The<Inventory>().Take(The<Inventory>().Template(StartingItem(hero)));
  Get<Dialogue>()->SetLine(0, introduction);
  The<DialogueManager>().SetDialoguer(Object());
}

void PlayerController::OnFrame() {
  // OnCreate and OnReady both branch on this flag, so it may fall only after they have run.
  SaveLoad::Of(*this).isLoading = false;
  // Raises one level a frame. Experience is a running total that is not spent, so going from 90 to
  // 240 passes 100, 150 and 225 in three frames.
  if (experience >= experienceForNextLevel) RaiseLevel();
  // Die disables this script through TakeControl, so the fall is not begun again on the next
  // frame.
  if (currentHealth <= 0) return Die();
  Movement();
  InfoRay();
  AnimatorPlayer();
  InfoRayForTriggers();
  ClampToMaxima();
  // Regen heals only at exactly 0, so a count that slipped to -1 would stop the healing.
  combatEnemies = std::max(combatEnemies, 0);
}

void PlayerController::RaiseLevel() {
  // The cast cuts the fraction off: 100, 150, 225, then 337 rather than 337.5.
  experienceForNextLevel = static_cast<int>(experienceForNextLevel * 1.5f);
  ++skillPoints;
  ++level;
  Notices().StartRoutine(&PlayerNotices::NewLevel);
}

Routine PlayerController::DamageScreenAppear() { return PopUp(damagePanel, kFlashSeconds); }

void PlayerController::CreditKill(int victimExperience) {
  experience += victimExperience;
  Notices().ShowKillExperience(victimExperience);
}

void PlayerController::GainGold(int amount) {
  gold += amount;
  Notices().ShowGoldGained(amount, gold);
}

// Gives back one point a second of each. Health waits until nobody fights the player, while mana
// and stamina return in combat too. The test for death keeps a dead player's health from climbing
// again.
Routine PlayerController::Regen() {
  while (true) {
    co_await Seconds(1);
    if (combatEnemies == 0 && currentHealth < hpPlayer && !IsDead()) ++currentHealth;
    if (currentMana < manaPlayer) ++currentMana;
    if (currentStamina < staminaPlayer) ++currentStamina;
  }
}

void PlayerController::TakeControl() {
  SetEnabled(false);
  main->Get<CameraMovement>()->SetEnabled(false);
  StandFirm(true);
}

void PlayerController::GiveControl() {
  if (IsStunned() || IsDead()) return;
  SetEnabled(true);
  main->Get<CameraMovement>()->SetEnabled(true);
  StandFirm(false);
}

// Whoever has no say over himself, in a talk, a window, the pause, a stun or his death, is not pushed about
// either.
void PlayerController::StandFirm(bool firm) {
  if (const Handle<WalkingBody> body = Get<WalkingBody>()) body->yields = !firm;
}

void PlayerController::Die() {
  using namespace clip;
  // A blow may land in the frame of a pause. The pause ends, or it would hold off the death screen for good:
  // the screen waits on time, and the canvas under the pause menu goes dark with the fall.
  if (The<GUIController>().gameIsPaused) The<PauseMenu>().Pause();
  StartRoutine(&PlayerController::DeathMenu);
  StandStill();
  TakeControl();
  Animator& animator = GetAnimator();
  for (const ClipBool name : {kIsStunned, kIsCrouching, kIsStaying, kTwoHand}) animator.SetBool(name, false);
  // This flag is the record of death: IsDead reads it for Regen and GiveControl, and Hands waits
  // for it to show the body.
  animator.SetBool(kIsDead, true);
  animator.Play(kDeath);
  main->Object().SetLocal({DeathViewPlace(), FromEuler(kDeathViewAngles)});
}

Vec3 PlayerController::DeathViewPlace() const {
  const Vec3 lowest{kDeathViewPosition.x, kLowestDeathView, kDeathViewPosition.z};
  // The ray starts at height 1.6 and reaches 3.82 - 1.6 + 0.3 = 2.52, just enough to find a roof
  // that would crowd the full height. A roof 1.5 above the start puts the view at 1.6 + 1.2 = 2.8;
  // one only 0.2 above leaves it at 1.6.
  const float room = kDeathViewPosition.y - kLowestDeathView + kUnderRoof;
  const std::optional<RayHit> roof = GetPhysics().Raycast(
      {Object().World().Apply(lowest), Object().Up()},
      {.layers = {Layer::Default, Layer::IgnoreRays}, .maxDistance = room, .hitTriggers = false});
  if (!roof) return kDeathViewPosition;
  return lowest + kUp * std::max(0.f, roof->distance - kUnderRoof);
}

bool PlayerController::IsDead() const { return GetAnimator().GetBool(clip::kIsDead); }

Routine PlayerController::DeathMenu() {
  co_await Seconds(2);
  auto& gui = The<GUIController>();
  Show({gui.deathBlur, gui.deathMenu});
  gui.StopTime();
}

SummonedAI& PlayerController::Summon(const SceneObject& pattern, Vec3 position, Quat rotation) {
  SummonedAI& summon = *GetScene().Instantiate(pattern, position, rotation).Get<SummonedAI>();
  const auto& skills = The<SkillManager>();
  summon.ServeUnder(Object());
  // The bonuses go onto the copy, while the pattern keeps its base numbers, so they do not pile up
  // from one summon to the next.
  summon.guardHP = WithBonuses(summon.guardHP, skills.summonModify, skills.summonSpellModifyStat);
  summon.damage = WithBonuses(summon.damage, skills.summonModify, skills.summonSpellModifyStat);
  return summon;
}

void PlayerController::OnContactStay(const Contact& contact) {
  // Steps back by half the way to the contact: a touch 0.6 to the right moves him 0.3 to the left.
  if (contact.other.Object().HasTag(tag::kCantPass))
    Object().SetPosition(Position() - (contact.point - Position()) * 0.5f);
}

void PlayerController::OnContactBegin(const Contact& contact) {
  const auto villager = contact.other.FindUpward<CivilianAI>();
  if (!contact.other.Root().HasTag(tag::kSimplePeople) || !villager || villager->currentHP < 1) return;
  if (collisionCount == 0) StartRoutine(&PlayerController::NullCollisionCount);
  if (!addToCollisionCount || isCrouched || isDetected || The<GUIController>().GUIopened) return;
  // Lowered for a second after each counted bump, so one jostle is not counted many times. Bumps
  // at 0, 0.4 and 1.2 seconds make 2.
  addToCollisionCount = false;
  ++collisionCount;
  StartRoutine(&PlayerController::SetAddToCollisionCount);
}

Routine PlayerController::NullCollisionCount() {
  co_await Seconds(30);
  // The count is dropped whole, not bump by bump.
  collisionCount = 0;
}

Routine PlayerController::SetAddToCollisionCount() {
  co_await Seconds(1);
  addToCollisionCount = true;
}

// The clips set the moment at which a blow lands or a spell appears, not the button. An event not
// named here is ignored.
void PlayerController::OnClipEvent(ClipEvent event) {
  if (event == clip::kDamage) Damage();
  if (event == clip::kHugeDamage) HugeDamage();
  if (event == clip::kBowSimpleDamage) BowSimpleDamage();
  if (event == clip::kSpawnSpell) SpawnSpell();
  if (event == clip::kSetIsAttacking) SetIsAttacking();
}

// This and the two getters below dereference what they find, so the player's object must carry an
// Animator, an AudioSource and a PlayerNotices.
Animator& PlayerController::GetAnimator() const { return *Get<Animator>(); }

AudioSource& PlayerController::SelfAudio() const { return *Get<AudioSource>(); }

PlayerNotices& PlayerController::Notices() const { return *Get<PlayerNotices>(); }

}  // namespace valley
