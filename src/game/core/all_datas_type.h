#pragma once

#include "game/characters/civilian_data.h"
#include "game/characters/guard_data.h"
#include "game/combat/special_data.h"
#include "game/core/animal_data.h"
#include "game/core/birds_data.h"
#include "game/core/cloud_data.h"
#include "game/core/game_manager_data.h"
#include "game/dialogue/dialogue_manager_data.h"
#include "game/items/inventory_data.h"
#include "game/items/item_data.h"
#include "game/items/loot_crate_data.h"
#include "game/player/player_data.h"
#include "game/quests/quests_data.h"
#include "game/skills/skill_data.h"

namespace valley {

// The most letters that the texts of a save may hold in all, for it to load. A real save holds a few
// thousand. What play adds before the next save (the names of things left lying about) fits beside them in
// what the reader unpacks, even with every record at its bound.
inline constexpr size_t kMostLoadedLetters = 1 << 20;

// A whole save.
struct AllDatasType {
  static constexpr std::string_view kClassName = "AllDatasType";

  GuardData guardData;
  PlayerData playerData;
  CivilianData civilianData;
  ItemData itemData;
  LootCrateData lootCrateData;
  InventoryData inventoryData;
  SkillData skillData;
  QuestsData questsData;
  DialogueManagerData dialogueManagerData;
  SpecialData specialData;
  GameManagerData gameManagerData;
  AnimalData animalData;
  BirdsData birdsData;
  CloudData cloudData;

  static AllDatasType Capture(Scene& scene);
  // Throws unless it can be written, with a line that names the value.
  void Check() const;
  // Throws unless the game can be restored from it and, whatever is played then, saved again.
  void CheckLoadable() const;
  // Of all its texts.
  size_t Letters() const;

  void Members(auto& visit) {
    visit("guardData", guardData);
    visit("playerData", playerData);
    visit("civilianData", civilianData);
    visit("itemData", itemData);
    visit("lootCrateData", lootCrateData);
    visit("inventoryData", inventoryData);
    visit("skillData", skillData);
    visit("questsData", questsData);
    visit("dialogueManagerData", dialogueManagerData);
    visit("specialData", specialData);
    visit("gameManagerData", gameManagerData);
    visit("animalData", animalData);
    visit("birdsData", birdsData);
    visit("cloudData", cloudData);
  }
};

}  // namespace valley
