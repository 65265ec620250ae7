#include "art/props/catalogue.h"

#include "art/props/everyday.h"

namespace valley::art {

std::vector<PropKind> AllPropKinds() {
  const std::vector<PropKind> themes[] = {
      EverydayKinds(),
  };
  std::vector<PropKind> kinds;
  for (const auto& theme : themes) kinds.insert(kinds.end(), theme.begin(), theme.end());
  return kinds;
}

}  // namespace valley::art
