#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace valley {

// The arguments that the game and its tools have in common.
struct CommonArguments {
  std::filesystem::path dataFolder;  // empty unless given
  std::optional<PixelSize> size;     // none unless given
};

// A flag, an option with a value, or under a name without dashes a plain argument.
struct Argument {
  std::string name;
  std::variant<bool*, uint64_t*, std::string*> value;
  std::string help;
};

// The frame of a program: reads --data-dir, --size and its own arguments, then gives the exit status of
// `run`. A wrong argument or an error ends it with one line on standard error.
int RunProgram(int count, char** arguments, const std::string& description, const std::vector<Argument>& own,
               const std::function<int(const CommonArguments&)>& run);

}  // namespace valley
