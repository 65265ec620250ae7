/*
 * Runs the built programs as child processes through a shell and judges them by their exit status,
 * standard output and standard error. A test hands a command line to Run and then reads the two
 * texts Run left in the fixture, which belong to the latest call only. The scratch folder stays
 * the same throughout one test, so files left by one command are there for the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "drive/temporary_folder.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"

namespace valley {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  // Runs a shell line in a scratch folder, with the built programs on the path. Gives its exit status.
  int Run(const std::string& line) {
    // The programs are expected beside the test binary, found through Linux's /proc, so the
    // directory the tests are started from doesn't matter.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The parentheses make the redirections cover the whole line, pipes and leading assignments
    // included. $PWD is expanded after the cd, so HOME is the scratch folder.
    const int status =
        std::system(fmt::format("cd '{}' && export PATH='{}':$PATH HOME=$PWD && ({}) >out 2>errors",
                                folder.Path().string(), programs.string(), line)
                        .c_str());
    out = ReadFile(folder.Path() / "out");
    errors = ReadFile(folder.Path() / "errors");
    // A shell ended by a signal gives -1, which no real exit status (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TemporaryFolder folder;
  std::string out, errors;
};

TEST_F(Programs, WhatIsWrongOrMissingGetsOneLineAndAFailingStatus) {
  // The second text must appear in the error output. 18446744073709551616 is 2^64, one more than
  // 64 unsigned bits hold. A program that hangs is ended by timeout, whose status 124 fails the
  // check for 1.
  const std::pair<const char*, const char*> cases[] = {
      {"valley --sise 800x600", "--sise"},
      {"valley --size 800", "--size"},
      {"valley --data-dir /dev/null/saves", "/dev/null/saves"},
      {"VALLEY_FONTS=/nowhere valley", "/nowhere"},
      {"SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_DIRS=/nowhere timeout 20 valley", "OpenGL"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 valley", "display"},
      {"valley-drive --seed many", "--seed"},
      {"valley-drive --seed -1", "--seed: \"-1\""},
      {"valley-drive --seed 18446744073709551616", "--seed: \"18446744073709551616\""},
      {"valley-monkey --seed -1 --minutes 1", "--seed: \"-1\""},
      {"valley-monkey --seed 1 --hours 99999999999999999999", "--hours"},
      {"valley-drive missing.txt", "missing.txt"},
  };
  for (const auto& [line, named] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Run(line), 1);
    EXPECT_THAT(errors, HasSubstr(named));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
}

TEST_F(Programs, AMistakeInTheContentIsNamedByFileLineAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(sed -i '/"Faye"/s/"Civilian"/"Civilan"/' content/cast.toml)",
       R"(cast.toml:[0-9]+: .*tag: unknown name \\"Civilan)"},
      {R"(sed -i '/^"Egg"/s/cost = 3, //' content/items.toml)",
       R"(items.toml:[0-9]+: Egg: missing field \\"cost)"},
      {R"(sed -i 's/"well"/"wel"/' content/places/village.toml)",
       R"(village.toml:[0-9]+: .*kind: unknown name)"},
  };
  for (const auto& [damage, complaint] : cases) {
    // The content is copied afresh for each case, so the damage of the case before is gone. The
    // complaint is sought in standard output, inside JSON, which is why the patterns expect a
    // backslash before a quote.
    Run(
        fmt::format("rm -rf content && cp -r '{}' content && {} && echo new-game mage | "
                    "VALLEY_CONTENT=content valley-drive",
                    ContentFolder().string(), damage));
    EXPECT_THAT(out, testing::ContainsRegex(complaint));
  }
}

TEST_F(Programs, AScriptStopsAtItsFirstFailureAndStandardInputCarriesOn) {
  // The blank line gets no reply: the four lines give three answers when read from standard input,
  // and two when the script is named and stops at "dance".
  ReplaceFile(folder.Path() / "script", "wait 0\n\ndance\nwait 0\n");
  const std::string ok = "{\"ok\":true}\n", failed = R"({"ok":false,"error":"there is no command \"dance\""})"
                                                     "\n";
  EXPECT_EQ(Run("valley-drive script"), 1);
  EXPECT_EQ(out, ok + failed);
  EXPECT_EQ(Run("valley-drive < script"), 0);
  EXPECT_EQ(out, ok + failed + ok);
}

}  // namespace
}  // namespace valley
