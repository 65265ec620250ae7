#include "engine/services/game_services.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/base/error.h"
#include "engine/storage/files.h"

namespace valley {
namespace {

// Far more than a game has, and than the identifiers are long: a file beyond them is no list of achievements.
constexpr size_t kMostAchievements = 1000, kLongestIdentifier = 200;

// The game neither reads such a file nor writes one, so that it never writes what it would refuse to read.
// Every line counts, a repeated one too.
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
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
      CheckIsAList(file_, ++count, line.size());
      unlocked_.insert(line);
    }
  } catch (const Error& error) {
    Complain(error.what());
    unlocked_.clear();
    fileRefused_ = true;
  }
}

void LocalGameServices::ReportProgress(const std::string& achievement, int percent) {
  SignIn();
  if (percent < 100 || !unlocked_.insert(achievement).second) return;
  Keep(achievement);
}

// A game that may not write here has said so once when it started.
void LocalGameServices::Keep(const std::string& achievement) {
  if (!mayWrite_) return;
  if (fileRefused_) {
    Complain(fmt::format("{}: {} is not kept, as the file is left as it is", file_.string(), achievement));
    return;
  }
  MakeRoomFor(achievement);
  std::string lines;
  for (const std::string& unlocked : unlocked_) lines += unlocked + '\n';
  try {
    CheckIsAList(file_, unlocked_.size(), achievement.size());
    ReplaceFile(file_, lines);
  } catch (const Error& error) {
    Complain(fmt::format("{}; {} is not kept", error.what(), achievement));
  }
}

// Ours are far fewer than the file may hold, so only lines that name none of ours can fill it, and one of
// them gives way, the last.
void LocalGameServices::MakeRoomFor(const std::string& achievement) {
  if (unlocked_.size() <= kMostAchievements || !achievements_.contains(achievement)) return;
  const auto last = std::ranges::find_if(unlocked_.rbegin(), unlocked_.rend(), [&](const std::string& line) {
    return !achievements_.contains(line);
  });
  if (last == unlocked_.rend()) return;
  Complain(fmt::format("{}: is full, so \"{}\", which names no achievement of this game, gives way to {}",
                       file_.string(), *last, achievement));
  unlocked_.erase(std::next(last).base());
}

}  // namespace valley
