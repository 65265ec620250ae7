#include "game/menus/save_windows.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "game/core/all_datas_type.h"
#include "game/core/labels.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"

namespace valley {

namespace {

constexpr std::string_view kFolderInUse = "Another game is using the folder: nothing is saved.";
constexpr int kNoticeFadeFrames = kFramesPerSecond * 2 / 5;

}  // namespace

void SaveWindows::FillSaveList() {
  FillList(saveSlotsList);
  Write(saveMessage, GetEngine().OwnsDataFolder() ? "" : std::string(kFolderInUse));
}

void SaveWindows::CreateSaveSlot(int number) {
  SaveLoad::Of(*this).listOfSave.push_back(number);
  FillList(saveSlotsList);
}

// The file itself stays, and its number is never used again.
void SaveWindows::DeleteSaveSlot() {
  const std::optional<int> doomed = SelectedSlot();
  if (!doomed) return;
  ChangeSaves("Save deleted.", "The save could not be deleted.", [&] {
    SaveLoad& saves = SaveLoad::Of(*this);
    std::vector<int> slots = saves.listOfSave;
    std::erase(slots, *doomed);
    SaveFolder(GetEngine()).WriteSlotList(slots, saves.numberOfSave);
    saves.listOfSave = std::move(slots);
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
  if (!GetEngine().OwnsDataFolder()) return Tell(std::string(kFolderInUse));
  try {
    change();
    Tell(std::move(success));
  } catch (const Error& error) {
    Complain(error.what());
    Tell(std::move(failure));
  }
}

void SaveWindows::Tell(std::string notice) {
  Write(saveMessage, std::move(notice));
  StopRoutines(&SaveWindows::FadeInNotice);
  StartRoutine(&SaveWindows::FadeInNotice);
}

// Every notice comes up anew, so that one which reads as the one before still shows that something happened.
// The window stops the game's time, so this counts frames.
Routine SaveWindows::FadeInNotice() {
  Text& text = *saveMessage->FindDownward<Text>();
  for (int frame = 1; frame <= kNoticeFadeFrames; ++frame) {
    text.style.color = text.style.color.WithAlpha(static_cast<float>(frame) / kNoticeFadeFrames);
    co_await NextFrame();
  }
}

}  // namespace valley
