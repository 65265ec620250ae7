#include "engine/services/game_services.h"

#include <sstream>
#include <utility>

#include "engine/base/error.h"
#include "engine/storage/files.h"

namespace valley {
namespace {

// Far more than a game has, and than the identifiers are long: a file beyond them is no list of achievements.
constexpr size_t kMostAchievements = 1000, kLongestIdentifier = 200;

// The game neither reads such a file nor writes one, so that it never writes what it would refuse to read.
void CheckIsAList(const std::filesystem::path& file, size_t lines, size_t lineLength) {
  if (lines > kMostAchievements || lineLength > kLongestIdentifier)
    throw Error("{}: holds more than achievements", file.string());
}

}  // namespace

void LocalGameServices::SignIn() {
  std::error_code ignored;
  if (std::exchange(signedIn_, true) || !std::filesystem::exists(file_, ignored)) return;
  try {
    std::istringstream lines(ReadFile(file_));
    for (std::string line; std::getline(lines, line);) {
      CheckIsAList(file_, unlocked_.size() + 1, line.size());
      unlocked_.insert(line);
    }
  } catch (const Error& error) {
    Complain(error.what());
    unlocked_.clear();
    mayWrite_ = false;
  }
}

void LocalGameServices::ReportProgress(const std::string& achievement, int percent) {
  SignIn();
  if (percent < 100 || !unlocked_.insert(achievement).second || !mayWrite_) return;
  std::string lines;
  for (const std::string& unlocked : unlocked_) lines += unlocked + '\n';
  try {
    CheckIsAList(file_, unlocked_.size(), achievement.size());
    ReplaceFile(file_, lines);
  } catch (const Error& error) {
    Complain(error.what());
  }
}

}  // namespace valley
