#include "engine/host/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/base/error.h"

namespace valley {
namespace {

PixelSize ParseSize(const std::string& text) {
  constexpr int kSmallest = 240, kLargest = 8192;
  PixelSize size{0};
  const char* end = text.data() + text.size();
  const char* next = std::from_chars(text.data(), end, size.x).ptr;
  if (next != end && *next == 'x') next = std::from_chars(next + 1, end, size.y).ptr;
  if (next != end || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
    throw Error("--size: \"{}\" is not WIDTHxHEIGHT with both from {} to {}", text, kSmallest, kLargest);
  }
  return size;
}

std::filesystem::path PrepareFolder(const std::string& name) {
  std::error_code problem;
  std::filesystem::create_directories(name, problem);
  if (problem) throw Error("--data-dir: \"{}\" cannot be used: {}", name, problem.message());
  return std::filesystem::absolute(name);
}

}  // namespace

int RunProgram(int count, char** arguments, const std::string& description, const std::vector<Argument>& own,
               const std::function<int(const CommonArguments&)>& run) {
  CLI::App app(description);
  std::string folder, size;
  const CLI::Option* folderOption = app.add_option("--data-dir", folder, "Where saves and settings are kept");
  const CLI::Option* sizeOption = app.add_option("--size", size, "Of the picture, such as 1280x720");
  for (const auto& [name, value, help] : own) {
    if (const auto* flag = std::get_if<bool*>(&value)) app.add_flag(name, **flag, help);
    if (const auto* number = std::get_if<uint64_t*>(&value)) app.add_option(name, **number, help);
    if (const auto* text = std::get_if<std::string*>(&value)) app.add_option(name, **text, help);
  }
  try {
    app.parse(count, arguments);
    CommonArguments common;
    if (*sizeOption) common.size = ParseSize(size);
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
