/*
 * Walks agents over baked ground and checks where they end up, how fast they move, how close they
 * come to others and what they report on the way. A test lays out ground and obstacles, bakes
 * them, adds agents and runs frames; an agent added before the bake stands still until there is a
 * mesh. Agents are steered by destination, speed, radius and the stopped flag, and judged between
 * frames by position, velocity and remaining distance.
 */
#include "engine/navigation/navigation_yard.h"
#include "engine/physics/walking_body.h"

namespace valley {
namespace {

float Hills(Vec2 place) { return 2 * std::sin(place.x * 0.15f) * std::cos(place.y * 0.12f); }

class NavAgentTest : public NavigationYard {
 protected:
  void BakeLevelGround() {
    AddGround();
    GetNavigation().Bake();
  }
  NavAgent& AddAgent(Vec3 position, std::optional<Vec3> destination = {}) {
    auto& agent = GetScene().Create("Agent", position).Add<NavAgent>();
    if (destination) agent.SetDestination(*destination);
    return agent;
  }
  // Height counts here, so a goal set a unit above the ground is never reached by an agent that
  // walks on it.
  static bool HasArrived(const NavAgent& agent) {
    return Distance(agent.Position(), agent.Destination()) < 0.1f;
  }
  // Returns how near the two came to each other.
  float RunWatching(const NavAgent& a, const NavAgent& b, float seconds) {
    float nearest = kInfinity;
    // Looks after each single frame, because two agents can pass each other between coarser
    // samples and the closest moment would be missed.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      RunFrames(1);
      nearest = std::min(nearest, Distance(a.Position(), b.Position()));
    }
    return nearest;
  }
};

TEST_F(NavAgentTest, BrakesIntoItsGoalAndKeepsToTheRealGround) {
  AddGround(30, Hills);
  GetNavigation().Bake();
  NavAgent& agent = AddAgent(OnGround(-20, -20));
  agent.Object().Add<CapsuleCollider>(0.3f, 0.7f, Vec3(0, 0.35f, 0));
  for (const float speed : {1.5f, 3.f, 5.f}) {
    for (const float trip : {0.f, 0.03f, 0.21f, 0.5f, 9.f}) {
      SCOPED_TRACE(testing::Message() << trip << " at " << speed);
      // (0.6, 0.8) has length one, so trip is the horizontal distance. Each trip starts where the
      // last one ended, and all fifteen add up to about 29, which stays on the ground.
      const Vec3 goal = OnGround(agent.Position().x + trip * 0.6f, agent.Position().z + trip * 0.8f);
      agent.speed = speed;
      // The goal floats one unit up: Destination() must give it back unchanged, while the
      // remaining distance still equals the horizontal trip and the agent ends on the ground
      // below.
      agent.SetDestination(goal + kUp);
      EXPECT_EQ(agent.Destination(), goal + kUp);
      EXPECT_NEAR(agent.RemainingDistance(), trip, 0.03f);
      bool seenArriving = false;
      // Getting up to speed and braking may cost 0.6 seconds together: 9 units at speed 1.5 get
      // 6.6 seconds.
      for (int frame = 0; frame < (trip / speed + 0.6f) * kFramesPerSecond; ++frame) {
        RunFrames(1);
        // The last stretch must show in at least one frame, so the remaining distance may not drop
        // from far away straight to zero.
        seenArriving |= agent.RemainingDistance() >= 0.01f && agent.RemainingDistance() <= 0.2f;
        ASSERT_NEAR(agent.Position().y, ground->HeightAt(Flat(agent.Position())), 0.005f);
        ASSERT_LE(glm::length(agent.Velocity()), speed + 0.01f);
      }
      EXPECT_TRUE(seenArriving);
      EXPECT_THAT(agent.Position(), IsNear(goal, 0.1f));
      EXPECT_EQ(agent.Velocity(), Vec3(0));
    }
  }
}

TEST_F(NavAgentTest, StandsStillWithTimeAndThenWalksOn) {
  BakeLevelGround();
  const NavAgent& agent = AddAgent(Vec3(0), Vec3(8, 0, 0));
  RunSeconds(1);
  const Vec3 paused = agent.Position();
  engine.GetTime().scale = 0;
  RunSeconds(3);
  // Exact equality: at time scale zero not even a rounding error may move the agent.
  EXPECT_EQ(agent.Position(), paused);
  engine.GetTime().scale = 1;
  RunSeconds(3);
  EXPECT_TRUE(HasArrived(agent));
}

TEST_F(NavAgentTest, ClimbsSteps) {
  // The blocks share their far edge at x = -4 and each is half a unit shorter than the one below.
  // The near edges lie at 3.5, 3, 2.5 and 2 with tops at 0.3, 0.6, 0.9 and 1.2, which makes a
  // stair up to the goal.
  for (int step = 1; step <= 4; ++step) AddBlock({step * -0.25f, 0, 0}, {8 - step * 0.5f, step * 0.3f, 4});
  BakeLevelGround();
  const NavAgent& agent = AddAgent({8, 0, 0}, Vec3(-2, 1.2f, 0));
  RunSeconds(10);
  EXPECT_TRUE(HasArrived(agent));
}

TEST_F(NavAgentTest, CrossesWideWoodsWithoutStallOrDetour) {
  AddGround(150, Hills);
  // A fixed seed plants the same woods on every run, so a failure can be repeated.
  Random random(3);
  for (int i = 0; i < 4000; ++i) {
    const Vec3 foot = OnGround(random.Real(-140.f, 140.f), random.Real(-140.f, 140.f));
    GetScene().Create("Tree", foot).Add<CapsuleCollider>(random.Real(0.2f, 0.7f), 8.f);
  }
  GetNavigation().Bake();
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 12; ++i) {
    // Starts run from x = -143 to 143 and each goal mirrors its start, so all routes cross near
    // the middle of the woods.
    const float x = i * 26.f - 143;
    agents.push_back(&AddAgent(OnGround(x, -144), OnGround(-x, 144)));
    agents.back()->speed = 5;
    // Agents with radius zero do not keep clear of each other, which leaves the trees as the
    // obstacles.
    agents.back()->radius = 0;
    EXPECT_EQ(agents.back()->FindPath(OnGround(-x, 144)).status, Path::Status::Complete);
  }
  std::vector<float> allowance;
  for (const NavAgent* agent : agents)
    allowance.push_back(Distance(agent->Position(), agent->Destination()) * 1.1f);
  // The longest route is about 406 straight, so its allowance is 446. At speed 5 that is used up
  // by second 91, when 90 * 5 = 450, and from then on the agent must be within 0.1 of its goal.
  for (int second = 1; second < 92; ++second) {
    RunSeconds(1);
    for (size_t i = 0; i < agents.size(); ++i) {
      const NavAgent& agent = *agents[i];
      // A path can't be shorter than the straight line, so a smaller figure would mean that part
      // of the way was left out.
      ASSERT_GE(agent.RemainingDistance(), glm::length(Flat(agent.Position() - agent.Destination())) - 0.01f);
      // One second is given free for starting; after that the agent must gain five units a second
      // on its allowance, so a stall or a long detour fails in the second where it shows.
      ASSERT_LE(agent.RemainingDistance(), std::max(0.1f, allowance[i] - (second - 1) * 5))
          << i << " " << second;
      ASSERT_NEAR(agent.Position().y, ground->HeightAt(Flat(agent.Position())), 0.005f);
    }
  }
}

