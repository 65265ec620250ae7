// What the player is told about the thing under the crosshair. It only informs: every action looks again.
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/summoned_ai.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/item_lines.h"
#include "game/items/loot.h"
#include "game/player/player_controller.h"
#include "game/wildlife/animal_ai.h"
#include "names/layers.h"
#include "names/objects.h"
#include "names/widgets.h"

namespace valley {
namespace {

// Serves both as the length of the Talk ray and as the limit in IsWithinReach, so a change affects
// both.
constexpr float kReach = 3;
constexpr Color kReadyTint{1, 0.92f, 0.016f, 0.5f}, kIdleTint{1, 1, 1, 0.5f};

// How the fighters of one side are called: warrior for those with a GuardAI, summon for the
// others.
struct FighterLabel {
  Tag side;
  std::string_view warrior, summon;
};
// FighterName relies on finding its side here, so each side that IsWarriorTag accepts needs an
// entry.
constexpr FighterLabel kFighterLabels[] = {{tag::kVillageGuard, "Guard", "Summoned guard"},
                                           {tag::kBandit, "Bandit", "Summoned bandit"},
                                           {tag::kRepublican, "Republican", "Summoned republican"},
                                           {tag::kRoyalist, "Royalist", "Summoned royalist"},
                                           {tag::kUndead, "Undead", "Summoned undead"}};

// Only Talk sets a length for its ray; for the panel kinds the distance is checked afterwards by
// IsWithinReach. The two action kinds also pass through kSpecialOffset, which the panel kinds can
// hit, so the panel and an action may find different things.
RayFilter FilterOf(CrosshairRay kind) {
  using enum CrosshairRay;
  if (kind == Talk) return {LayerMask::All(), kReach, false};
  const bool acts = kind == Action || kind == ActionWithTriggers;
  return {.layers = acts ? LayerMask::AllBut({layer::kPlayer, layer::kIgnoreRays, layer::kSpecialOffset})
                         : LayerMask::AllBut({layer::kPlayer, layer::kIgnoreRays}),
          .hitTriggers = kind == PanelWithTriggers || kind == ActionWithTriggers};
}

// The maximum comes as a member pointer because the brains name that field differently, as
// hpCivilian or guardHP. With 35 of 50 left the text is "35/50"; without such a brain it is empty,
// and SetPlate then hides the plate's image.
template <class Brain>
std::string HealthOf(const Collider& target, int Brain::*maximum) {
  const Handle<Brain> brain = target.FindUpward<Brain>();
  return brain ? fmt::format("{}/{}", brain->currentHP, *brain.*maximum) : "";
}

std::string SpeakerOr(const Collider& target, std::string_view otherwise) {
  const auto speaker = target.FindUpward<Dialogue>();
  return speaker ? speaker->personName : std::string(otherwise);
}

std::string FighterName(const Collider& target) {
  // Tested before the side and the speaker, so the hunter keeps this name whatever its tag or
  // Dialogue says.
  if (target.Root().Name() == object_name::kHunter) return "Hunter";
  const FighterLabel& label = *std::ranges::find(kFighterLabels, target.Root().GetTag(), &FighterLabel::side);
  return SpeakerOr(target, target.FindUpward<GuardAI>() ? label.warrior : label.summon);
}

// The panel stays as it is while the crosshair rests on one of these, however far off.
bool KeepsPanel(const Collider& target) {
  const Tag side = target.Root().GetTag();
  return IsVillageSide(side) || side == tag::kBandit || target.Object().HasTag(tag::kItem) ||
         target.Object().HasTag(tag::kCrate);
}

// An empty text also switches the image off, so that no blank plate is left on the screen.
void SetPlate(ObjectHandle plate, std::string text) {
  plate->Get<Image>()->SetEnabled(!text.empty());
  Write(plate, std::move(text));
}

}  // namespace

std::optional<RayHit> PlayerController::CastCrosshair(CrosshairRay kind) const {
  return GetPhysics().Raycast(main->CenterRay(), FilterOf(kind));
}

// Measures from the camera to the position of the body's object and not to the point that was hit,
// so a large target can be out of reach although its surface is closer than 3.
bool PlayerController::IsWithinReach(const RayHit& hit) const {
  return Distance(hit.collider->BodyObject().Position(), main->Position()) <= kReach;
}

void PlayerController::InfoRay() {
  if (The<DialogueManager>().dialogueIsOpen) return;
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Panel);
  if (!hit) return ResetCrosshairPanel();
  if (!KeepsPanel(*hit->collider)) ResetCrosshairPanel();
  // The reset above is skipped for a target that keeps the panel, so the lock sign is hidden here
  // in any case. DescribeTarget shows it again for a closed crate.
  Hide({locked});
  if (IsWithinReach(*hit)) DescribeTarget(*hit->collider);
}

