#include "engine/navigation/nav_agent.h"
#include "game/quests/squads.h"
#include "support/game_test.h"

namespace valley {
namespace {

// Where the story sends people.
struct Post {
  std::string_view who;
  Vec3 at;
  float tolerance = 0.5f;  // a warrior's
};
constexpr float kVillagersTolerance = 1;

const Post kSinglePosts[] = {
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

std::vector<Post> AllPosts() {
  std::vector<Post> posts(std::begin(kSinglePosts), std::end(kSinglePosts));
  for (int regroup = 0; regroup < static_cast<int>(Regroup::Count); ++regroup) {
    for (const SquadPost& post : PostsOf(static_cast<Regroup>(regroup)))
      posts.push_back({post.member, post.position});
  }
  return posts;
}

using Posts = GameTest;

// A bare agent makes each trip, through a valley where nobody else is about.
TEST_F(Posts, AreReachedFromHomeWithinTheTolerancesOfTheirRules) {
  Do("new-game paladin");
  const std::vector<Post> posts = AllPosts();
  std::vector<Vec3> homes;
  for (const Post& post : posts) homes.push_back(Object(post.who).Position());
  for (const auto& agent : GetScene().FindAll<NavAgent>()) agent->Object().SetActive(false);
  std::vector<Handle<NavAgent>> walkers;
  for (const Post& post : posts) {
    NavAgent& walker = GetScene().Create("Walker", homes[walkers.size()]).Add<NavAgent>();
    walker.speed = 4;
    walker.radius = 0;
    walker.SetDestination(post.at);
    walkers.emplace_back(walker);
  }
  Do("wait 100");
  for (size_t i = 0; i < walkers.size(); ++i) {
    EXPECT_THAT(walkers[i]->Position(), IsNear(posts[i].at, posts[i].tolerance)) << posts[i].who;
  }
}

}  // namespace
}  // namespace valley
