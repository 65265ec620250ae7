/*
 * Feeds lines of commands to a Driver and prints its answers. A script stops at the first line
 * that fails and returns 1, while standard input carries on after a failure and returns 0 at its
 * end.
 */
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "engine/base/error.h"
#include "engine/host/command_line.h"

namespace valley {
namespace {

// Tells whether the line went well.
bool AnswerLine(Driver& driver, const std::string& line) {
  const std::optional<Json> answer = driver.Answer(line);
  if (!answer) return true;
  // An indent of -1 keeps the answer on one line, replace stops invalid UTF-8 from throwing, and
  // endl flushes so that a reader on a pipe gets it at once.
  std::cout << answer->dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  return (*answer)["ok"];
}

int RunScript(const DriverOptions& options, const std::string& script) {
  std::ifstream file(script);
  // On some platforms a directory opens as a stream and would pass for an empty script. Checked
  // before the Driver starts the game.
  if (!file || std::filesystem::is_directory(script)) throw Error("{}: the script cannot be read", script);
  Driver driver(options);
  for (std::string line; std::getline(file, line);) {
    if (!AnswerLine(driver, line)) return 1;
  }
  return 0;
}

int RunStandardInput(const DriverOptions& options) {
  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) AnswerLine(driver, line);
  return 0;
}

}  // namespace
}  // namespace valley

int main(int count, char** arguments) {
  using namespace valley;
  DriverOptions options;
  std::string script;
  const std::vector<Argument> own = {
      {"--seed", &options.seed, "The same seed and commands give the same game"},
      {"script", &script, "One command a line; standard input without it"},
  };
  return RunProgram(count, arguments, "Plays The Valley without a window", own,
                    [&](const CommonArguments& common) {
                      options.dataFolder = common.dataFolder;
                      if (common.size) options.size = *common.size;
                      return script.empty() ? RunStandardInput(options) : RunScript(options, script);
                    });
}
