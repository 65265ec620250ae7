/*
 * Keeps saves, the slot list and the settings as numbered files in one folder. Reading goes
 * through Read, which turns an Error into an absent value, and writing through Write, which checks
 * the record first and throws. A save is written before the list that names it, so the list can
 * lag behind the files: ListUnlistedSaves catches up, and ReadSlotList falls back on the files
 * themselves.
 */
#include "game/core/save_folder.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/host/display.h"
#include "engine/storage/files.h"
#include "engine/storage/record_codec.h"
#include "game/core/all_datas_type.h"

namespace valley {
namespace {

// Negative, so that PathOf serves these files too, as "-1.txt" and "-2.txt", while IsSlotNumber
// keeps them from being taken for saves.
constexpr int kSlotListNumber = -1, kSettingsNumber = -2;
constexpr std::string_view kLibraryName = "TheValley, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Looks at the name itself and does not follow a link, so even a link that leads nowhere keeps its
// number taken.
bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

// Takes a long so that what strtol returns is tested before it is narrowed to an int.
bool IsSlotNumber(long number) { return number >= 0 && number <= SaveFolder::kLastSlot; }

// Whether a file that cannot be read is named on standard error here, or left to a reader that names it.
enum class Trouble { Named, LeftToAnother };

template <class T>
std::optional<T> Read(const std::filesystem::path& file, Trouble trouble = Trouble::Named) {
  std::string culprit;  // reading names the file by itself
  try {
    const std::string bytes = ReadFile(file);
    culprit = file.string() + ": ";
    T record = ReadRecord<T>(bytes);
    // A type that has CheckLoadable is held to that when read, but still to Check when written.
    if constexpr (requires { record.CheckLoadable(); }) {
      record.CheckLoadable();
    } else {
      record.Check();
    }
    return record;
  } catch (const Error& error) {
    if (trouble == Trouble::Named) Complain(culprit + error.what());
    return std::nullopt;
  }
}

}  // namespace

SaveFolder::SaveFolder(const Engine& engine) : SaveFolder(engine.DataFolder()) {
  mayWrite_ = engine.OwnsDataFolder();
}

template <class T>
void SaveFolder::Write(const std::filesystem::path& file, const T& record) const {
  if (!mayWrite_) throw Error("{}: cannot be written: another game is using the folder", file.string());
  // Checked before the file is touched, so a bad record leaves the old file in place.
  record.Check();
  ReplaceFile(file, WriteRecord(record, kLibraryName));
}

void SaveAndLoadData::Check() const {
  if (path.size() != index.size()) throw Error("the paths and the numbers do not match");
  // One past the last slot is what a save of the last slot leaves.
  const bool nextFits = numberOfSave >= 0 && numberOfSave <= SaveFolder::kLastSlot + 1L;
  if (!nextFits || !std::all_of(index.begin(), index.end(), IsSlotNumber)) {
    throw Error("a slot number is out of range");
  }
  // Sorted in a copy, since the list's own order is the one shown. Equal numbers become
  // neighbours: 3, 1, 3 turns into 1, 3, 3.
  std::vector<int> sorted = index;
  std::ranges::sort(sorted);
  if (std::ranges::adjacent_find(sorted) != sorted.end()) throw Error("a slot is listed twice");
}

void SettingsData::Check() const {
  constexpr float kLoudest = 20;
  if (qualityLevel < 0 || qualityLevel > static_cast<int>(Quality::High))
    throw Error("there is no such quality level");
  for (const float volume : {masterVolume, musicVolume, effectsVolume}) {
    if (volume < kSilenceDecibels || volume > kLoudest) throw Error("a volume is out of range");
  }
}

// A listed slot counts as taken even when its file is gone. With `least` 5, a file 5 and a listed
// 6, the result is 7. When `least` is one past the last slot, the first loop does not run and the
// search starts from 0.
int SaveFolder::FreeNumber(int least, const std::vector<int>& listed) const {
  const std::set<int> taken(listed.begin(), listed.end());
  const auto isFree = [&](int number) { return !taken.contains(number) && !Exists(PathOf(number)); };
  for (int number = std::max(least, 0); number <= kLastSlot; ++number) {
    if (isFree(number)) return number;
  }
  for (int number = 0; number < least && number <= kLastSlot; ++number) {
    if (isFree(number)) return number;
  }
  throw Error("{}: there is no number left for a new save", folder_.string());
}

std::optional<AllDatasType> SaveFolder::ReadSave(int number) const {
  return Read<AllDatasType>(PathOf(number));
}

void SaveFolder::WriteSave(int number, const AllDatasType& save) const { Write(PathOf(number), save); }

SaveAndLoadData SaveFolder::ReadSlotList() const {
  const auto file = PathOf(kSlotListNumber);
  const auto list = Exists(file) ? Read<SaveAndLoadData>(file) : std::nullopt;
  return list ? *list : ListFiles();
}

SaveAndLoadData SaveFolder::ListFiles() const {
  SaveAndLoadData list;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
    const long number = std::strtol(entry.path().filename().c_str(), nullptr, 10);
    // strtol stops at the first character that is no digit and gives 0 for a name without a
    // number, so the path is compared as well: "007.txt" reads as 7, but the file of 7 is "7.txt".
    if (IsSlotNumber(number) && entry.path() == PathOf(number)) list.index.push_back(number);
  }
  // A directory comes in no particular order, and back() must be the highest number. Files 7 and 2
  // give 8 as the next number, an empty or absent folder gives 0. The paths stay empty;
  // WriteSlotList makes them from the numbers.
  std::sort(list.index.begin(), list.index.end());
  list.numberOfSave = list.index.empty() ? 0 : list.index.back() + 1;
  return list;
}

