#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace valley {

// Whoever keeps the player's achievements.
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void SignIn() = 0;
  virtual void ReportProgress(const std::string& achievement, int percent) = 0;
  virtual bool IsUnlocked(const std::string& achievement) const = 0;
};

// Keeps them in a file, an identifier to a line. Trouble with the file is named on standard error and never
// stops the game. A file that cannot be read, or holds more lines or longer ones than any list of
// achievements, is left as it is, and each achievement earned meanwhile is named as not kept. Identifiers
// that are none of `achievements` (another game's, or no one's) are kept too, but never in the way of one of
// ours.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(std::filesystem::path file, std::set<std::string> achievements, bool mayWrite = true)
      : file_(std::move(file)), achievements_(std::move(achievements)), mayWrite_(mayWrite) {}

  void SignIn() override;
  void ReportProgress(const std::string& achievement, int percent) override;
  bool IsUnlocked(const std::string& achievement) const override { return unlocked_.contains(achievement); }

 private:
  void Keep(const std::string& achievement);
  void MakeRoomFor(const std::string& achievement);

  std::filesystem::path file_;
  std::set<std::string> achievements_;
  std::set<std::string> unlocked_;
  bool signedIn_ = false;
  bool mayWrite_ = true;
  bool fileRefused_ = false;
};

}  // namespace valley
