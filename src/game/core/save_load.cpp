/*
 * Takes a save from the running scene to the folder, and a loaded one from the loading bar to the
 * scene. Load points the records at the parts of one save, objects find their rows through
 * LastRowOf, and DropRecords lets go of both the records and the row tables.
 */
#include "game/core/save_load.h"

#include <fmt/core.h>
#include "engine/base/error.h"

#include "engine/engine.h"
#include "game/core/all_datas_type.h"
#include "game/core/save_folder.h"

namespace valley {

SaveLoad& SaveLoad::Of(const Component& component) { return component.GetEngine().Shared<SaveLoad>(); }

int SaveLoad::Save(Scene& scene) {
  const SaveFolder folder(scene.GetEngine());
  // A copy: listOfSave is not changed here, and numberOfSave moves on only after both writes have
  // succeeded.
  std::vector<int> slots = listOfSave;
  const int number = folder.FreeNumber(numberOfSave, slots);
  folder.WriteSave(number, AllDatasType::Capture(scene));
  slots.push_back(number);
  try {
    folder.WriteSlotList(slots, number + 1);
  } catch (const Error&) {
    std::error_code ignored;
    // Otherwise ListUnlistedSaves would later list a save that was reported as failed. An error in
    // removing is ignored, so the caller gets the first one.
    std::filesystem::remove(folder.PathOf(number), ignored);
    throw;
  }
  numberOfSave = number + 1;
  return number;
}

void SaveLoad::Load(const std::shared_ptr<const AllDatasType>& save) {
  // The loading bar hands the same save over in every frame; only another one makes the rows be looked up
  // anew.
  if (globalGuardData.get() != &save->guardData) rowsById_.clear();
  // Each pointer refers to one part but shares ownership of the whole save, which therefore lives
  // until the last of them is dropped.
  globalPlayerData = {save, &save->playerData};
  globalGuardData = {save, &save->guardData};
  globalCivilianData = {save, &save->civilianData};
  globalItemData = {save, &save->itemData};
  globalLootCrateData = {save, &save->lootCrateData};
  globalInventoryData = {save, &save->inventoryData};
  globalSkillData = {save, &save->skillData};
  globalQuestsData = {save, &save->questsData};
  globalDialogueManagerData = {save, &save->dialogueManagerData};
  globalSpecialData = {save, &save->specialData};
  globalGameManagerData = {save, &save->gameManagerData};
  globalAnimalData = {save, &save->animalData};
  globalBirdsData = {save, &save->birdsData};
  globalCloudData = {save, &save->cloudData};
  isLoading = true;
}

// The table is kept under the address of `ids`, so the vector must be the one inside the loaded
// record and not a copy of it.
std::optional<size_t> SaveLoad::LastRowOf(const std::vector<NullableText>& ids, std::string_view id) const {
  auto rows = rowsById_.find(&ids);
  if (rows == rowsById_.end()) {
    rows = rowsById_.emplace(&ids, RowsById(ids)).first;
    rowsLookedThrough_ += ids.size();
  }
  return rows->second.Find(id);
}

void SaveLoad::DropRecords() {
  // Empties the base part alone; the slot list, isLoading and the settings stay. The tables must
  // go too, as they refer to text inside the records.
  static_cast<LoadedRecords&>(*this) = {};
  rowsById_.clear();
}

RowsById::RowsById(const std::vector<NullableText>& ids) {
  for (size_t row = 0; row < ids.size(); ++row) {
    // Rows without an ID are skipped, and a later row replaces an earlier one: "a", null, "a" puts
    // "a" at row 2.
    if (const NullableText& id = ids[row]) last_.insert_or_assign(*id, row);
  }
}

std::optional<size_t> RowsById::Find(std::string_view id) const {
  const auto found = last_.find(id);
  return found == last_.end() ? std::nullopt : std::optional(found->second);
}

std::string SaveId(const SceneObject& object) {
  const Vec3 at = object.Position();
  // The squared distance from the origin, to seven significant digits: a "Wolf" at (3, 0, 4) with
  // sibling index 2 gives "25-Wolf-2". Saved rows are matched by this text, so another format
  // would no longer find them.
  return fmt::format("{:.7G}-{}-{}", at.x * at.x + at.y * at.y + at.z * at.z, object.Name(),
                     object.SiblingIndex());
}

}  // namespace valley
