/*
 * Declares the shared options and the program's own to CLI11, parses the command line, converts
 * and checks the values given, and passes the shared ones to `run`. Flags and texts are written
 * straight into the caller's variables, while sizes and whole numbers first arrive as text and are
 * converted after parsing. Every failure on the way, also one thrown by `run`, becomes a message
 * and exit status 1.
 */
#include "engine/host/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

#include "engine/base/error.h"

namespace valley {
namespace {

PixelSize ParseSize(const std::string& text) {
  constexpr int kSmallest = 240, kLargest = 8192;
  PixelSize size{0};
  const char* end = text.data() + text.size();
  const char* next = std::from_chars(text.data(), end, size.x).ptr;
  // For "1280x720" the first read stops at the x and the second must end with the text. With
  // "1280" alone, or a number too large for an int, a side stays 0 and fails the check for the
  // smallest size.
  if (next != end && *next == 'x') next = std::from_chars(next + 1, end, size.y).ptr;
  if (next != end || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
    throw Error("--size: \"{}\" is not WIDTHxHEIGHT with both from {} to {}", text, kSmallest, kLargest);
  }
  return size;
}

// Unlike the reader of options, this takes no sign and no number too large for 64 bits.
uint64_t ParseWholeNumber(const std::string& option, const std::string& text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [next, problem] = std::from_chars(text.data(), end, value);
  if (problem != std::errc() || next != end) {
    throw Error("{}: \"{}\" is not a whole number from 0 to {}", option, text,
                std::numeric_limits<uint64_t>::max());
  }
  return value;
}

std::filesystem::path PrepareFolder(const std::string& name) {
  std::error_code problem;
  std::filesystem::create_directories(name, problem);
  if (problem) throw Error("--data-dir: \"{}\" cannot be used: {}", name, problem.message());
  // Absolute, so that a later change of the working directory does not move it.
  return std::filesystem::absolute(name);
}

}  // namespace

int RunProgram(int count, char** arguments, const std::string& description, const std::vector<Argument>& own,
               const std::function<int(const CommonArguments&)>& run) {
  CLI::App app(description);
  std::string folder, size;
  const CLI::Option* folderOption = app.add_option("--data-dir", folder, "Where saves and settings are kept");
  const CLI::Option* sizeOption = app.add_option("--size", size, "Of the picture, such as 1280x720");
  // CLI11 keeps references to these strings until it parses, so the vector has its full size from
  // the start and must not grow.
  std::vector<std::string> numbers(own.size());  // as they are given, for the numbers among them
  std::vector<const CLI::Option*> numberOptions(own.size());
  for (size_t i = 0; i < own.size(); ++i) {
    const auto& [name, value, help] = own[i];
    if (const auto* flag = std::get_if<bool*>(&value)) app.add_flag(name, **flag, help);
    if (std::holds_alternative<uint64_t*>(value)) numberOptions[i] = app.add_option(name, numbers[i], help);
    if (const auto* text = std::get_if<std::string*>(&value)) app.add_option(name, **text, help);
  }
  try {
    app.parse(count, arguments);
    for (size_t i = 0; i < own.size(); ++i) {
      // The pointer is null for flags and texts, and the option itself tests false when it was not
      // given, which leaves the caller's default alone.
      if (numberOptions[i] && *numberOptions[i])
        *std::get<uint64_t*>(own[i].value) = ParseWholeNumber(own[i].name, numbers[i]);
    }
    CommonArguments common;
    if (*sizeOption) common.size = ParseSize(size);
    // After the size, so that a wrong size ends the program before a folder is made.
    if (*folderOption) common.dataFolder = PrepareFolder(folder);
    return run(common);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    Complain(error.what());
    return 1;
  }
}

}  // namespace valley
