#include "engine/navigation/nav_agent.h"
#include "support/game_test.h"

namespace valley {
namespace {

// Where the story sends people.
struct Post {
  const char* who;
  Vec3 at;
  float tolerance = 0.5f;  // a warrior's
};
constexpr float kVillagersTolerance = 1;

const Post kPosts[] = {
    {"Republican3", {158.65f, 22.32f, -9.33f}},
    {"Republican4", {154.47f, 22.09f, -9.1f}},
    {"Republican1", {158.3f, 22.25f, -13}},
    {"Republican2", {155.3f, 22.16f, -13}},
    {"HeadOfRepublican", {156.4f, 22.16f, -15.55f}},
    {"Royalist3", {104.6f, 22.32f, 145.2f}},
    {"Royalist4", {98, 22.09f, 141.6f}},
    {"Royalist1", {97.97f, 22.25f, 145.75f}},
    {"Royalist2", {101, 22.16f, 147}},
    {"HeadOfRoyalists", {98.58f, 22.16f, 148.84f}},
    {"Republican3", {152.4f, 22.32f, -48.69f}},
    {"Republican4", {149, 22.09f, -31}},
    {"Republican1", {151.279f, 22.16f, -38.95f}},
    {"Republican2", {153.49f, 22.16f, -40.65f}},
    {"HeadOfRepublican", {150, 21.95f, -43.1f}},
    {"StrangeRoyalist", {155, 21.95f, -38.3f}},
    {"Royalist3", {56.18795f, 22.32f, 160.3629f}},
    {"Royalist4", {41.2506f, 22.09f, 160.5618f}},
    {"Royalist1", {54.25641f, 22.16f, 153.4668f}},
    {"Royalist2", {51.44122f, 22.16f, 152.79f}},
    {"HeadOfRoyalists", {51.47403f, 21.95f, 161.92f}},
    {"TwoHand Guard", {28.16f, 21.7f, -64.11f}},
    {"ArcherGuard", {32.23f, 21.61f, -60.73f}},
    {"Mage", {29.18f, 21.7f, -61.72f}},
    {"Guard", {30.82f, 22.16f, -63.29f}},
    {"Village prison guard", {34.15f, 22.16f, -62.52f}},
    {"HeadOfGuard", {32.86f, 22.16f, -67.28f}},
    {"ArcherGuard2", {35.37f, 22.16f, -59.98f}},
    {"TwoHand Guard", {52.2f, 21.7f, -79.3f}},
    {"ArcherGuard", {50, 21.61f, -87.82f}},
    {"Mage", {57.9f, 21.7f, -82.3f}},
    {"Guard", {73.98f, 22.16f, -83.61f}},
    {"Village prison guard", {71.39f, 22.16f, -84}},
    {"HeadOfGuard", {79.52f, 22.16f, -84.04f}},
    {"ArcherGuard2", {76.04f, 22.16f, -95.71f}},
    {"Republican3", {29.54f, 21.50507f, -58.65f}},
    {"Royalist3", {29.54f, 21.50507f, -58.65f}},
    {"Republican4", {24.36f, 21.42112f, -57.78f}},
    {"Royalist4", {24.36f, 21.42112f, -57.78f}},
    {"Republican1", {28.96f, 22.16f, -66.07f}},
    {"Royalist1", {28.96f, 22.16f, -66.07f}},
    {"Republican2", {36.69f, 22.16f, -64.79f}},
    {"Royalist2", {36.69f, 22.16f, -64.79f}},
    {"HeadOfRepublican", {32.95f, 21.95f, -65.4f}},
    {"HeadOfRoyalists", {32.95f, 21.95f, -65.4f}},
    {"StrangeRoyalist", {37.94f, 22.16f, -61.46f}},
    {"Republican3", {71.35f, 22.32f, -81.22f}},
    {"Royalist3", {71.35f, 22.32f, -81.22f}},
    {"Republican4", {68.01f, 22.32f, -80.53f}},
    {"Royalist4", {68.01f, 22.32f, -80.53f}},
    {"Republican1", {74.77f, 22.16f, -90.67f}},
    {"Royalist1", {74.77f, 22.16f, -90.67f}},
    {"Republican2", {77.35f, 22.16f, -89.96f}},
    {"Royalist2", {77.35f, 22.16f, -89.96f}},
    {"HeadOfRepublican", {79.06f, 21.95f, -85.89f}},
    {"HeadOfRoyalists", {79.06f, 21.95f, -85.89f}},
    {"StrangeRoyalist", {77.99f, 22.16f, -96.76f}},
    {"TwoHand Guard", {25.82f, 21.33112f, -60.04f}},
    {"TwoHand Guard", {68.01f, 22.32f, -80.53f}},
    {"Royalist4", {68.01f, 22.09f, -80.53f}},
    {"HeadOfBandit", {11.91f, 22.345f, -53.4f}},
    {"SoloveyBandit", {71, 22, -100}},
    {"VillageWorker1", {63.35f, 21.69795f, 52.77f}, kVillagersTolerance},
    {"VillageWorker1", {78, 21.5f, 44}, kVillagersTolerance},
    {"VillageWorker1", {90, 21.7f, 54.5f}, kVillagersTolerance},
    {"VillageWorker2", {76.6f, 21.7f, 53.64f}, kVillagersTolerance},
    {"VillageWorker2", {71.1f, 21.6f, 58}, kVillagersTolerance},
    {"VillageWorker2", {89.7f, 21.7f, 56}, kVillagersTolerance},
    {"Bob", {63.73f, 21.718f, 26.188f}, kVillagersTolerance},
    {"Solovey", {73.6f, 21.7f, -101}, kVillagersTolerance},
    // Where the pads of the crypt put the player and the summons.
    {"UndeadMage (1)", {290, 27.5f, -3}},
    {"UndeadMage (1)", {288, 27.5f, -5}},
    {"UndeadMage (1)", {288, 27.5f, -1}},
    {"Priest", {-8, 22, 105}},
    {"Priest", {-8, 22, 102}},
    {"Priest", {-8, 22, 110}},
};

using Posts = GameTest;

// A bare agent makes each trip, through a valley where nobody else is about.
TEST_F(Posts, AreReachedFromHomeWithinTheTolerancesOfTheirRules) {
  Do("new-game paladin");
  std::vector<Vec3> homes;
  for (const Post& post : kPosts) homes.push_back(Object(post.who).Position());
  for (const auto& agent : GetScene().FindAll<NavAgent>()) agent->Object().SetActive(false);
  std::vector<Handle<NavAgent>> walkers;
  for (const Post& post : kPosts) {
    NavAgent& walker = GetScene().Create("Walker", homes[walkers.size()]).Add<NavAgent>();
    walker.speed = 4;
    walker.radius = 0;
    walker.SetDestination(post.at);
    walkers.emplace_back(walker);
  }
  Do("wait 100");
  for (size_t i = 0; i < walkers.size(); ++i) {
    EXPECT_THAT(walkers[i]->Position(), IsNear(kPosts[i].at, kPosts[i].tolerance)) << kPosts[i].who;
  }
}

}  // namespace
}  // namespace valley
