#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "drive/temporary_folder.h"

namespace valley {

// valley-drive in a process of its own, with a fresh data folder, taking commands on its standard input.
class DriveProcess {
 public:
  explicit DriveProcess(uint64_t seed);
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  ~DriveProcess();

  // Sends a line that has a command on it; Answer then reads the line of JSON it gets back. Apart, so that
  // two processes can work on the same line at once.
  void Send(const std::string& line);
  std::string Answer();

 private:
  TemporaryFolder data_;
  pid_t pid_ = -1;
  FILE* commands_ = nullptr;
  FILE* answers_ = nullptr;
};

}  // namespace valley
