#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/ui/survey.h"
#include "monkey/lookout.h"

namespace valley {

inline constexpr const char* kHeroClasses[] = {"robber", "paladin", "mage"};

struct MonkeyOptions {
  uint64_t seed = 1;
  uint64_t frames = 0;               // of play, whatever the time scale
  std::string firstClass;            // of the first game; any if empty
  std::filesystem::path dataFolder;  // a fresh temporary one if empty
  std::function<void(Engine&)> start = StartGame;
};

// A player who presses whatever is shown, moves and looks about at random, saves and loads at random and now
// and then begins a new game. He plays only as a player can: through the driver's playing commands.
class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options);
  ~Monkey();

  // Plays out the frames, and says what went wrong if anything did: a fault of the game, or a state with no
  // way out.
  std::optional<std::string> Play();

  uint64_t Played() const;
  // Told before each move, with what it is, and after each, whether he made one or not.
  std::function<void(const std::string& move)> onMove;
  std::function<void()> onStep;
  // Told when the game would not let him make it, with why.
  std::function<void(const std::string& why)> onRefusal;

  struct Tally {
    int games = 0, saves = 0, loads = 0, launches = 0;
    std::map<std::string, int> refusals;  // what the game would not let him do, by the first words of why
  };
  const Tally& GetTally() const { return tally_; }

 private:
  enum class Situation { Logo, Menu, Loading, Window, Free };
  struct Move {
    int weight;
    void (Monkey::*make)();
  };

  void Launch();
  Situation Look() const;
  Observation Sight() const;
  void MakeAMove();
  void Tell(const std::string& move);
  void Refused(const Error& error);

  // The moves.
  void Linger();
  void TapAnything();
  void PushMoveStick();
  void PushLookStick();
  void WalkSomewhere();
  void GoUpToSomething();
  void AimAtSomething();
  void Save();
  void LoadAny();
  void BeginAnyGame();
  void LeaveForTheMenu();

  const ShownWidget& PickWidget(const std::vector<ShownWidget>& widgets);
  std::optional<std::string> ChooseSomething(std::string_view doing);
  bool Clickable(std::string_view name) const;
  void LetGoOfTheSticks();

  MonkeyOptions options_;
  Random random_;
  std::optional<TemporaryFolder> temporaryFolder_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Driver> driver_;
  Lookout lookout_;
  uint64_t playedBefore_ = 0;  // by drivers that have quit
  Vec2 moveStick_{0};
  Tally tally_;
};

}  // namespace valley
