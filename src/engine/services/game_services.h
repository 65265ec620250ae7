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
// stops the game; a file that cannot be read, or holds more lines or longer ones than any list of
// achievements, is left as it is, and so is one that this game may not write or that one more would take
// beyond any list.
class LocalGameServices final : public GameServices {
 public:
  explicit LocalGameServices(std::filesystem::path file, bool mayWrite = true)
      : file_(std::move(file)), mayWrite_(mayWrite) {}

  void SignIn() override;
  void ReportProgress(const std::string& achievement, int percent) override;
  bool IsUnlocked(const std::string& achievement) const override { return unlocked_.contains(achievement); }

 private:
  std::filesystem::path file_;
  std::set<std::string> unlocked_;
  bool signedIn_ = false;
  bool mayWrite_ = true;
};

}  // namespace valley
