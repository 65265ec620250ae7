#pragma once

#include <filesystem>
#include <optional>

#include "game/core/menu_records.h"

namespace valley {

struct AllDatasType;

// The files under "saves". Each is replaced whole or not at all, and a write that fails throws. One that
// cannot be read is named on standard error, left as it is, and counts as absent.
class SaveFolder {
 public:
  static constexpr int kLastSlot = 999'999'999;

  explicit SaveFolder(const std::filesystem::path& dataFolder) : folder_(dataFolder / "saves") {}

  std::filesystem::path PathOf(int number) const { return folder_ / (std::to_string(number) + ".txt"); }
  // The first number from `least` on that no file has.
  int FreeNumber(int least) const;

  std::optional<AllDatasType> ReadSave(int number) const;
  void WriteSave(int number, const AllDatasType& save) const;

  // Without a readable list, that of the saves which are there.
  SaveAndLoadData ReadSlotList() const;
  void WriteSlotList(const std::vector<int>& slots, int numberOfSave) const;

  std::optional<SettingsData> ReadSettings() const;
  void WriteSettings(const SettingsData& settings) const;

 private:
  SaveAndLoadData ListFiles() const;

  std::filesystem::path folder_;
};

}  // namespace valley
