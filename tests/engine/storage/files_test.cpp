/*
 * Checks that files are replaced whole or not at all, that reading refuses unsuitable paths, and
 * where the user's data folder lies. Each test works in its own temporary folder and provokes real
 * errors from the system.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "drive/temporary_folder.h"
#include "support/errors.h"

namespace valley {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

class Files : public testing::Test {
 protected:
  // Lists the top folder without going into subfolders.
  std::vector<fs::path> Listing() const { return {fs::directory_iterator(folder.Path()), {}}; }

  TemporaryFolder folder;
  // Must stay below folder, from which it is initialised.
  const fs::path file = folder.Path() / "0.txt";
};

// Stands in for a full disk: a write gets this far and then fails.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit is set, because by default it ends the process.
  // Ignored, it lets the write fail with an error. Just the soft limit changes, so the destructor
  // may raise it again.
  explicit FileSizeLimit(rlim_t size) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{size, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST_F(Files, AreCreatedWithTheirFoldersAndReplacedWhole) {
  const fs::path deep = folder.Path() / "valley/saves/0.txt";
  // The length 3 keeps the zero byte and what follows it. The sizes shrink, so leftovers of a
  // longer file would show.
  for (const std::string& bytes : {std::string(100'000, 'x'), std::string("a\0b", 3), std::string()}) {
    ReplaceFile(deep, bytes);
    EXPECT_EQ(ReadFile(deep), bytes);
  }
}

TEST_F(Files, WriteThatFailsHalfwayKeepsTheOldFile) {
  ReplaceFile(file, "old");
  const std::string error = ErrorOf([&] {
    // Ends with the lambda, so the checks below run without the limit.
    const FileSizeLimit limit(10);
    ReplaceFile(file, std::string(20, 'x'));
  });
  EXPECT_EQ(error, file.string() + ": cannot be written: File too large");
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_THAT(Listing(), ElementsAre(file));
}

TEST_F(Files, WriteWithSomethingInItsWayLeavesNoLitter) {
  // Makes 0.txt a folder that holds a file named plain. The paths below then meet a folder in the
  // file's place, a file as parent, and a file where a folder would have to be made.
  ReplaceFile(file / "plain", "");
  for (const fs::path& blocked : {file, file / "plain/1.txt", file / "plain/saves/1.txt"}) {
    EXPECT_THAT(ErrorOf([&] { ReplaceFile(blocked, "new"); }),
                StartsWith(blocked.string() + ": cannot be written"));
  }
  EXPECT_THAT(Listing(), ElementsAre(file));
}

TEST_F(Files, ReadRefusesWhatIsMissingTooLargeOrNoFile) {
  const fs::path pipe = folder.Path() / "pipe";
  // Opening a pipe without a writer can wait forever, so a plain open would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  ReplaceFile(file, "12345");
  EXPECT_EQ(ReadFile(file, 5), "12345");
  for (const fs::path& bad : {folder.Path() / "missing", file, folder.Path(), pipe}) {
    EXPECT_THAT(ErrorOf([&] { ReadFile(bad, 4); }), StartsWith(bad.string() + ": cannot be read"));
  }
}

TEST_F(Files, DataFolderIsTheUsersOwn) {
  const char* const before = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer. The pointer then serves just to tell unset
  // from empty.
  const std::string restored = before ? before : "";
  setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  EXPECT_EQ(UserDataFolder(), folder.Path() / "the-valley");

  ReplaceFile(file, "");
  setenv("XDG_DATA_HOME", file.c_str(), 1);
  EXPECT_THAT(ErrorOf(UserDataFolder), StartsWith("there is no folder for saves and settings"));
  before ? setenv("XDG_DATA_HOME", restored.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace valley
