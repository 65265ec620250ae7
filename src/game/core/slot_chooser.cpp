/*
 * Each save slot has one persistent object in SaveLoad's listOfSave, and FillList clones these
 * into buttons for a list on screen. The selection is such a clone, which carries its own
 * SaveSlot, so the chosen number is read from the button itself. ListSlot adds to listOfSave only;
 * the buttons follow at the next FillList.
 */
#include "game/core/slot_chooser.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/core/labels.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"

namespace valley {
namespace {

constexpr Color kSelectedTint{0, 1, 0, 1};

}  // namespace

void SlotChooser::FillList(ObjectHandle list) {
  for (const ObjectHandle& button : list->Children()) button->SetActive(false);
  list->DestroyChildren();
  // The selected button may be among those just destroyed, and SelectSaveSlot would otherwise
  // recolour it.
  SetSelectedSaveSlotNull();
  const std::vector<ObjectHandle>& slots = SaveLoad::Of(*this).listOfSave;
  for (const ObjectHandle& slot : slots) {
    GetScene().Instantiate(*slot, list).Get<Button>()->OnClick(*this, &SlotChooser::SelectSaveSlot);
  }
  list->Parent()->FindChild("NoSaves")->SetActive(slots.empty());
  if (!slots.empty()) list->Get<ScrollList>()->Reveal(*list->Child(list->ChildCount() - 1));
}

void SlotChooser::SelectSaveSlot() {
  // Whitened before the new one is tinted, so a second click on the same button leaves it tinted.
  if (selectedSaveSlot) selectedSaveSlot->Get<Image>()->color = kWhite;
  selectedSaveSlot = GetEngine().GetUi().Selected();
  selectedSaveSlot->Get<Image>()->color = kSelectedTint;
}

std::optional<int> SlotChooser::SelectedSlot() const {
  if (!selectedSaveSlot) return std::nullopt;
  return selectedSaveSlot->Get<SaveSlot>()->index;
}

void SlotChooser::ListSlot(int number) {
  SceneObject& object = GetScene().Instantiate(*saveSlotPrefab);
  object.KeepAcrossLoads();
  Write(object, fmt::format("Save {}", number));
  SaveSlot& slot = *object.Get<SaveSlot>();
  slot.index = number;
  slot.path = SaveFolder(GetEngine().DataFolder()).PathOf(number).string();
  SaveLoad::Of(*this).listOfSave.emplace_back(object);
}

}  // namespace valley
