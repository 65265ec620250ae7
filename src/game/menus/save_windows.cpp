#include "game/menus/save_windows.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "game/core/all_datas_type.h"
#include "game/core/labels.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"

namespace valley {

namespace {

constexpr std::string_view kFolderInUse = "Another game is using the folder: nothing is saved.";

}  // namespace

void SaveWindows::FillSaveList() {
  FillList(saveSlotsList);
  Write(saveMessage, GetEngine().OwnsDataFolder() ? "" : std::string(kFolderInUse));
}

void SaveWindows::CreateSaveSlot(int number) {
  ListSlot(number);
  FillList(saveSlotsList);
}

// The file itself stays, and its number is never used again.
void SaveWindows::DeleteSaveSlot() {
  const std::optional<int> doomed = SelectedSlot();
  if (!doomed) return;
  ChangeSaves("Save deleted.", "The save could not be deleted.", [&] {
    SaveLoad& saves = SaveLoad::Of(*this);
    std::vector<int> slots = saves.ListedSlots();
    std::erase(slots, *doomed);
    SaveFolder(GetEngine()).WriteSlotList(slots, saves.numberOfSave);
    std::erase_if(saves.listOfSave, [&](const ObjectHandle& slot) {
      if (slot->Get<SaveSlot>()->index != *doomed) return false;
      slot->Destroy();
      return true;
    });
    FillList(saveSlotsList);
  });
}

void SaveWindows::OverwriteSaveSlot() {
  const std::optional<int> slot = SelectedSlot();
  if (!slot) return;
  ChangeSaves("Game saved.", "The game could not be saved.",
              [&] { SaveFolder(GetEngine()).WriteSave(*slot, AllDatasType::Capture(GetScene())); });
}

void SaveWindows::ChangeSaves(std::string success, std::string failure, const std::function<void()>& change) {
  // As the player was told at the start, and on standard error.
  if (!GetEngine().OwnsDataFolder()) return Write(saveMessage, std::string(kFolderInUse));
  try {
    change();
    Write(saveMessage, std::move(success));
  } catch (const Error& error) {
    Complain(error.what());
    Write(saveMessage, std::move(failure));
  }
}

}  // namespace valley
