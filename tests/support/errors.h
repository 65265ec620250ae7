#pragma once

#include <string>

#include "engine/base/error.h"

namespace valley {

// The line of the Error that `action` throws.
template <class Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace valley
