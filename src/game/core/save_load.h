#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/folder_records.h"

namespace valley {

struct AllDatasType;
struct AnimalData;
struct BirdsData;
struct CivilianData;
struct CloudData;
struct DialogueManagerData;
struct GameManagerData;
struct GuardData;
struct InventoryData;
struct ItemData;
struct LootCrateData;
struct PlayerData;
struct QuestsData;
struct SkillData;
struct SpecialData;

// A save on its way into the game scene. Each saved class restores itself from its record as it is created.
struct LoadedRecords {
  std::shared_ptr<const PlayerData> globalPlayerData;
  std::shared_ptr<const GuardData> globalGuardData;
  std::shared_ptr<const CivilianData> globalCivilianData;
  std::shared_ptr<const ItemData> globalItemData;
  std::shared_ptr<const LootCrateData> globalLootCrateData;
  std::shared_ptr<const InventoryData> globalInventoryData;
  std::shared_ptr<const SkillData> globalSkillData;
  std::shared_ptr<const QuestsData> globalQuestsData;
  std::shared_ptr<const DialogueManagerData> globalDialogueManagerData;
  std::shared_ptr<const SpecialData> globalSpecialData;
  std::shared_ptr<const GameManagerData> globalGameManagerData;
  std::shared_ptr<const AnimalData> globalAnimalData;
  std::shared_ptr<const BirdsData> globalBirdsData;
  std::shared_ptr<const CloudData> globalCloudData;
};

// The last row of each ID among a record's rows, found in one pass, so that each of many objects finds its
// own row without reading them all. Where rows share an ID, the last one wins. It refers to the IDs, which
// must outlive it.
class RowsById {
 public:
  explicit RowsById(const std::vector<NullableText>& ids);

  std::optional<size_t> Find(std::string_view id) const;

 private:
  std::unordered_map<std::string_view, size_t> last_;
};

// On each button of a slot list, for the slot that it shows just now. Its number names its file too
// (`SaveFolder::PathOf`).
class SaveSlot final : public Component {
 public:
  int index = -1;  // none yet
};

// The saves of one running game; it outlives the scenes.
class SaveLoad : public LoadedRecords {
 public:
  static SaveLoad& Of(const Component& component);

  std::vector<int> listOfSave;                     // the listed slots, in the order shown
  int numberOfSave = 0;                            // of the next new file
  bool isLoading = false;                          // set by Load, cleared by the player's first frame
  std::optional<SettingsData> globalSettingsData;  // once read or written

  // Writes the game to a new slot, which is listed only once its file is complete, and gives its number for
  // the save window to show. Throws when it cannot.
  int Save(Scene& scene);
  // Hands a save to the game scene that is about to be created.
  void Load(const std::shared_ptr<const AllDatasType>& save);

  // The last row of `id` among `ids`, the IDs of one of the loaded records. Each record's rows are looked
  // through once for all the objects that restore themselves from it.
  std::optional<size_t> LastRowOf(const std::vector<NullableText>& ids, std::string_view id) const;
  // Rows looked through by LastRowOf since the game started.
  size_t RowsLookedThrough() const { return rowsLookedThrough_; }

  // The game manager does this at the end of every frame.
  void DropRecords();

 private:
  mutable std::unordered_map<const std::vector<NullableText>*, RowsById> rowsById_;
  mutable size_t rowsLookedThrough_ = 0;
};

// What matches an object to its row of a record: made from where it stands, its name and its place among its
// siblings, so it must be taken at the first creation step.
std::string SaveId(const SceneObject& object);

}  // namespace valley
