// What the action button does. Each handler casts its own ray and acts only on what is its business.
#include "game/characters/sides.h"
#include "game/core/animal_ai.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/numbers.h"
#include "game/items/inventory.h"
#include "game/items/loot.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "game/quests/quest_manager.h"
#include "names/objects.h"

namespace valley {
namespace {

// What can be looted there: a body, or a crate that is not locked.
Handle<LootContainer> LootAt(const Collider& target) {
  const Tag side = target.Root().GetTag();
  // A crate settles the matter alone: a locked one gives null without going on to the checks for a
  // body.
  if (const auto crate = target.FindUpward<LootCrate>()) return crate->isClose ? nullptr : crate;
  const auto animal = target.FindUpward<AnimalAI>();
  const bool isPerson = IsVillagerTag(side) || IsWarriorTag(side) || side == tag::kSummoned;
  // Animals are judged by their own currentHP, and villagers, warriors and summoned ones by
  // IsAlive. Whatever is neither counts as no body.
  const bool isBody = animal ? animal->currentHP <= 0 : isPerson && !IsAlive(target.Root());
  return isBody ? target.FindUpward<Loot>() : nullptr;
}

// A pick that lasts for ever if there is one, and otherwise the last in the bag.
Handle<SlotInfo> FindLockpick(const Inventory& bag) {
  Handle<SlotInfo> found;
  for (const Handle<SlotInfo>& slot : bag.images) {
    if (!slot->item || slot->item->itemInventoryTag != ItemCategory::Lockpick) continue;
    // Each match replaces the one before: with one-off picks in slots 2 and 5, slot 5 is given,
    // while a permanent pick in slot 3 ends the search there. Without a match the handle stays
    // null.
    found = slot;
    if (slot->item->weaponType == WeaponType::Permanent) break;
  }
  return found;
}

}  // namespace

void PlayerController::TakeItem() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Action);
  if (hit && hit->collider->Object().HasTag(tag::kItem)) PickUp(hit->collider->Object());
}

// Takes the items whose collider is a trigger. Solid ones are left to TakeItem, so that an item
// which both rays hit is not taken twice.
void PlayerController::TakeItemForTriggers() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::ActionWithTriggers);
  if (hit && hit->collider->IsTrigger() && hit->collider->Object().HasTag(tag::kItem))
    PickUp(hit->collider->Object());
}

void PlayerController::PickUp(SceneObject& object) {
  // An item that Take turns down stays in the scene.
  if (The<Inventory>().Take(*object.Get<Item>())) object.Destroy();
}

void PlayerController::UnlockCrate() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Action);
  const auto crate = hit ? hit->collider->FindUpward<LootCrate>() : nullptr;
  if (!crate || !crate->isClose) return;
  if (!The<GameManager>().isRobber) {
    // Stops a notice that is still running, so that repeated presses start it afresh instead of
    // running several side by side.
    Notices().StopRoutines(&PlayerNotices::NeedToBeRobber);
    return Notices().StartRoutine(&PlayerNotices::NeedToBeRobber);
  }
  const Handle<SlotInfo> pick = FindLockpick(The<Inventory>());
  CheckIfSee();
  if (!pick) return Notices().StartRoutine(&PlayerNotices::NeedLockPick);
  // A one-off pick is used up before the roll, so a failed try costs it too; a permanent one stays
  // in the bag.
  if (pick->item->weaponType == WeaponType::OneOff) The<Inventory>().Remove(*pick, 1);
  // The limit itself still opens: with chanceForUnlock at 30, a roll of 30 succeeds and 31 fails.
  const bool opens = RollPercent(GetRandom()) <= chanceForUnlock;
  if (!opens) return Notices().StartRoutine(&PlayerNotices::UnlockFailed);
  crate->isClose = false;
  Hide({locked, Notices().unlockFailed});
}

void PlayerController::OpenLootWindow() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Action);
  const Handle<LootContainer> container = hit ? LootAt(*hit->collider) : nullptr;
  if (!container || IsStunned() || IsDead()) return;
  The<QuestManager>().OnBodySearched(container->Root());
  // Set before ShowLoot is called below, which is not told by any argument which container is
  // meant.
  The<GameManager>().objectForLoot = container->Object();
  // The exchange sets the container's gold to 0 as it is handed over, so opening the same one
  // again gives none.
  if (container->amountOfGold > 0) GainGold(std::exchange(container->amountOfGold, 0));
  const auto& gui = The<GUIController>();
  Show({gui.lootWindow});
  Hide({gui.control});
  TakeControl();
  ResetCrosshairPanel();
  StandStill(IsVillagerTag(container->Root().GetTag()) ? Stride::Kept : Stride::Ends);
  The<Inventory>().ShowLoot();
}

// The fire is sought with the ray that also hits triggers, whereas OpenAlchemyWindow uses the one
// that passes through them.
void PlayerController::OpenCookWindow() {
  OpenCraftWindow(CrosshairRay::ActionWithTriggers, tag::kFire, The<GUIController>().cookWindow);
}

void PlayerController::OpenAlchemyWindow() {
  OpenCraftWindow(CrosshairRay::Action, tag::kAlchemy, The<GUIController>().alchemyWindow);
}

// Not if the same press has opened something else, behind the flames.
void PlayerController::OpenCraftWindow(CrosshairRay kind, Tag wanted, ObjectHandle window) {
  const std::optional<RayHit> hit = CastCrosshair(kind);
  if (!IsEnabled() || !hit || !hit->collider->Object().HasTag(wanted)) return;
  auto& gui = The<GUIController>();
  TakeControl();
  StandStill();
  gui.ClearView();
  Hide({gui.permanentGUI});
  Show({window});
}

}  // namespace valley
