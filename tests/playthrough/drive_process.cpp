/*
 * Starts the driver with a pipe on each of its standard streams, then trades single lines with it:
 * a command out, an answer back. Destruction ends the input and waits for the process to finish.
 */
#include "playthrough/drive_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "engine/base/error.h"

namespace valley {
namespace {

// Found beside the running test program, whatever the working directory is.
std::string DriverProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "valley-drive";
}

}  // namespace

DriveProcess::DriveProcess(uint64_t seed) {
  std::array<int, 2> toChild{}, fromChild{};
  if (pipe(toChild.data()) != 0 || pipe(fromChild.data()) != 0) throw Error("no pipe for the driver");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  // Once duplicated, the originals must go: a child that kept the writing end of its own input
  // would never see that input end.
  for (int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
    posix_spawn_file_actions_addclose(&actions, end);

  const std::string program = DriverProgram(), seedText = std::to_string(seed), data = data_.Path().string();
  std::array<const char*, 6> arguments{program.c_str(), "--seed",     seedText.c_str(),
                                       "--data-dir",    data.c_str(), nullptr};
  const int failed =
      posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends, so that reading reports the end when the child exits.
  close(toChild[0]);
  close(fromChild[1]);
  commands_ = fdopen(toChild[1], "w");
  answers_ = fdopen(fromChild[0], "r");
  if (failed) throw Error("{}: cannot be started", program);
}

DriveProcess::~DriveProcess() {
  // Closing comes before waiting, since a driver still waiting for commands would otherwise never
  // finish.
  if (commands_) fclose(commands_);
  if (answers_) fclose(answers_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void DriveProcess::Send(const std::string& line) {
  fputs((line + "\n").c_str(), commands_);
  // Without the flush the command could stay in the buffer while Answer waits for its reply.
  fflush(commands_);
}

std::string DriveProcess::Answer() {
  std::string answer;
  for (int c; (c = fgetc(answers_)) != EOF && c != '\n';) answer += char(c);
  if (answer.empty()) throw Error("the driver stopped without an answer");
  return answer;
}

}  // namespace valley
