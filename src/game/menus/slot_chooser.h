#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/script.h"

namespace valley {

class Button;
struct AllDatasType;

// What the main menu and the game's windows have in common: lists of save slots, one of which is selected.
// A list's window is its grandparent, and holds a "Message" for the player.
class SlotChooser : public Script {
 public:
  ObjectHandle saveSlotPrefab;
  ObjectHandle selectedSaveSlot;
  std::vector<Handle<Button>> slotActions;  // they act on the selected slot, so they wait for one

  // Empties a list and gives it a button for each slot. A sibling "NoSaves" shows while there is none.
  void FillList(ObjectHandle list);
  void SelectSaveSlot();
  void SetSelectedSaveSlotNull();
  std::optional<int> SelectedSlot() const;
  // The selected slot's save, read whole before anything is left behind. One that cannot be read gives
  // none, and the message of its window says so.
  std::shared_ptr<const AllDatasType> ReadSelectedSave();

 protected:
  // Makes a slot's persistent object and lists it.
  void ListSlot(int number);
  static ObjectHandle MessageOf(ObjectHandle list);

 private:
  void ShowSelection(bool selected);
};

}  // namespace valley
