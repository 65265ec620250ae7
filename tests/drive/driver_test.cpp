/*
 * Plays the game through text commands and checks the answers. The Yard tests run in the small
 * scene that StartYard builds and compare positions and its log; the InTheValley tests begin a
 * real game and use saves and rounds of a fight. Between them the Approach test feeds made-up
 * distances to the judge of a walk, without any scene.
 */
#include "drive/driver.h"

#include "drive/steering.h"
#include "drive/yard.h"
#include "game/player/player_controller.h"
#include "support/game_test.h"

namespace valley {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Yard : public GameTest {
 protected:
  Yard() : GameTest({.start = StartYard}) {}
  Vec3 Where(std::string_view name) { return Object(name).Position(); }

  // The log is shared by type through the engine, so this is the same one that the yard's scripts
  // write to.
  const YardLog& log = driver.GetEngine().Shared<YardLog>();
};

TEST_F(Yard, TheSticksWalkUpToTheWallAndTurnAndClimbTheSlope) {
  Do("stick move 0 1");
  Do("wait 2");
  // The wall's near face is at z = 6 and the walker reaches 0.3 ahead of its middle, so it stops
  // at 5.7. Unhindered, 2 seconds at speed 5 would bring it to 10.
  EXPECT_THAT(Where("Walker"), IsNear(Vec3(0, 0, 5.7f), 0.1f));
  Do("stick move 0 -1");
  // 1.1 seconds back at speed 5 are 5.5, which leaves the walker near z = 0.2, in line with the
  // slope.
  Do("wait 1.1");
  Do("stick move 0 0");
  // The walker turns 100 degrees a second at full stick, so 0.9 held for one second makes 90.
  Do("stick look 0.9 0");
  Do("wait 1");
  Do("stick look 0 0");
  EXPECT_NEAR(Do("object Walker")["yaw"].get<float>(), 90, 0.1f);
  Do("stick move 0 1");
  Do("wait 2.4");
  EXPECT_THAT(Where("Walker"), IsNear(Vec3(12, 1.6f, 0.2f), 0.4f));
}

TEST_F(Yard, AClickSendsTheGuardRoundTheWallThroughTheGate) {
  // What follows the # is dropped as a comment. This click goes by the caption and the next by the
  // object's name; both reach the same button, hence two bells.
  Do("click Bell  # by its caption");
  Do("click BellButton");
  Do("wait 8");
  EXPECT_EQ(log.bells, 2);
  // The gate notes a name on entering, and the second click does not make the guard enter again.
  EXPECT_THAT(log.throughGate, ElementsAre("Guard"));
  EXPECT_THAT(Where("Guard"), IsNear(Vec3(0, 0, 10), 0.1f));
}

TEST_F(Yard, AWindowCoversWhatIsBehindIt) {
  // Close belongs to a window that starts out inactive.
  EXPECT_THAT(FailureOf("click Close"), HasSubstr("not shown"));
  EXPECT_FALSE(Do("object Window")["active"]);
  Do("click Menu");
  // The open window lies over Bell, which is still active but can no longer be reached.
  EXPECT_THAT(FailureOf("click Bell"), HasSubstr("covered"));
  std::vector<std::string> clickable;
  const Json ui = Do("ui");
  for (const Json& widget : ui["widgets"]) {
    if (widget["clickable"]) clickable.push_back(widget["text"]);
  }
  EXPECT_THAT(clickable, ElementsAre("Close"));
}

TEST_F(Yard, WhatCannotBeDoneIsAnsweredAndTheGameGoesOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command \"dance\""},
      {"wait", "usage: wait SECONDS"},
      {"wait -1", "\"-1\" is not a number"},
      {"wait nan", "\"nan\" is not a number"},
      {"stick jump 0 1", "none of move, look"},
      {"object \"No # body\"", "no object named \"No # body\""},
      {"click \"Bell", "quote is left open"},
      {R"(click "Say \"Привіт\"")", "used an empty SceneObject handle"},
      {"shot /proc/none/yard.png", "/proc/none/yard.png"},
  };
  // A # inside quotes is part of the name. The click on the button with quotes in its caption runs
  // a handler that throws, and that error too comes back as an answer.
  for (const auto& [line, error] : cases) EXPECT_THAT(FailureOf(line), HasSubstr(error)) << line;
  EXPECT_FALSE(driver.Answer("  # nothing to do"));
  // The failures above, the throwing handler among them, leave the scene loaded and time running.
  EXPECT_EQ(Do("state"), Json::parse(R"({"ok":true,"scene":"Yard","timeScale":1.0})"));
}

