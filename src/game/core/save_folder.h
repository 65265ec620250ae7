#pragma once

#include <filesystem>
#include <optional>

#include "game/core/folder_records.h"

namespace valley {

struct AllDatasType;
class Engine;

// The files under "saves". Each is replaced whole or not at all, and a write that fails throws, as every
// write does in a game that does not own its data folder. One that cannot be read is named on standard error,
// left as it is, and counts as absent.
class SaveFolder {
 public:
  // The highest number that a save takes. After it, saves go on from the lowest number that is free.
  static constexpr int kLastSlot = 999'999'999;

  explicit SaveFolder(const Engine& engine);
  explicit SaveFolder(const std::filesystem::path& dataFolder) : folder_(dataFolder / "saves") {}

  std::filesystem::path PathOf(int number) const { return folder_ / (std::to_string(number) + ".txt"); }
  // The first number from `least` on, or else from 0 on, that neither a file nor a slot of `listed` has.
  int FreeNumber(int least, const std::vector<int>& listed) const;

  std::optional<AllDatasType> ReadSave(int number) const;
  void WriteSave(int number, const AllDatasType& save) const;

  // Without a readable list, that of the saves which are there.
  SaveAndLoadData ReadSlotList() const;
  void WriteSlotList(const std::vector<int>& slots, int numberOfSave) const;

  std::optional<SettingsData> ReadSettings() const;
  void WriteSettings(const SettingsData& settings) const;

  // What writes cut short by a kill left here. Only for a game that holds its data folder.
  void RemoveDrafts() const;
  // A game killed after it wrote a save but before it listed it leaves the save whole and unlisted: lists it,
  // when it is readable. Such a save has a number from the list's next number on; a deleted one keeps its
  // file below it, and stays unlisted. Only for a game that holds its data folder.
  void ListUnlistedSaves() const;

 private:
  SaveAndLoadData ListFiles() const;
  template <class T>
  void Write(const std::filesystem::path& file, const T& record) const;

  std::filesystem::path folder_;
  bool mayWrite_ = true;
};

}  // namespace valley
