// Plays at random for hours in a process of its own, watched by this one, which tells the seed and the game
// minute of whatever goes wrong: a fault of the game, a state with no way out, a crash, a hang, or what the
// sanitizers find at the end.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <new>
#include <thread>

#include "engine/base/error.h"
#include "engine/host/command_line.h"
#include "monkey/monkey.h"

namespace valley {
namespace {

// One minute of game time, as counted in frames.
constexpr uint64_t kFramesPerMinute = 60 * kFramesPerSecond;
// The frame count starts at 0 and the first step changes it, so starting the game has to fit into
// this time as well.
constexpr auto kHang = std::chrono::minutes(5);  // of real time without a move

// Written by the player, read by the one who watches him.
struct Progress {
  // The flags and the frame are atomic because the watcher polls them while the player runs. The
  // move is plain text: the watcher reads it once the player has ended.
  std::atomic<uint64_t> frame{0};
  std::atomic<bool> told{false};      // the player has said what went wrong
  std::atomic<bool> finished{false};  // and he has played out his time
  std::array<char, 200> move{};
};

struct Run {
  uint64_t seed;
  uint64_t minutes;
  std::string firstClass;
  std::filesystem::path dataFolder;
  bool tellMoves = false;
};

uint64_t Minute(uint64_t frame) { return frame / kFramesPerMinute; }

void Report(const Run& run, uint64_t frame, const std::string& what) {
  Complain(fmt::format("seed {}, minute {}: {}", run.seed, Minute(frame), what));
}

// In megabytes.
long ResidentMemory() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void PrintTally(const Run& run, const Monkey& monkey, double seconds, long firstMemory) {
  const Monkey::Tally& tally = monkey.GetTally();
  fmt::print(
      "seed {}: {} minutes of play in {:.0f} s; {} games begun, {} saves, {} loads, {} launches; "
      "resident memory {} MB after the first minute, {} MB at the end\n",
      run.seed, Minute(monkey.Played()), seconds, tally.games, tally.saves, tally.loads, tally.launches,
      firstMemory, ResidentMemory());
  for (const auto& [why, times] : tally.refusals) fmt::print("  refused {} times: {}\n", times, why);
}

// Runs in the child process. It returns 1 for a failure it has reported itself and 0 when the time
// is played out; the tally is printed in the second case alone.
int Play(const Run& run, Progress& progress) {
  const auto start = std::chrono::steady_clock::now();
  Monkey monkey({.seed = run.seed,
                 .frames = run.minutes * kFramesPerMinute,
                 .firstClass = run.firstClass,
                 .dataFolder = run.dataFolder});
  // 0 means not measured yet. The first measurement waits for a minute of play, so that what the
  // start loads is not taken for growth.
  long firstMemory = 0;
  uint64_t hoursTold = 0;
  monkey.onMove = [&](const std::string& move) {
    // Copies at most 199 characters; the last byte stays zero from the initialization, so a longer
    // move is cut short but still ends properly.
    std::strncpy(progress.move.data(), move.c_str(), progress.move.size() - 1);
    if (run.tellMoves) fmt::print("{:.2f} {}\n", double(monkey.Played()) / kFramesPerMinute, move);
  };
  monkey.onStep = [&] {
    const uint64_t played = monkey.Played();
    progress.frame = played;
    if (firstMemory == 0 && played >= kFramesPerMinute) firstMemory = ResidentMemory();
    // Compares whole hours instead of testing for an exact frame, since one move may pass many
    // frames. At minute 61 the hour is 1, which is more than 0, so it is told once.
    if (Minute(played) / 60 > hoursTold) {
      hoursTold = Minute(played) / 60;
      fmt::print("seed {}, hour {}: resident memory {} MB\n", run.seed, hoursTold, ResidentMemory());
      // Output to a pipe or a file is buffered, and this lets the hour be seen while the run goes
      // on.
      std::fflush(stdout);
    }
  };
  if (run.tellMoves) monkey.onRefusal = [](const std::string& why) { fmt::print("  refused: {}\n", why); };
  if (const auto failure = monkey.Play()) {
    Report(run, monkey.Played(), fmt::format("{}, while {}", *failure, progress.move.data()));
    // Set after the report, so that a crash in the middle of reporting is still told by the
    // watcher.
    progress.told = true;
    return 1;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  PrintTally(run, monkey, seconds.count(), firstMemory);
  // Set before the process winds down. A bad exit status after this point is put down to the end
  // of the game and not to the last move.
  progress.finished = true;
  return 0;
}

// Expects the status of a player who has ended badly without saying why. The signal is asked for
// first, as the exit status has a meaning only if the process exited by itself.
std::string Ending(int status, const Progress& progress) {
  if (WIFSIGNALED(status))
    return fmt::format("the game crashed with signal {} ({}), while {}", WTERMSIG(status),
                       strsignal(WTERMSIG(status)), progress.move.data());
  if (progress.finished)
    return fmt::format("the sanitizers found faults, leaks perhaps, as the game ended (status {})",
                       WEXITSTATUS(status));
  return fmt::format("the sanitizers stopped the game (status {}), while {}", WEXITSTATUS(status),
                     progress.move.data());
}

// Waits for the player to end, and tells what went wrong unless he did.
int Watch(const Run& run, pid_t player, const Progress& progress) {
  uint64_t lastFrame = 0;
  auto lastMove = std::chrono::steady_clock::now();
  for (int status = 0;;) {
    // WNOHANG makes this a poll, which returns 0 while the player is running, so the loop can look
    // for a hang as well.
    if (waitpid(player, &status, WNOHANG) == player) {
      // A player who has told his failure is not reported twice; his status is passed on. A death
      // by signal is reported even if he had told something before.
      if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || progress.told)) return WEXITSTATUS(status);
      Report(run, progress.frame, Ending(status, progress));
      return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    if (progress.frame != lastFrame) {
      lastFrame = progress.frame;
      lastMove = now;
    } else if (now - lastMove > kHang) {
      // The kill is followed by a wait, which reaps the process and makes sure that the move is no
      // longer being written when it is read.
      kill(player, SIGKILL);
      waitpid(player, nullptr, 0);
      Report(run, progress.frame,
             fmt::format("the game hung for five minutes, while {}", progress.move.data()));
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

int Supervise(const Run& run) {
  // Shared and anonymous, so both processes see the same memory after the fork. In ordinary memory
  // the child would write to its own copy, and the watcher would see frame 0 until he took it for
  // a hang.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw Error("no memory to share with the player");
  Progress& progress = *new (shared) Progress;
  // The child inherits a copy of unwritten output, which would otherwise be printed by both
  // processes.
  std::fflush(nullptr);
  const pid_t player = fork();
  if (player < 0) throw Error("the player cannot be started");
  if (player > 0) return Watch(run, player, progress);
  // Stopping the watcher, as a test's time limit does, stops the player too.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The child returns through main like an ordinary program, so checks that run at exit, such as
  // the one for leaks, take place.
  return Play(run, progress);
}

}  // namespace
}  // namespace valley

int main(int count, char** arguments) {
  using namespace valley;
  Run run{.seed = 1, .minutes = 0};
  uint64_t hours = 0;
  const std::vector<Argument> own = {
      {"--seed", &run.seed, "Of the player's choices and of the game"},
      {"--hours", &hours, "Of game time to play"},
      {"--minutes", &run.minutes, "Of game time to play, besides the hours"},
      {"--class", &run.firstClass, "Of the first game: robber, paladin or mage; later ones are any"},
      {"--moves", &run.tellMoves, "Prints each move after the minute it begins in"},
  };
  return RunProgram(count, arguments, "Plays The Valley at random, looking for a way to break it", own,
                    [&](const CommonArguments& common) {
                      // The options are bound by pointer, so the sum is made in here, when the
                      // command line has been read: 2 hours and 30 minutes give 150.
                      run.minutes += 60 * hours;
                      run.dataFolder = common.dataFolder;
                      if (run.minutes == 0) throw Error("--hours or --minutes: give the time to play");
                      // A misspelt class is refused here, before a process is started for it.
                      if (!run.firstClass.empty() && std::ranges::count(kHeroClasses, run.firstClass) == 0)
                        throw Error("--class: \"{}\" is none of robber, paladin, mage", run.firstClass);
                      return Supervise(run);
                    });
}
