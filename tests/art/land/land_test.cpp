/*
 * Checks the valley's ground against the real land.toml, and the plan reader against small broken
 * files. The terrain tests share one plan, build a Terrain from it and sample heights, slopes and
 * distances. Another test makes the full Land to see where its solid things stand.
 */
#include "art/land/land.h"

#include <fstream>

#include "art/land/terrain.h"
#include "drive/temporary_folder.h"
#include "engine/storage/content.h"
#include "support/engine_test.h"
#include "support/errors.h"

namespace valley::art {
namespace {

// The file is read at the first call and kept for the later tests. It is const, so a test that
// needs a different plan changes a copy.
const LandPlan& Plan() {
  static const LandPlan plan = ReadLandPlan(ContentFolder() / "land.toml");
  return plan;
}

// The angle between the ground's normal and straight up: 0 on level ground.
float SlopeAt(const Terrain& terrain, Vec2 place) { return AngleBetween(terrain.NormalAt(place), kUp); }

// Of the posts at each site, the highest, the lowest and those nearest to other ground.
TEST(Land, LiesAtTheHeightOfEveryPost) {
  const Vec3 posts[] = {
      {78, 21.5f, 44},
      {63.73f, 21.718f, 26.188f},
      {25.82f, 21.33112f, -60.04f},
      {24.36f, 21.42f, -57.78f},
      {32.86f, 22.16f, -67.28f},
      {37.94f, 22.16f, -61.46f},
      {11.91f, 22.345f, -53.4f},
      {50, 21.61f, -87.82f},
      {52.2f, 21.7f, -79.3f},
      {68.01f, 22.32f, -80.53f},
      {152.4f, 22.32f, -48.69f},
      {150, 21.95f, -43.1f},
      {158.65f, 22.32f, -9.33f},
      {154.47f, 22.09f, -9.1f},
      {56.19f, 22.32f, 160.36f},
      {51.47f, 21.95f, 161.92f},
      {104.6f, 22.32f, 145.2f},
      {98, 22.09f, 141.6f},
      {-8, 22, 110},
      {-44.2f, 21, 63.02f},
      {-48.69f, 21, -23.67f},
      {-1.73f, 21, 39.5f},
      {6.29f, 21, 78.93f},
  };
  const Terrain terrain(Plan());
  for (const Vec3 post : posts) {
    EXPECT_NEAR(terrain.HeightAt(Flat(post)), post.y, 0.42f) << testing::PrintToString(post);
  }
}

TEST(Land, HasLevelSitesGentleRoadsAndNoPits) {
  const Terrain terrain(Plan());
  HeightField places = MakeGrid(1.5f, 0);
  VisitSamples(places, kGroundExtent, [&](Vec2 place, float) {
    // After a first failure the other samples are skipped, so that one bad spot does not fill the
    // log. Points beyond the outline are not judged.
    if (HasFailure() || DistanceToOutline(place, Plan().outline) > 0) return;
    for (const LandPlan::Site& site : Plan().sites) {
      // Distances are negative inside an area. The outermost unit of a site is left out, so just
      // its inner part must be level.
      if (site.area.DistanceTo(place) > -1) continue;
      EXPECT_NEAR(terrain.HeightAt(place), site.height, 0.1f) << site.name << testing::PrintToString(place);
    }
    // The mountains, and a strip 6 wide before them, may be as steep as they like.
    if (terrain.IntoMountains(place) > -6) return;
    // Bare earth, where the distance is negative, must stay under 15 degrees and other ground
    // under 42.
    const float steepest = terrain.FromBareEarth(place) < 0 ? 15 : 42;
    EXPECT_LT(SlopeAt(terrain, place), steepest) << testing::PrintToString(place);
  });
}

TEST(Land, ScattersNothingSolidOnRoadsOrSites) {
  LandPlan plan = Plan();
  // Plants set by hand in the plan are taken out of this copy, which leaves what is scattered.
  plan.plants.clear();
  const Terrain terrain(plan);
  const Land land = MakeLand(plan);
  std::vector<Vec3> solids;
  for (const Land::Trunk& trunk : land.trunks) solids.push_back(trunk.foot);
  // An obstacle is tested by the corners of its hull, moved to where it stands, since its middle
  // could be clear of a road while an edge reaches over it.
  for (const Land::Obstacle& obstacle : land.obstacles) {
    for (const Vertex& corner : obstacle.hull->vertices)
      solids.push_back(obstacle.place.Apply(corner.position));
  }
  // Without this the loop below would pass on an empty land.
  ASSERT_FALSE(solids.empty());
  for (const Vec3 solid : solids) {
    ASSERT_GT(terrain.FromBareEarth(Flat(solid)), 0) << testing::PrintToString(solid);
    for (const LandPlan::Site& site : plan.sites)
      ASSERT_GT(site.area.DistanceTo(Flat(solid)), 0) << site.name;
  }
}

TEST(LandPlan, NamesTheFieldAtFault) {
  const struct {
    const char *text, *complaint;
  } cases[] = {
      {"plants = [{kind = 'palm', at = [0, 0]}]", "land.toml:3: plants[0].kind: unknown name \"palm\""},
      {"roads = [{width = 3, points = [[1, 1]]}]", "roads[0].points: has too few points"},
      {"patches = [{center = [0, 0], radius = 0}]", "patches[0].radius: must be more than 0"},
      {"patches = [{min = [5, 5], max = [9, 0]}]", "patches[0].max: must lie north-east"},
      {"woods = [{center = [0, 0], radius = 9, density = 1, trees = []}]", "woods[0].trees: names no tree"},
      {"roads = [{width = 3, points = [[0, 0], [1e30, 0]]}]", "roads[0].points[1]: lies off the map"},
  };
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "land.toml";
  for (const auto [text, complaint] : cases) {
    std::ofstream(file) << "outline = [[0, 0], [9, 0], [0, 9]]\ngorge = [[0, 0], [9, 9]]\n" << text;
    EXPECT_THAT(ErrorOf([&] { ReadLandPlan(file); }), testing::HasSubstr(complaint));
  }
}

}  // namespace
}  // namespace valley::art
