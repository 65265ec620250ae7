// What the GUI controller does in the save window.
#include "engine/base/error.h"
#include "engine/engine.h"
#include "game/core/all_datas_type.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"

namespace valley {

// ListSlot has to run first, because FillList builds its buttons from the listOfSave entries that
// ListSlot appends to.
void GUIController::CreateSaveSlot(int number) {
  ListSlot(number);
  FillList(saveSlotsList);
}

// The file itself stays, and its number is never used again.
void GUIController::DeleteSaveSlot() {
  // Read before the change, since FillList clears the selection. With nothing selected, no message
  // is written.
  const std::optional<int> doomed = SelectedSlot();
  if (!doomed) return;
  ChangeSaves("Save deleted.", "The save could not be deleted.", [&] {
    SaveLoad& saves = SaveLoad::Of(*this);
    std::vector<int> slots = saves.ListedSlots();
    std::erase(slots, *doomed);
    // Written before anything in memory changes, so an Error thrown here leaves the slot objects
    // and buttons as they were. With slots 1, 2 and 3 and slot 2 doomed, the list written is 1, 3.
    SaveFolder(GetEngine().DataFolder()).WriteSlotList(slots, saves.numberOfSave);
    std::erase_if(saves.listOfSave, [&](const ObjectHandle& slot) {
      if (slot->Get<SaveSlot>()->index != *doomed) return false;
      slot->Destroy();
      return true;
    });
    FillList(saveSlotsList);
  });
}

void GUIController::OverwriteSaveSlot() {
  const std::optional<int> slot = SelectedSlot();
  if (!slot) return;
  ChangeSaves("Game saved.", "The game could not be saved.", [&] {
    SaveFolder(GetEngine().DataFolder()).WriteSave(*slot, AllDatasType::Capture(GetScene()));
  });
}

// The success text is written only once the change has returned. Only Error is caught here; other
// exceptions pass on to the caller.
void GUIController::ChangeSaves(std::string success, std::string failure,
                                const std::function<void()>& change) {
  try {
    change();
    Write(saveMessage, std::move(success));
  } catch (const Error& error) {
    Complain(error.what());
    Write(saveMessage, std::move(failure));
  }
}

}  // namespace valley
