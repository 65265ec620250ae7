#pragma once

#include <functional>
#include <string>

#include "game/menus/slot_chooser.h"

namespace valley {

// The game's lists of save slots: those of the pause's save and load windows, and of the death screen's.
class SaveWindows final : public SlotChooser {
 public:
  ObjectHandle saveSlotsList, loadSlotList, deadLoadSlotList;
  ObjectHandle saveMessage;  // the save window's

  void FillSaveList();
  void FillLoadList() { FillList(loadSlotList); }
  void FillDeadLoadList() { FillList(deadLoadSlotList); }
  // Lists a save that has just been written.
  void CreateSaveSlot(int number);
  void DeleteSaveSlot();
  void OverwriteSaveSlot();
  // Tries something with the save files, and tells the player how it went.
  void ChangeSaves(std::string success, std::string failure, const std::function<void()>& change);

 private:
  void Tell(std::string notice);
  Routine FadeInNotice();
};

}  // namespace valley
