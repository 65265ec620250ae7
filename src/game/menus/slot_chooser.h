#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/script.h"

namespace valley {

class Button;
struct AllDatasType;

// What the main menu and the game's windows have in common: lists of save slots, one of which is selected.
// A list's window is its grandparent, and holds a "Message" for the player. However many slots there are, a
// list has buttons only for the rows that fit in its window, and they show whichever slots are in view.
class SlotChooser : public Script {
 public:
  ObjectHandle saveSlotPrefab;
  std::vector<Handle<Button>> slotActions;  // they act on the selected slot, so they wait for one

  // Shows the listed slots in a list, scrolled to the newest. A sibling "NoSaves" shows while there is none.
  void FillList(ObjectHandle list);
  // Chooses the slot of the button that has just been clicked.
  void SelectSaveSlot();
  void SetSelectedSaveSlotNull();
  std::optional<int> SelectedSlot() const { return selectedSlot_; }
  // The selected slot's save, read whole before anything is left behind. One that cannot be read gives
  // none, and the message of its window says so.
  std::shared_ptr<const AllDatasType> ReadSelectedSave();

 protected:
  static ObjectHandle MessageOf(ObjectHandle list);

 private:
  void ShowRows(ObjectHandle list);
  std::optional<size_t> RowNamedBy(std::string_view caption) const;
  void ShowSelection();

  std::optional<int> selectedSlot_;
  ObjectHandle selectedList_;  // where it was chosen
};

}  // namespace valley