TEST_F(NavAgentTest, ChasesSmoothlyWhateverElseIsSetInTheFrame) {
  AddHouse(Vec3(0));
  BakeLevelGround();
  NavAgent& agent = AddAgent({-25, 0, -25});
  for (int frame = 0; frame < 1200; ++frame) {
    const Vec3 velocity = agent.Velocity();
    // The first destination lies elsewhere and is replaced within the same frame. The second
    // circles the house at radius 10, once round in 1200 frames.
    agent.SetDestination({25, 0, -25});
    agent.SetDestination(Yaw(frame * 0.3f) * Vec3(0, 0, 10));
    // Placing the object where it already stands, with its rotation reset, must not cost the agent
    // its speed or its path.
    agent.Object().Place(agent.Position(), kNoRotation);
    RunFrames(1);
    // Skips the start, when the agent is still gaining speed, and the frames near the goal, when
    // it may slow down.
    if (frame < 60 || agent.RemainingDistance() < 1) continue;
    ASSERT_GT(glm::length(agent.Velocity()), 3) << frame;
    ASSERT_LT(Distance(agent.Velocity(), velocity), 1.2f) << frame;
  }
  EXPECT_LT(Distance(agent.Position(), agent.Destination()), 1);
}

TEST_F(NavAgentTest, StopsCalmlyBeforeWhatItCannotReach) {
  AddBlock({10, 0, 0}, {6, 3, 6});
  BakeLevelGround();
  const NavAgent& agent = AddAgent(Vec3(0), Vec3(8, 3, 0));
  RunSeconds(3);
  const Vec3 rest = agent.Position();
  // The block reaches from x = 7 to 13 and the goal lies on its top, so the agent halts about half
  // a unit before the near face.
  EXPECT_THAT(rest, IsNear(Vec3(6.5f, 0, 0), 0.3f));
  // The distance runs to the end of the path that can be walked, not to the destination, which is
  // still more than a unit away.
  EXPECT_LT(agent.RemainingDistance(), 0.1f);
  RunSeconds(1);
  EXPECT_EQ(agent.Position(), rest);
}

