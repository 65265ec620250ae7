#include "game/core/all_datas_type.h"

#include <cmath>

#include "engine/base/error.h"

namespace valley {
namespace {

// No game comes near these, and within them no rule overflows.
constexpr int kLargestCount = 10'000'000;
constexpr float kLargestReal = 1'000'000;

template <class T>
void CheckValue(std::string_view name, const T& value) {
  if constexpr (Record<T>) {
    ForEachMember(value, [](std::string_view member, const auto& inner) { CheckValue(member, inner); });
    if constexpr (requires { value.Check(); }) value.Check();
  } else if constexpr (std::is_same_v<T, int>) {
    if (value < -kLargestCount || value > kLargestCount) throw Error("{}: {} is out of range", name, value);
  } else if constexpr (std::is_same_v<T, float>) {
    if (std::abs(value) > kLargestReal) throw Error("{}: {} is out of range", name, value);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    for (int axis = 0; axis < 3; ++axis) CheckValue(name, value[axis]);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) CheckValue(name, *value);
  } else if constexpr (requires { value.begin(); }) {
    for (const auto& element : value) CheckValue(name, element);
  }
}

}  // namespace

// The records are built with the player first; each of them only reads the scene, so the order leaves the
// bytes as they are, and the file keeps the order of Members.
AllDatasType AllDatasType::Capture(Scene& scene) {
  AllDatasType save;
  save.playerData = PlayerData::Capture(scene);
  save.civilianData = CivilianData::Capture(scene);
  save.guardData = GuardData::Capture(scene);
  save.itemData = ItemData::Capture(scene);
  save.lootCrateData = LootCrateData::Capture(scene);
  save.inventoryData = InventoryData::Capture(scene);
  save.skillData = SkillData::Capture(scene);
  save.questsData = QuestsData::Capture(scene);
  save.dialogueManagerData = DialogueManagerData::Capture(scene);
  save.specialData = SpecialData::Capture(scene);
  save.gameManagerData = GameManagerData::Capture(scene);
  save.animalData = AnimalData::Capture(scene);
  save.birdsData = BirdsData::Capture(scene);
  save.cloudData = CloudData::Capture(scene);
  return save;
}

void AllDatasType::Check() const {
  ForEachMember(*this, [](std::string_view name, const auto& record) { CheckValue(name, record); });
}

}  // namespace valley
