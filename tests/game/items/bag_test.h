#pragma once

#include "engine/ui/text.h"
#include "game/core/gui_controller.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "support/game_test.h"

namespace valley {

// A robber, whose bag holds his dagger.
class BagTest : public GameTest {
 protected:
  void SetUp() override { Begin("robber"); }

  Inventory& Bag() { return The<Inventory>(); }
  PlayerController& Hero() { return The<PlayerController>(); }
  int Damage() { return The<HandWeaponScript>().weaponDamage; }
  void Give(const std::string& item, int count = 1) { Do(fmt::format("give \"{}\" {}", item, count)); }
  void Click(std::initializer_list<std::string> captions) {
    for (const std::string& caption : captions) driver.Click(caption);
  }
  // Gives an item and uses it, with the journal closed before and after.
  void Use(const std::string& item) {
    Give(item);
    Click({"JournalButton", item, "Use", "Close"});
  }
  void ActOn(const std::string& name) {
    // Someone who stands there may push the player aside, so he aims again.
    Play({fmt::format("place \"{}\"", name), "wait 0.3", fmt::format("aim \"{}\"", name), "wait 0.1",
          "press action"});
  }
  void FillBag() { Give("Waraxe", kBagSlots - Bag().filledSlots); }
  // A line of the item info window.
  std::string InfoLine(std::string_view line) {
    return The<GUIController>().itemInfoInventory->FindDescendant(line)->Get<Text>()->text;
  }
};

}  // namespace valley
