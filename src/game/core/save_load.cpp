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
  std::vector<int> slots = listOfSave;
  const int number = folder.FreeNumber(numberOfSave, slots);
  folder.WriteSave(number, AllDatasType::Capture(scene));
  slots.push_back(number);
  try {
    folder.WriteSlotList(slots, number + 1);
  } catch (const Error&) {
    std::error_code ignored;
    std::filesystem::remove(folder.PathOf(number), ignored);
    throw;
  }
  numberOfSave = number + 1;
  return number;
}

void SaveLoad::Load(const std::shared_ptr<const AllDatasType>& save) {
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

std::string SaveId(const SceneObject& object) {
  const Vec3 at = object.Position();
  return fmt::format("{:.7G}-{}-{}", at.x * at.x + at.y * at.y + at.z * at.z, object.Name(),
                     object.SiblingIndex());
}

}  // namespace valley
