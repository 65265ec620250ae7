#pragma once

#include <optional>

#include "engine/scene/script.h"

namespace valley {

// What the main menu and the game's windows have in common: lists of save slots, one of which is selected.
class SlotChooser : public Script {
 public:
  ObjectHandle saveSlotPrefab;
  ObjectHandle selectedSaveSlot;

  // Empties a list and gives it a button for each slot. A sibling "NoSaves" shows while there is none.
  void FillList(ObjectHandle list);
  void SelectSaveSlot();
  void SetSelectedSaveSlotNull() { selectedSaveSlot = nullptr; }
  std::optional<int> SelectedSlot() const;

 protected:
  // Makes a slot's persistent object and lists it.
  void ListSlot(int number);
};

}  // namespace valley
