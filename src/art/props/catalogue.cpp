/*
 * Copies the kinds of each theme, in the order written below, into one list; a name shared by two
 * themes would stay in it twice, and a new theme needs an entry here.
 */
#include "art/props/catalogue.h"

#include "art/props/everyday.h"
#include "art/props/outposts.h"
#include "art/props/village.h"

namespace valley::art {

std::vector<PropKind> AllPropKinds() {
  const std::vector<PropKind> themes[] = {
      ArmyCampKinds(), BanditCampKinds(), TempleKinds(),          WatchtowerKinds(),
      WaysideKinds(),  CryptKinds(),      CryptFurnishingKinds(), EverydayKinds(),
      DwellingKinds(), LandmarkKinds(),   TradeKinds(),           YardKinds(),
  };
  std::vector<PropKind> kinds;
  for (const auto& theme : themes) kinds.insert(kinds.end(), theme.begin(), theme.end());
  return kinds;
}

}  // namespace valley::art
