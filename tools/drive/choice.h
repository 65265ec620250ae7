#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/error.h"

namespace valley {

// The value that a word of a command stands for.
template <class T>
T Choice(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
    names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
  }
  throw Error("\"{}\" is none of {}", word, names);
}

}  // namespace valley
