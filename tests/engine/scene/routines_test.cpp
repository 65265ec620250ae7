/*
 * Checks when routines wake, what stops them and how time scale affects them. Sentry's routines
 * write down the number of the frame in which they get past a wait, and the tests compare those
 * numbers with the expected ones. A second of game time is 60 frames here, so a wait of 3 seconds
 * ends on frame 180.
 */
#include "support/engine_test.h"

namespace valley {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sentry final : Script {
  int started = 0;
  std::vector<uint64_t> woke;  // frames

  Routine Doze(float seconds) {
    ++started;
    co_await Seconds(seconds);
    woke.push_back(GetTime().Frame());
  }
  Routine Blink() {
    co_await NextFrame();
    woke.push_back(GetTime().Frame());
  }
  Routine Watch() {
    co_await Seconds(1);
    // This stops the running routine too, but it goes on to its next co_await. The new copy has to
    // be started after the stop, or it would be stopped with the rest.
    StopRoutines(&Sentry::Watch);
    StartRoutine(&Sentry::Watch);
    woke.push_back(GetTime().Frame());
    co_await NextFrame();
    ADD_FAILURE() << "a stopped routine went past a wait";
  }
  Routine Stumble() {
    co_await NextFrame();
    Find("Nobody")->Destroy();
  }
};

class Routines : public EngineTest {
 protected:
  SceneObject& post = GetScene().Create("Post");
  Sentry& sentry = post.Add<Sentry>();
};

TEST_F(Routines, RunAtOnceAccumulateAndWakeOnTheFrame) {
  // Routines run on although their script is disabled.
  sentry.SetEnabled(false);
  for (const float seconds : {600.f, 3.f, 0.1f, 0.f, 3.f}) sentry.StartRoutine(&Sentry::Doze, seconds);
  EXPECT_EQ(sentry.started, 5);
  RunSeconds(601);
  EXPECT_THAT(sentry.woke, ElementsAre(1, 6, 180, 180, 36000));
}

TEST_F(Routines, OnlyFrameWaitsEndWhileTimeStandsStill) {
  engine.GetTime().scale = 0;
  sentry.StartRoutine(&Sentry::Doze, 0.1f);
  sentry.StartRoutine(&Sentry::Blink);
  RunFrames(100);
  engine.GetTime().scale = 1;
  RunFrames(100);
  // Blink wakes on frame 1. Doze needs 6 frames of moving time, which begin after frame 100.
  EXPECT_THAT(sentry.woke, ElementsAre(1, 106));
}

TEST_F(Routines, StoppingANameReachesOnlyCopiesStartedByThatNameOnThatScript) {
  Sentry& other = GetScene().Create("Other").Add<Sentry>();
  other.StartRoutine(&Sentry::Doze, 1);
  sentry.StartRoutine(&Sentry::Doze, 1);
  sentry.StartRoutine(&Sentry::Doze, 1);
  // Started from a routine object instead of a name, so the stop below passes it by and it wakes
  // on frame 120.
  sentry.StartRoutine(sentry.Doze(2));
  sentry.StartRoutine(&Sentry::Blink);
  sentry.StopRoutines(&Sentry::Doze);
  RunSeconds(3);
  EXPECT_THAT(sentry.woke, ElementsAre(1, 120));
  EXPECT_THAT(other.woke, ElementsAre(60));
}

TEST_F(Routines, OneMayStopItsOwnNameAndStartItAnew) {
  sentry.StartRoutine(&Sentry::Watch);
  sentry.StartRoutine(&Sentry::Watch);
  RunSeconds(3);
  // The first copy to wake on frame 60 stops the second, so one chain is left.
  EXPECT_THAT(sentry.woke, ElementsAre(60, 120, 180));
}

TEST_F(Routines, EndWithTheirObjectOrItsDeactivationOrAFault) {
  Sentry& doomed = GetScene().Create("Doomed").Add<Sentry>();
  doomed.StartRoutine(&Sentry::Watch);
  doomed.Object().Destroy();
  sentry.StartRoutine(&Sentry::Doze, 1);
  post.SetActive(false);
  // Started on an inactive object, it does not run later either, when the object is active again.
  sentry.StartRoutine(&Sentry::Doze, 1);
  post.SetActive(true);
  sentry.StartRoutine(&Sentry::Stumble);
  RunSeconds(2);
  EXPECT_THAT(sentry.woke, IsEmpty());
  EXPECT_EQ(engine.TakeFaults().size(), 1);
}

}  // namespace
}  // namespace valley
