/*
 * Shows the save slots in scrolling lists and keeps track of the chosen one. FillList prepares a
 * list and gives its ScrollList the callbacks; ShowRows then hands the same few buttons other
 * slots as the rows shift, so the choice is kept as a slot number and not as a button. A click
 * goes through SelectSaveSlot to ShowSelection, which also switches the action buttons. The
 * numbers come from SaveLoad's listOfSave, so a list has to be filled again after that changes.
 */
#include "game/menus/slot_chooser.h"

#include <charconv>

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
constexpr std::string_view kCaptionStart = "Save ";

// The slot that a button's caption names, as "Save 12" names slot 12.
std::optional<int> SlotNamedBy(std::string_view caption) {
  if (!caption.starts_with(kCaptionStart)) return std::nullopt;
  const std::string_view digits = caption.substr(kCaptionStart.size());
  int number = 0;
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The end is compared as well, since from_chars stops at the first character that does not fit:
  // "Save 12" gives 12, but "Save 12b", "Save " and "Save -3" give none, nor does a number too
  // large for an int.
  if (problem != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
  return number;
}

}  // namespace

void SlotChooser::FillList(ObjectHandle list) {
  SetSelectedSaveSlotNull();
  Write(MessageOf(list), "");
  ScrollList& scroll = *list->Get<ScrollList>();
  const std::vector<int>& slots = SaveLoad::Of(*this).listOfSave;
  // The callbacks can outlive this object, so they hold a handle that they test, and not a bare
  // pointer.
  const Handle<SlotChooser> self(*this);
  scroll.HoldRows(
      {.count = slots.size(),
       .shift = [self, list] { self ? self->ShowRows(list) : void(); },
       .find = [self](std::string_view caption) { return self ? self->RowNamedBy(caption) : std::nullopt; }});
  // Counting starts at the buttons already there, so filling a list again neither doubles them nor
  // connects a second click handler.
  for (size_t made = list->ChildCount(); made < scroll.ChildrenForRows(); ++made) {
    GetScene().Instantiate(*saveSlotPrefab, list).Get<Button>()->OnClick(*this, &SlotChooser::SelectSaveSlot);
  }
  list->Parent()->FindChild(widget_name::kNoSaves)->SetActive(slots.empty());
  // On an empty list, size() - 1 would wrap round to a huge row.
  if (!slots.empty()) scroll.RevealRow(slots.size() - 1);
  ShowRows(list);
}

// Gives the row and not the slot number: with slots 0, 3 and 7, "Save 3" gives row 1 and "Save 5"
// gives none.
std::optional<size_t> SlotChooser::RowNamedBy(std::string_view caption) const {
  const std::optional<int> number = SlotNamedBy(caption);
  const std::vector<int>& slots = SaveLoad::Of(*this).listOfSave;
  const auto found = number ? std::ranges::find(slots, *number) : slots.end();
  if (found == slots.end()) return std::nullopt;
  return found - slots.begin();
}

// Each button takes the slot of its row, and the chosen one shows green in a bright frame.
void SlotChooser::ShowRows(ObjectHandle list) {
  const ScrollList& scroll = *list->Get<ScrollList>();
  const std::vector<int>& slots = SaveLoad::Of(*this).listOfSave;
  for (int place = 0; place < list->ChildCount(); ++place) {
    SceneObject& button = *list->Child(place);
    const size_t row = scroll.RowOf(place);
    button.SetActive(row < slots.size());
    if (row >= slots.size()) continue;
    const int number = slots[row];
    SaveSlot& slot = *button.Get<SaveSlot>();
    if (slot.index != number) {
      slot.index = number;
      Write(button, fmt::format("{}{}", kCaptionStart, number));
    }
    // The list is compared too, since the same slot number can stand in several lists.
    const bool chosen = list == selectedList_ && selectedSlot_ == number;
    button.Get<Image>()->color = chosen ? kSelectedTint : kWhite;
    button.FindChild(widget_name::kChosen)->SetActive(chosen);
  }
}

void SlotChooser::SelectSaveSlot() {
  const ObjectHandle button = GetEngine().GetUi().Selected();
  if (!button || !button->Get<SaveSlot>()) return;
  selectedSlot_ = button->Get<SaveSlot>()->index;
  selectedList_ = button->Parent();
  ShowSelection();
}

void SlotChooser::SetSelectedSaveSlotNull() {
  selectedSlot_.reset();
  // Comes before selectedList_ is cleared, because ShowSelection needs it to take the highlight
  // off the old choice.
  ShowSelection();
  selectedList_ = nullptr;
}

// What can be done to a slot can be done only while one is chosen.
void SlotChooser::ShowSelection() {
  for (const Handle<Button>& action : slotActions) MakeAvailable(*action, selectedSlot_.has_value());
  if (selectedList_) ShowRows(selectedList_);
}

std::shared_ptr<const AllDatasType> SlotChooser::ReadSelectedSave() {
  if (!selectedSlot_) return nullptr;
  std::optional<AllDatasType> save = SaveFolder(GetEngine().DataFolder()).ReadSave(*selectedSlot_);
  if (!save) {
    // selectedList_ is set here, as it is set and cleared together with selectedSlot_.
    Write(MessageOf(selectedList_), fmt::format("Save {} cannot be read.", *selectedSlot_));
    return nullptr;
  }
  return std::make_shared<const AllDatasType>(std::move(*save));
}

ObjectHandle SlotChooser::MessageOf(ObjectHandle list) {
  return list->Parent()->Parent()->FindChild(widget_name::kMessage);
}

}  // namespace valley
