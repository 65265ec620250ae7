/*
 * Compares the vertex colors of hero arm meshes rather than their shape. With a hero's own sleeves
 * the thumbs must match the outfit derived from the hero's look, and with each of four armors the
 * set of colors must differ from that first mesh.
 */
#include "art/hands/arms.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "art/figures/look.h"
#include "art/figures/outfit.h"
#include "art/hands/pose.h"

namespace valley::art::hands {
namespace {

// A set drops repeats and vertex order, so two meshes count as alike when they use the same
// colors, wherever these sit.
std::set<std::tuple<uint8_t, uint8_t, uint8_t>> ColorsOf(const Mesh& mesh) {
  std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colors;
  for (const Vertex& vertex : mesh.vertices) colors.insert({vertex.color.r, vertex.color.g, vertex.color.b});
  return colors;
}

// In his own clothes his hands are as his card shows them, gloved or bare; each body armor shows on them.
TEST(Arms, AHeroWearsWhatHisCardShowsOrTheArmorHePutsOn) {
  const std::pair<Hero, Look> heroes[] = {
      {Hero::Robber, kRobberHero}, {Hero::Paladin, kPaladinHero}, {Hero::Mage, kMageHero}};
  for (const auto& [hero, look] : heroes) {
    SCOPED_TRACE(static_cast<int>(hero));
    const figures::Outfit card = figures::OutfitOf(look);
    // Gloves are optional, and without them the skin color is expected.
    const Color hands = card.gloves.value_or(card.skin);
    const MeshRef own = HeroArms(hero, Sleeves::Own);
    for (const Vertex& vertex : own->vertices) {
      // The remainder drops which arm a joint belongs to, so one test finds the thumbs of both.
      if (vertex.joint % kArmJoints != kThumb && vertex.joint % kArmJoints != kThumbTip) continue;
      const Color color = vertex.color.ToColor();
      // Shading may shift a channel by up to 0.06, about 15 steps of 255.
      ASSERT_NEAR(color.r, hands.r, 0.06f);
      ASSERT_NEAR(color.g, hands.g, 0.06f);
      ASSERT_NEAR(color.b, hands.b, 0.06f);
    }
    for (const Sleeves armor : {Sleeves::Militia, Sleeves::Iron, Sleeves::Cavalry, Sleeves::Soldier}) {
      EXPECT_NE(ColorsOf(*HeroArms(hero, armor)), ColorsOf(*own)) << static_cast<int>(armor);
    }
  }
}

}  // namespace
}  // namespace valley::art::hands