TEST_F(NavAgentTest, TurnsItsObjectOnlyWhileItWalks) {
  BakeLevelGround();
  NavAgent& agent = AddAgent(Vec3(0), Vec3(10, 0, 0));
  RunSeconds(1);
  EXPECT_THAT(agent.Object().Forward(), IsNear(kRight, 0.01f));

  const Vec3 stoppedAt = agent.Position();
  agent.stopped = true;
  agent.Object().SetRotation(kNoRotation);
  RunSeconds(1);
  // Braking may carry it a little further after the stop, but that must not turn the object.
  EXPECT_THAT(agent.Position(), IsNear(stoppedAt, 0.2f));
  EXPECT_EQ(agent.Object().Forward(), kForward);

  agent.stopped = false;
  RunSeconds(3);
  EXPECT_TRUE(HasArrived(agent));
  agent.Object().SetRotation(kNoRotation);
  // Setting the same goal again after arrival must not start a turn.
  agent.SetDestination(agent.Destination());
  RunSeconds(1);
  EXPECT_EQ(agent.Object().Forward(), kForward);
}

TEST_F(NavAgentTest, StandsWithoutAMeshAndIsReseatedWhenEnabledOrMoved) {
  NavAgent& agent = AddAgent({0, 1, 0}, Vec3(20, 0, 0));
  RunSeconds(1);
  EXPECT_EQ(agent.Position(), Vec3(0, 1, 0));
  EXPECT_NEAR(agent.RemainingDistance(), 20, 0.1f);
  BakeLevelGround();
  // The destination was set before there was a mesh and is not set again; the bake alone sets the
  // agent walking.
  RunSeconds(1);
  EXPECT_GT(agent.Position().x, 2);

  agent.SetEnabled(false);
  agent.Object().SetPosition({0, 2, 5});
  RunSeconds(1);
  EXPECT_EQ(agent.Position(), Vec3(0, 2, 5));
  agent.SetEnabled(true);
  RunFrames(1);
  // Once enabled, the agent drops from height 2 to the ground below its new place.
  EXPECT_THAT(agent.Position(), IsNear(Vec3(0, 0, 5), 0.02f));

  // The ground ends at 30, so there is no mesh here and the agent stays exactly where it was put.
  agent.Object().SetPosition({0, 0, 500});
  RunSeconds(1);
  EXPECT_EQ(agent.Position(), Vec3(0, 0, 500));
  agent.Object().SetPosition({20, 0.5f, 3});
  // No frame has run since the move, so the distance must be worked out from the new position at
  // once. Height is left out: with it the result would be 3.04.
  EXPECT_NEAR(agent.RemainingDistance(), 3, 0.01f);
  // A new mesh replaces the one under the agent in mid-walk, and it must carry on to the same
  // goal.
  GetNavigation().Bake();
  RunSeconds(2);
  EXPECT_TRUE(HasArrived(agent));
}

TEST_F(NavAgentTest, ACopyWalksOnWithoutItsOriginal) {
  BakeLevelGround();
  NavAgent& original = AddAgent(Vec3(0), Vec3(10, 0, 0));
  RunSeconds(1);
  // The copy is made in mid-walk and gets no destination of its own here, so it must have taken
  // over that of the original.
  const auto copy = GetScene().Instantiate(original.Object()).Get<NavAgent>();
  original.Object().Destroy();
  RunSeconds(4);
  EXPECT_THAT(copy->Position(), IsNear(Vec3(10, 0, 0), 0.1f));
}

TEST_F(NavAgentTest, GoesRoundWhoeverIsInTheWay) {
  BakeLevelGround();
  enum class Other { Oncoming, AtPost, Stopped, Corpse };
  for (const Other kind : {Other::Oncoming, Other::AtPost, Other::Stopped, Other::Corpse}) {
    SCOPED_TRACE(static_cast<int>(kind));
    NavAgent& agent = AddAgent({-6, 0, 0}, Vec3(6, 0, 0));
    NavAgent& other =
        kind == Other::Oncoming ? AddAgent({6, 0, 0}, Vec3(-6, 0, 0)) : AddAgent(Vec3(0), Vec3(0));
    other.stopped = kind == Other::Stopped;
    if (kind == Other::Corpse) other.radius = 0;
    const float nearest = RunWatching(agent, other, 4.2f);
    // Radius zero lets the walker pass straight through, while with any other kind the centres
    // must stay more than 0.78 apart.
    EXPECT_TRUE(kind == Other::Corpse ? nearest < 0.05f : nearest > 0.78f) << nearest;
    EXPECT_TRUE(HasArrived(agent));
    // One who stands may not be shoved aside by even a thousandth, whereas an oncoming agent must
    // reach its own goal too.
    EXPECT_THAT(other.Position(), IsNear(other.Destination(), kind == Other::Oncoming ? 0.1f : 0.001f));
    agent.Object().Destroy();
    other.Object().Destroy();
    RunFrames(1);
  }
}