// A walk near its goal must keep closing in: one that goes round it at the same distance, or that sways in
// and out without coming closer, has lost its way, however far it walks; one that goes round a wall far from
// the goal has not.
TEST(Approach, JudgesAWalkThatGoesRoundItsGoalWithoutClosingIn) {
  constexpr int kFrames = 60 * 20;
  const struct {
    const char* walk;
    float (*away)(int frame);
    bool closesIn;
  } walks[] = {
      {"straight in", [](int frame) { return 6 - frame * 0.05f; }, true},
      {"round a wall, far away", [](int frame) { return 4 + std::sin(frame / 100.f); }, true},
      {"slowly in", [](int frame) { return 1.9f - frame * 0.005f; }, true},
      {"round the goal", [](int) { return 0.6f; }, false},
      {"in and out", [](int frame) { return 0.6f + 0.3f * std::sin(frame / 20.f); }, false},
      {"in, then round", [](int frame) { return std::max(3 - frame * 0.05f, 0.9f); }, false},
  };
  for (const auto& [walk, away, closesIn] : walks) {
    SCOPED_TRACE(walk);
    Approach approach;
    int longest = 0;
    // The walk ends early when it arrives: 6 at 0.05 a frame takes 120 frames. The others run for
    // the full 20 seconds at 60 frames each.
    for (int frame = 0; frame < kFrames && away(frame) > 0; ++frame)
      longest = std::max(longest, approach.FramesWithoutCloser(away(frame)));
    // The distance in the second walk swings between 3 and 5 and grows for some 314 frames on end,
    // yet must not count as lost, being far from the goal. The last walk reaches 0.9 at frame 42
    // and then stays there.
    if (closesIn) {
      EXPECT_LT(longest, 60);
    } else {
      EXPECT_GT(longest, kFrames / 2);
    }
  }
}

class InTheValley : public GameTest {};

TEST_F(InTheValley, LoadsASaveThatTheListHoldsOutOfView) {
  Begin("paladin");
  Do("set gold 7");
  const int first = Do("save")["slot"];
  // Gold is changed after the first save, so 7 can come back just from that slot and not from the
  // 13 later ones.
  Do("set gold 0");
  for (int more = 0; more < 13; ++more) Do("save");
  Do(fmt::format("load {}", first));
  EXPECT_EQ(The<PlayerController>().gold, 7);
}

// A round is played only while the foe stands, and no more rounds than asked.
TEST_F(InTheValley, FightsRoundAfterRoundUntilTheFoeLiesDead) {
  Begin("paladin");
  // Waiting does no harm to Faye, so the limit of three ends the fight.
  EXPECT_EQ(Do(R"(until-dead Faye 3 "wait 0.1" "wait 0.1")"),
            Json::parse(R"({"ok":true,"rounds":3,"dead":false})"));
  EXPECT_THAT(FailureOf("dead Faye"), HasSubstr("\"Faye\" still stands"));
  Do("kill Faye");
  Do("dead Faye");
  // Death is checked before the first round, so none is played.
  EXPECT_EQ(Do(R"(until-dead Faye 3 "wait 0.1")"), Json::parse(R"({"ok":true,"rounds":0,"dead":true})"));
  const std::pair<const char*, const char*> cases[] = {
      {R"(until-dead Bob 2 "wait 0.1" "wait x")", "round 1, wait x: \"x\" is not a number"},
      {R"(until-dead Bob 2 "place 0 0 0")", "\"place 0 0 0\" cannot be played in a round"},
      {R"(until-dead Bob 0 "wait 0.1")", "\"0\" is not a number from 1"},
      {"until-dead Bob 2", "usage: until-dead NAME ROUNDS COMMAND..."},
      {"dead \"Ben's diary\"", "no one who can die"},
  };
  // An error within a round names the round and the command that failed, here the second of the
  // two.
  for (const auto& [line, error] : cases) EXPECT_THAT(FailureOf(line), HasSubstr(error)) << line;
}

}  // namespace
}  // namespace valley
