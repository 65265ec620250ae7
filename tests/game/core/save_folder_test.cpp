#include "game/core/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "drive/temporary_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/record_codec.h"
#include "game/core/all_datas_type.h"

namespace valley {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Disk {
  rlim_t fileSize = RLIM_INFINITY;  // no file grows beyond it, as on a full disk
  bool readOnly = false;            // the data folder is on a read-only mount
};

// The real game in a process of its own, played through the driver's standard input, so that it can be
// killed at any moment or be denied the disk.
class GameProcess {
 public:
  // The status of a game that could not be given its read-only mount.
  static constexpr int kNoMount = 77;

  // Its standard error is a pipe as well, since a limit on the size of files would cut a file short.
  GameProcess(const fs::path& dataFolder, Disk disk = {}) {
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "valley-drive";
    int input[2], output[2], errors[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0)
      throw Error("there are no pipes for the game");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(errors[1], STDERR_FILENO);
      if (!Confine(disk, dataFolder)) _exit(kNoMount);
      execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), nullptr);
      _exit(127);
    }
    for (const int end : {input[0], output[1], errors[1]}) close(end);
    toGame_ = input[1];
    fromGame_ = output[0];
    errorsOfGame_ = errors[0];
    fcntl(errorsOfGame_, F_SETFL, O_NONBLOCK);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Finish();
    close(errorsOfGame_);
  }

  // The game's answer to one line, or nothing when it has gone before answering.
  std::optional<Json> Do(const std::string& line) {
    const std::string sent = line + "\n";
    if (write(toGame_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return std::nullopt;
    return Answer();
  }
  // The game is killed once this moment has come while it works on a line.
  void KillAt(Clock::time_point moment) { killAt_ = moment; }

  // What it has written to standard error since the last time. The game writes there before it answers.
  std::string TakeErrors() {
    std::string errors;
    char chunk[4096];
    for (ssize_t count; (count = read(errorsOfGame_, chunk, sizeof chunk)) > 0;) errors.append(chunk, count);
    return errors;
  }

  // Its exit status, once it has read all its lines.
  int Finish() {
    if (toGame_ >= 0) close(std::exchange(toGame_, -1));
    if (fromGame_ >= 0) close(std::exchange(fromGame_, -1));
    int status = 0;
    if (pid_ > 0 && waitpid(std::exchange(pid_, -1), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  static constexpr auto kPatience = std::chrono::seconds(60);

  // Runs in the new process before the game starts.
  static bool Confine(const Disk& disk, const fs::path& dataFolder) {
    std::signal(SIGXFSZ, SIG_IGN);  // so that a write which goes too far fails instead of killing
    const rlimit size{disk.fileSize, disk.fileSize};
    return setrlimit(RLIMIT_FSIZE, &size) == 0 && (!disk.readOnly || MountReadOnly(dataFolder));
  }

  // In a mount namespace of the game's own, so that nothing outside sees the change.
  static bool MountReadOnly(const fs::path& folder) {
    if (unshare(CLONE_NEWNS) != 0 && !EnterUserNamespace()) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }

  // Where the tests may not mount, a user namespace gives them the right for a namespace of their own.
  static bool EnterUserNamespace() {
    const std::string map = fmt::format("0 {} 1", getuid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const int file = open("/proc/self/uid_map", O_WRONLY | O_CLOEXEC);
    const bool mapped = file >= 0 && write(file, map.data(), map.size()) == static_cast<ssize_t>(map.size());
    if (file >= 0) close(file);
    return mapped;
  }

  std::optional<Json> Answer() {
    const Clock::time_point patience = Clock::now() + kPatience;
    size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
      const Clock::time_point until = std::min(killAt_, patience);
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
      pollfd ready{fromGame_, POLLIN, 0};
      if (poll(&ready, 1, std::max<int>(0, wait.count())) == 0) {
        if (Clock::now() >= patience) throw Error("the game has answered nothing for a minute");
        kill(pid_, SIGKILL);
        killAt_ = Clock::time_point::max();
        continue;
      }
      char chunk[4096];
      const ssize_t count = read(fromGame_, chunk, sizeof chunk);
      if (count <= 0) return std::nullopt;
      buffer_.append(chunk, count);
    }
    const Json answer = Json::parse(buffer_.substr(0, end));
    buffer_.erase(0, end + 1);
    return answer;
  }

  pid_t pid_ = -1;
  int toGame_ = -1, fromGame_ = -1, errorsOfGame_ = -1;
  std::string buffer_;
  Clock::time_point killAt_ = Clock::time_point::max();
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

template <class T>
bool Readable(const fs::path& file) {
  try {
    ReadRecord<T>(ReadFile(file)).Check();
    return true;
  } catch (const Error&) {
    return false;
  }
}

class SaveFolderOnDisk : public testing::Test {
 protected:
  SaveFolderOnDisk() { std::signal(SIGPIPE, SIG_IGN); }  // a killed game's pipe fails to write instead

  fs::path Saves() const { return data.Path() / "saves"; }
  fs::path File(int number) const { return SaveFolder(data.Path()).PathOf(number); }
  std::vector<int> Listed() const {
    return fs::exists(File(-1)) ? ReadRecord<SaveAndLoadData>(ReadFile(File(-1))).index : std::vector<int>{};
  }

  // Saves that the list lacks from its next number on, as a kill between a save and its listing leaves them.
  std::vector<int> UnlistedFromNext() const {
    if (!fs::exists(File(-1))) return {};
    const auto list = ReadRecord<SaveAndLoadData>(ReadFile(File(-1)));
    std::vector<int> unlisted;
    for (const auto& entry : fs::directory_iterator(Saves())) {
      const std::string name = entry.path().filename().string();
      int number = -1;
      const auto [end, problem] = std::from_chars(name.data(), name.data() + name.size(), number);
      if (problem != std::errc() || std::string_view(end) != ".txt" || number < list.numberOfSave) continue;
      if (std::ranges::count(list.index, number) == 0) unlisted.push_back(number);
    }
    return unlisted;
  }

  // Each of the files holds what it should, whole; the list names only saves that are there.
  void ExpectAllReadable() const {
    for (const auto& entry : fs::directory_iterator(Saves())) {
      const fs::path& file = entry.path();
      if (IsDraft(file)) continue;
      SCOPED_TRACE(file.string());
      if (file == File(-1)) {
        EXPECT_TRUE(Readable<SaveAndLoadData>(file));
      } else if (file == File(-2)) {
        EXPECT_TRUE(Readable<SettingsData>(file));
      } else {
        EXPECT_TRUE(Readable<AllDatasType>(file));
      }
    }
    for (const int slot : Listed()) EXPECT_TRUE(fs::exists(File(slot))) << slot;
  }
  static bool IsDraft(const fs::path& file) {
    return file.filename().string().find(".draft-") != std::string::npos;
  }

  // Of the whole data folder: the saves, the settings and the achievements.
  std::map<fs::path, std::string> Contents() const {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
      contents[entry.path()] = entry.is_directory() ? "a folder" : ReadFile(entry.path());
    }
    return contents;
  }
  std::vector<fs::path> Drafts() const {
    std::vector<fs::path> drafts;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
      if (IsDraft(entry.path())) drafts.push_back(entry.path());
    }
    return drafts;
  }

  // A game in progress with two saves and its settings.
  void MakeSaves() {
    GameProcess game(data.Path());
    for (const char* line : {"new-game paladin", "click \"Let's do it...\"", "save", "wait 1", "save",
                             "press pause", "click Settings", "click Quality", "click Low"}) {
      ASSERT_EQ(game.Do(line).value_or(Json())["ok"], true) << line;
    }
    ASSERT_EQ(game.Finish(), 0);
  }

  TemporaryFolder data;
};

// What the game is told to do while it may be killed, to the newest listed slot, which the lists always show.
struct Change {
  const char* name;
  size_t leastListed;
  bool unlistsNewest;
  std::vector<std::string> (*lines)(int newest);
};

std::vector<std::string> InSaveWindow(int slot, const char* button) {
  return {"press pause",
          "click \"Save game\"",
          fmt::format("click \"Save {}\"", slot),
          fmt::format("click {}", button),
          "click Close",
          "click Resume"};
}

const Change kChanges[] = {
    {"new save", 0, false, [](int) { return std::vector<std::string>{"save"}; }},
    {"overwrite", 1, false, [](int newest) { return InSaveWindow(newest, "Overwrite"); }},
    {"delete", 2, true, [](int newest) { return InSaveWindow(newest, "Delete"); }},
    {"settings", 0, false,
     [](int) {
       return std::vector<std::string>{"press pause",   "click Settings", "click Quality", "click Low",
                                       "click Quality", "click High",     "click Close",   "click Resume"};
     }},
};

// VALLEY_KILLS=200 plays the full count; the tests play a few.
int KillCount() {
  const char* count = std::getenv("VALLEY_KILLS");
  return count ? std::atoi(count) : 5;
}

TEST_F(SaveFolderOnDisk, AGameKilledWhileItSavesLosesNoEarlierSave) {
  constexpr auto kLongestRun = std::chrono::milliseconds(120);
  std::mt19937 random(1);
  std::map<std::string, int> killedDuring;
  size_t draftsLeft = 0, listedAgain = 0;
  const Clock::time_point start = Clock::now();
  for (int round = 0; round < KillCount(); ++round) {
    SCOPED_TRACE(round);
    std::vector<int> listed = Listed();
    listedAgain += UnlistedFromNext().size();
    GameProcess game(data.Path());
    // Each round goes on from the newest save, so every one of them is loaded again.
    const std::vector<std::string> opening =
        listed.empty() ? std::vector<std::string>{"new-game robber", "click \"Let's do it...\""}
                       : std::vector<std::string>{fmt::format("load {}", listed.back())};
    for (const std::string& line : opening) ASSERT_EQ(game.Do(line).value_or(Json())["ok"], true) << line;
    EXPECT_THAT(Drafts(), IsEmpty()) << "what the last kill left";
    EXPECT_THAT(UnlistedFromNext(), IsEmpty()) << "what the last kill left unlisted";
    game.KillAt(Clock::now() + std::uniform_int_distribution<int>(0, kLongestRun.count())(random) *
                                   std::chrono::milliseconds(1));
    for (bool alive = true; alive;) {
      const Change& change =
          kChanges[std::uniform_int_distribution<size_t>(0, std::size(kChanges) - 1)(random)];
      if (listed.size() < change.leastListed) continue;
      for (const std::string& line : change.lines(listed.empty() ? 0 : listed.back())) {
        const std::optional<Json> answer = game.Do(line);
        if (!answer) {
          ++killedDuring[change.name];
          alive = false;
          break;
        }
        ASSERT_EQ((*answer)["ok"], true) << line << ": " << answer->dump();
        if (answer->contains("slot")) listed.push_back((*answer)["slot"]);
      }
      if (alive && change.unlistsNewest) listed.pop_back();
    }
    EXPECT_EQ(game.Finish(), 128 + SIGKILL);
    EXPECT_EQ(game.TakeErrors(), "");
    ExpectAllReadable();
    if (HasFailure()) return;
  }
  draftsLeft = Drafts().size();
  std::cout << fmt::format("{} kills in {:.1f} s; killed during", KillCount(),
                           std::chrono::duration<double>(Clock::now() - start).count());
  for (const auto& [change, count] : killedDuring) std::cout << fmt::format(" {}: {},", change, count);
  std::cout << fmt::format(" {} saves listed, {} of them at a start after a kill; {} drafts left\n",
                           Listed().size(), listedAgain, draftsLeft);
}

// Every write fails, each with a line that names its file and a notice where the player asked for it.
TEST_F(SaveFolderOnDisk, AFullOrReadOnlyDiskIsNamedLosesNothingAndTheGameGoesOn) {
  MakeSaves();
  const auto before = Contents();
  const struct {
    const char* disk;
    Disk limits;
    const char* reason;
  } disks[] = {{"full", {.fileSize = 100}, "File too large"},
               {"read-only", {.readOnly = true}, "Read-only file system"}};
  const struct {
    std::vector<std::string> lines;
    int file;
    const char* notice;
  } steps[] = {
      {{"press pause", "click \"Save game\"", "click \"New save\""}, 2, "The game could not be saved."},
      {{"click \"Save 1\"", "click Overwrite"}, 1, "The game could not be saved."},
      {{"click \"Save 1\"", "click Delete"}, -1, "The save could not be deleted."},
      {{"click Close", "click Settings", "click Quality", "click High"}, -2, "Settings"},
  };
  for (const auto& [disk, limits, reason] : disks) {
    SCOPED_TRACE(disk);
    GameProcess game(data.Path(), limits);
    if (!game.Do("load 1") && game.Finish() == GameProcess::kNoMount)
      GTEST_SKIP() << "no read-only mount here";
    EXPECT_EQ(game.TakeErrors(), "");
    for (const auto& [lines, file, notice] : steps) {
      SCOPED_TRACE(lines.back());
      for (const std::string& line : lines) ASSERT_EQ(game.Do(line).value_or(Json())["ok"], true) << line;
      EXPECT_THAT(game.Do("ui")->dump(), HasSubstr(notice));
      // Opening the settings writes them as well, which gives a second line.
      EXPECT_THAT(Lines(game.TakeErrors()),
                  AllOf(Not(IsEmpty()),
                        Each(fmt::format("valley: {}: cannot be written: {}", File(file).string(), reason))));
    }
    for (const char* line : {"click Close", "click Resume", "wait 1"})
      EXPECT_EQ(game.Do(line).value_or(Json())["ok"], true);
    EXPECT_EQ(game.Do("state").value_or(Json())["scene"], "MainScene");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(Contents(), before);
  }
}

// A game that starts while another one has the folder says so, plays on, and writes nothing there: neither
// saves, nor the list, nor settings or achievements, nor the removal of drafts, which might be the other
// game's. Once the other game has gone, however it went, the next one owns the folder.
TEST_F(SaveFolderOnDisk, ASecondGameOnTheFolderIsToldSoWritesNothingAndLeavesTheFirstAlone) {
  MakeSaves();
  GameProcess first(data.Path());
  ASSERT_EQ(first.Do("load 1").value_or(Json())["ok"], true);
  // As a write of the first game's stands when the second one starts.
  const fs::path draft = File(1).string() + ".draft-Ab12Cd";
  ReplaceFile(draft, "half a save");
  const auto before = Contents();

  GameProcess second(data.Path());
  ASSERT_EQ(second.Do("wait 2.1").value_or(Json())["ok"], true);
  EXPECT_EQ(Lines(second.TakeErrors()),
            std::vector<std::string>{fmt::format(
                "valley: {}: another game is using this folder, so this one will write nothing there",
                data.Path().string())});
  EXPECT_THAT(second.Do("ui")->dump(), HasSubstr("Another game is using the folder of saves and settings."));
  const std::string refused = "Another game is using the folder: nothing is saved.";
  for (const char* line :
       {"new-game mage", "click \"Let's do it...\"", "press pause", "click Settings", "click Quality",
        "click High", "click Close", "click \"Save game\"", "click \"New save\"", "click \"Save 1\"",
        "click Overwrite", "click \"Save 0\"", "click Delete", "click Close", "click Resume", "load 0"}) {
    ASSERT_EQ(second.Do(line).value_or(Json())["ok"], true) << line;
    const std::set<std::string_view> changes = {"click \"Save game\"", "click \"New save\"",
                                                "click Overwrite", "click Delete"};
    if (changes.contains(line)) {
      EXPECT_THAT(second.Do("ui")->dump(), HasSubstr(refused)) << line;
    }
  }
  EXPECT_EQ(second.Do("state").value_or(Json())["scene"], "MainScene");
  EXPECT_EQ(second.Do("save").value_or(Json())["ok"], false);
  EXPECT_EQ(second.Finish(), 0);
  EXPECT_EQ(second.TakeErrors(), "");
  EXPECT_EQ(Contents(), before);

  EXPECT_EQ(first.Do("save").value_or(Json())["slot"], 2);
  EXPECT_EQ(Listed(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(first.TakeErrors(), "");
  ExpectAllReadable();

  first.KillAt(Clock::now());
  EXPECT_FALSE(first.Do("wait 10").has_value());
  // Beside the drafts that the first game leaves, some files that look like drafts but are not the game's.
  const fs::path notOurs[] = {data.Path() / "notes.txt.draft-Ab12Cd", File(0).string() + ".draft-Ab12C",
                              File(0).string() + ".draft-Ab12C!"};
  for (const fs::path& file :
       {data.Path() / "achievements.txt.draft-Qw34Er", notOurs[0], notOurs[1], notOurs[2]}) {
    ReplaceFile(file, "");
  }
  GameProcess third(data.Path());
  EXPECT_EQ(third.Do("load 2").value_or(Json())["ok"], true);
  EXPECT_THAT(Drafts(), testing::UnorderedElementsAreArray(notOurs));
  EXPECT_EQ(third.Do("save").value_or(Json())["slot"], 3);
  EXPECT_EQ(third.TakeErrors(), "");
}

}  // namespace
}  // namespace valley