void SaveFolder::WriteSlotList(const std::vector<int>& slots, int numberOfSave) const {
  SaveAndLoadData list{.numberOfSave = numberOfSave};
  for (const int slot : slots) {
    list.path.emplace_back(PathOf(slot).string());
    list.index.push_back(slot);
  }
  Write(PathOf(kSlotListNumber), list);
}

std::optional<SettingsData> SaveFolder::ReadSettings() const {
  const auto file = PathOf(kSettingsNumber);
  return Exists(file) ? Read<SettingsData>(file) : std::nullopt;
}

void SaveFolder::WriteSettings(const SettingsData& settings) const {
  Write(PathOf(kSettingsNumber), settings);
}

void SaveFolder::RemoveDrafts() const { valley::RemoveDrafts(folder_); }

void SaveFolder::ListUnlistedSaves() const {
  const auto file = PathOf(kSlotListNumber);
  // The menu names a list that cannot be read, as it lists every save there instead.
  const std::optional<SaveAndLoadData> list =
      Exists(file) ? Read<SaveAndLoadData>(file, Trouble::LeftToAnother) : std::nullopt;
  if (!list) return;
  // `slots` keeps the order shown and grows, while `listed` is sorted for the binary search.
  std::vector<int> slots = list->index, listed = list->index;
  std::ranges::sort(listed);
  int next = list->numberOfSave;
  for (const int number : ListFiles().index) {
    // The save is read last, so that only files that may be new are opened. With the next number 5
    // and files 3, 5 and 6, of which none is listed, 3 is passed over, 5 and 6 are added, and the
    // next number becomes 7.
    if (number < list->numberOfSave || std::ranges::binary_search(listed, number) || !ReadSave(number))
      continue;
    slots.push_back(number);
    next = number + 1;
  }
  if (slots.size() == listed.size()) return;
  try {
    WriteSlotList(slots, next);
  } catch (const Error& error) {
    Complain(error.what());  // the saves stay where they are, and the next start tries again
  }
}

}  // namespace valley