TEST_F(NavAgentTest, WaitsBesideATakenGoal) {
  BakeLevelGround();
  NavAgent& agent = AddAgent({-5, 0, 0}, Vec3(0));
  NavAgent& other = AddAgent(Vec3(0));
  EXPECT_GT(RunWatching(agent, other, 3), 0.78f);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  // As soon as the goal is free the waiting agent must take it without being told again.
  other.SetDestination({0, 0, 5});
  RunSeconds(2);
  EXPECT_TRUE(HasArrived(agent));
}

// Someone who is moved by setting his position, as the player is, stands in the walker's way or on its goal,
// across its path, facing it or turned away. It goes round him or waits beside him, and he is never pushed.
TEST_F(NavAgentTest, GivesWayToAWalkingBodyAndNeverMovesOneWhoStands) {
  BakeLevelGround();
  // The box sits 0.25 ahead of the body's centre, so each yaw blocks a different strip. The last
  // goal, at z = 0.3, lies inside the box, which spans -0.3 to 0.8, and so can't be reached.
  const struct {
    Vec3 goal;
    float yaw;
    bool arrives;
  } cases[] = {{{6, 0, 0}, 0, true}, {{6, 0, 0}, 90, true}, {{6, 0, 0}, 180, true}, {{0, 0, 0.3f}, 0, false}};
  for (const auto& [goal, yaw, arrives] : cases) {
    SCOPED_TRACE(testing::Message() << goal.z << " " << yaw);
    SceneObject& body = GetScene().Create("Body", Vec3(0), Yaw(yaw));
    body.Add<BoxCollider>(Vec3(0.6f, 1.76f, 1.1f), Vec3(0, 0.88f, 0.25f));
    body.Add<WalkingBody>();
    NavAgent& agent = AddAgent({-6, 0, 0.2f}, goal);
    agent.Object().SetLayer(Layer{8});
    agent.Object().Add<BoxCollider>(Vec3(0.7f, 1.8f, 0.6f), kUp * 0.9f);
    RunSeconds(6);
    EXPECT_THAT(body.Position(), IsNear(Vec3(0), 1e-4f));
    EXPECT_EQ(HasArrived(agent), arrives);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    agent.Object().Destroy();
    body.Destroy();
    RunFrames(1);
  }
}

TEST_F(NavAgentTest, NoDoorwayStaysJammed) {
  AddHouse(Vec3(0));
  BakeLevelGround();
  // Stands in the middle of the 1.4 wide doorway, through which three agents must get out and
  // three others in.
  AddAgent({0, 0, -3}).stopped = true;
  std::vector<NavAgent*> agents;
  for (const float x : {-1.5f, 0.f, 1.5f}) {
    agents.push_back(&AddAgent({x, 0, 0}, Vec3(x, 0, -8)));
    agents.push_back(&AddAgent({x, 0, -6}, Vec3(x, 0, 1.5f)));
  }
  RunSeconds(12);
  for (const NavAgent* agent : agents) EXPECT_TRUE(HasArrived(*agent));
}

TEST_F(NavAgentTest, SquadsMarchThroughEachOtherToTheirPostsTheSameWayEveryTime) {
  BakeLevelGround();
  const auto march = [&] {
    // Three ranks of four files: i = 7 gives rank 1 and file 3, which is (12, 0, 6) on the
    // positive side.
    const auto post = [](int i, float side) {
      const int rank = i / 4, file = i % 4;
      return Vec3(side * static_cast<float>(10 + rank * 2), 0, file * 2);
    };
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 24; ++i) {
      const float side = i < 12 ? 1 : -1;
      // Five and twelve share no factor, so i * 5 % 12 hands every post to exactly one agent while
      // mixing their order: number 7 goes to post 11.
      agents.push_back(&AddAgent(post(i % 12, side), post(i * 5 % 12, -side)));
    }
    float nearest = kInfinity;
    for (int frame = 0; frame < 11 * kFramesPerSecond; ++frame) {
      RunFrames(1);
      for (size_t i = 0; i < agents.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
          nearest = std::min(nearest, Distance(agents[i]->Position(), agents[j]->Position()));
      }
    }
    EXPECT_GT(nearest, 0.6f);
    std::vector<Vec3> ends;
    for (NavAgent* agent : agents) {
      EXPECT_TRUE(HasArrived(*agent));
      ends.push_back(agent->Position());
      agent->Object().Destroy();
    }
    RunFrames(1);
    return ends;
  };
  // The ends are compared exactly, agent by agent. Each march clears away its agents before it
  // returns, so the second starts on an empty field.
  EXPECT_EQ(march(), march());
}

}  // namespace
}  // namespace valley
