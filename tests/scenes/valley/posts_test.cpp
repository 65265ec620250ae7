/*
 * Checks that the people of the story can get from where a new game puts them to where the story
 * later sends them. AllPosts gathers the destinations from a fixed list, the workers' trades and
 * the squads' regroupings; the test then sends one plain agent on each trip, all at the same time,
 * and compares where they end up.
 */
#include "engine/navigation/nav_agent.h"
#include "game/characters/trades.h"
#include "game/quests/squads.h"
#include "game/quests/story_posts.h"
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
    {"HeadOfBandit", post::kStrangersSpot.position},
    {"SoloveyBandit", post::kBanditsRefuge.position},
    {"Bob", post::kBobsPost.position, kVillagersTolerance},
    {"Solovey", post::kRefuge.position, kVillagersTolerance},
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
  for (const std::string_view worker : {"VillageWorker1", "VillageWorker2"}) {
    for (const Stand& spot : TradeOf(worker)->spots)
      posts.push_back({worker, spot.position, kVillagersTolerance});
  }
  // Regroup::Count serves as the end of the range, so a value added before it is covered without a
  // change here.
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
  // This has to come after the homes are read and before the walkers are made, or it would switch
  // the walkers off too.
  for (const auto& agent : GetScene().FindAll<NavAgent>()) agent->Object().SetActive(false);
  std::vector<Handle<NavAgent>> walkers;
  for (const Post& post : posts) {
    // One walker is added per post, so the number made so far is the index of this post's home.
    NavAgent& walker = GetScene().Create("Walker", homes[walkers.size()]).Add<NavAgent>();
    walker.speed = 4;
    walker.radius = 0;
    walker.SetDestination(post.at);
    walkers.emplace_back(walker);
  }
  // At speed 4, a hundred seconds allow for a way of up to 400.
  Do("wait 100");
  for (size_t i = 0; i < walkers.size(); ++i) {
    EXPECT_THAT(walkers[i]->Position(), IsNear(posts[i].at, posts[i].tolerance)) << posts[i].who;
  }
}

}  // namespace
}  // namespace valley
