#include "game/menus/slot_chooser.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/core/all_datas_type.h"
#include "game/core/labels.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"
#include "names/widgets.h"

namespace valley {
namespace {

constexpr Color kSelectedTint{0, 1, 0, 1};

}  // namespace

void SlotChooser::FillList(ObjectHandle list) {
  for (const ObjectHandle& button : list->Children()) button->SetActive(false);
  list->DestroyChildren();
  SetSelectedSaveSlotNull();
  Write(MessageOf(list), "");
  const std::vector<ObjectHandle>& slots = SaveLoad::Of(*this).listOfSave;
  for (const ObjectHandle& slot : slots) {
    GetScene().Instantiate(*slot, list).Get<Button>()->OnClick(*this, &SlotChooser::SelectSaveSlot);
  }
  list->Parent()->FindChild(widget_name::kNoSaves)->SetActive(slots.empty());
  if (!slots.empty()) list->Get<ScrollList>()->Reveal(*list->Child(list->ChildCount() - 1));
}

void SlotChooser::SelectSaveSlot() {
  ShowSelection(false);
  selectedSaveSlot = GetEngine().GetUi().Selected();
  ShowSelection(true);
}

void SlotChooser::SetSelectedSaveSlotNull() {
  ShowSelection(false);
  selectedSaveSlot = nullptr;
}

// Green in a bright frame; and what can be done to a slot can be done only while one is.
void SlotChooser::ShowSelection(bool selected) {
  for (const Handle<Button>& action : slotActions) MakeAvailable(*action, selected);
  if (!selectedSaveSlot) return;
  selectedSaveSlot->Get<Image>()->color = selected ? kSelectedTint : kWhite;
  selectedSaveSlot->FindChild(widget_name::kChosen)->SetActive(selected);
}

std::optional<int> SlotChooser::SelectedSlot() const {
  if (!selectedSaveSlot) return std::nullopt;
  return selectedSaveSlot->Get<SaveSlot>()->index;
}

std::shared_ptr<const AllDatasType> SlotChooser::ReadSelectedSave() {
  const std::optional<int> slot = SelectedSlot();
  if (!slot) return nullptr;
  std::optional<AllDatasType> save = SaveFolder(GetEngine().DataFolder()).ReadSave(*slot);
  if (!save) {
    Write(MessageOf(selectedSaveSlot->Parent()), fmt::format("Save {} cannot be read.", *slot));
    return nullptr;
  }
  return std::make_shared<const AllDatasType>(std::move(*save));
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

ObjectHandle SlotChooser::MessageOf(ObjectHandle list) {
  return list->Parent()->Parent()->FindChild(widget_name::kMessage);
}

}  // namespace valley