// Writes only when a fire within reach is hit and otherwise leaves the panel alone, so clearing it
// is left to InfoRay.
void PlayerController::InfoRayForTriggers() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::PanelWithTriggers);
  if (hit && hit->collider->Object().HasTag(tag::kFire) && IsWithinReach(*hit)) ShowPlates("Fire", "", true);
}

// The checks do not exclude each other, and a later match overwrites the plates of an earlier one,
// so their order counts: an item under a neutral root ends up with the item panel.
void PlayerController::DescribeTarget(const Collider& target) {
  const Tag side = target.Root().GetTag();
  if (IsVillagerTag(side)) {
    ShowPlates(SpeakerOr(target, side == tag::kSimplePeople ? "Citizen" : ""),
               HealthOf(target, &CivilianAI::hpCivilian), true);
  }
  if (side == tag::kNeutral || side == tag::kBook) ShowPlates(SpeakerOr(target, ""), "", true);
  if (IsWarriorTag(side)) {
    // Tells which brain holds the maximum: GuardAI for a warrior, and SummonedAI for a summoned
    // fighter of the same side.
    const bool isWarrior = static_cast<bool>(target.FindUpward<GuardAI>());
    ShowPlates(FighterName(target),
               isWarrior ? HealthOf(target, &GuardAI::guardHP) : HealthOf(target, &SummonedAI::guardHP),
               true);
  }
  // There is nothing to do with these two but to loot their bodies.
  if (const auto animal = target.FindUpward<AnimalAI>()) {
    ShowPlates(std::string(object_name::kRabbit), HealthOf(target, &AnimalAI::hpCivilian),
               animal->currentHP <= 0);
  }
  if (side == tag::kSummoned)
    ShowPlates("Summoned", HealthOf(target, &SummonedAI::guardHP), !IsAlive(target.Root()));
  if (const auto item = target.Get<Item>(); item && target.Object().HasTag(tag::kItem)) DescribeItem(*item);
  if (side == tag::kCrate) {
    ShowPlates(std::string(object_name::kCrate), "", true);
    const auto crate = target.FindUpward<LootCrate>();
    locked->SetActive(crate && crate->isClose);
  }
  if (target.Object().HasTag(tag::kAlchemy)) ShowPlates("Cauldron", "", true);
}

void PlayerController::DescribeItem(const Item& item) {
  // Has to come before the panel is shown, because ShowPlates hides itemInfoRay; the other way
  // round, the item's lines would not be seen.
  ShowPlates("", "", true);
  const ObjectHandle panel = The<GUIController>().itemInfoRay;
  Show({panel});
  Write(panel, widget_name::kItemName, item.itemName);
  Write(panel, widget_name::kItemDamage, EffectLine(item));
  Write(panel, widget_name::kItemCost, CostLine(item, item.itemCost));
}

// Rewrites both plates and hides the item panel on each call, so nothing of the previous target is
// left. An empty name or health hides its plate.
void PlayerController::ShowPlates(std::string name, std::string health, bool actionable) {
  const auto& gui = The<GUIController>();
  SetPlate(gui.personName, std::move(name));
  SetPlate(gui.enemyHPPlayer, std::move(health));
  gui.pointer->Get<Image>()->color = kReadyTint;
  actionButton->SetActive(actionable);
  Hide({gui.itemInfoRay});
}

void PlayerController::ResetCrosshairPanel() {
  ShowPlates("", "", false);
  // Follows ShowPlates, which has just set kReadyTint; set earlier, the idle tint would be lost.
  The<GUIController>().pointer->Get<Image>()->color = kIdleTint;
  Hide({locked});
}

}  // namespace valley
