/*
 * Carries the prisoner's health between Capture, which reads it from the scene, and a save's
 * visitor.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// The escorted prisoner.
struct SpecialData {
  static constexpr std::string_view kClassName = "SpecialData";

  int soloveyHP = 0;

  static SpecialData Capture(Scene& scene);

  void Members(auto& visit) { visit("soloveyHP", soloveyHP); }
};

}  // namespace valley
