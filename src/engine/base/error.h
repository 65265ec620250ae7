#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace valley {

// Something went wrong that one line can explain. The line names the file, argument or object at fault.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Writes one line to standard error.
void Complain(std::string_view line);

}  // namespace valley
