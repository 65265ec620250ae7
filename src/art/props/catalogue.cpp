#include "art/props/catalogue.h"

namespace valley::art {

std::vector<PropKind> AllPropKinds() {
  std::vector<PropKind> kinds;
  return kinds;
}

}  // namespace valley::art
