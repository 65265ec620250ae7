#pragma once

#include "scenes/valley/landscape.h"
#include "scenes/valley/places.h"

namespace valley {

// The land and what is built on it. It is made once and shared by every scene that shows it.
struct Valley {
  Landscape landscape;
  Places places;
};

Valley MakeValley();
void AddValley(Scene& scene, const Valley& valley);

}  // namespace valley
