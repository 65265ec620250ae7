#include "engine/navigation/navigation.h"

namespace valley {

Navigation::Navigation(Scene&) {}
Navigation::~Navigation() = default;
void Navigation::Step(float) {}

}  // namespace valley
