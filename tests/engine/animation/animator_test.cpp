#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace valley {
namespace {

using testing::ElementsAre;

constexpr ClipState kRest{"Rest"}, kSwing{"Swing"}, kSpin{"Spin"};
constexpr ClipBool kIsSwinging{"IsSwinging"};
constexpr ClipEvent kBegin{"Begin"}, kHit{"Hit"}, kEnd{"End"};

// An arm one unit long that points forward at rest and has turned to the right by the end of a second.
RigRef ArmRig() {
  Clip swing{
      .length = 1, .tracks = {{{0, {}}, {1, {Yaw(90)}}}}, .events = {{0, kBegin}, {0.5f, kHit}, {1, kEnd}}};
  Clip spin = swing;
  spin.loops = true;
  const auto shared = [](const Clip& clip) { return std::make_shared<const Clip>(clip); };
  return std::make_shared<const Rig>(
      Rig{{{"shoulder", -1, {0, 1, 0}}, {"hand", 0, {0, 0, 1}}},
          {{kRest, shared({.loops = true}), 0.5f, {{kSwing, {{kIsSwinging}}}}},
           {kSwing, shared(swing), 0, {{kSwing, {{kIsSwinging}}, true}, {kRest, {}, true}}},
           {kSpin, shared(spin), 0}}});
}

struct Ear final : Script {
  std::vector<std::string_view> heard;
  void OnClipEvent(ClipEvent event) override { heard.push_back(event.Text()); }
};

class Clips : public EngineTest {
 protected:
  Clips() {
    hand.Add<JointSocket>("hand");
    ear.SetEnabled(false);  // disabled scripts hear events too
  }

  SceneObject& figure = GetScene().Create("Figure");
  Animator& animator = figure.Add<Animator>(ArmRig());
  Ear& ear = figure.Add<Ear>();
  SceneObject& hand = figure.CreateChild("Hand");
};

TEST_F(Clips, PlayingEveryFrameRestartsOnlyAFinishedStateAndEventsFireOncePerPass) {
  for (const ClipState state : {kSwing, kSpin}) {
    SCOPED_TRACE(state.Text());
    animator.PlayFrom(kRest, 0);
    ear.heard.clear();
    for (int frame = 0; frame < 100; ++frame) {
      animator.Play(kRest);  // the last call of a frame counts
      animator.Play(state);
      RunFrames(1);
    }
    EXPECT_THAT(ear.heard, ElementsAre("Begin", "Hit", "End", "Begin", "Hit"));
  }
}

TEST_F(Clips, ABoolEntersLoopsAndLeavesItsState) {
  animator.SetBool(kIsSwinging, true);
  RunSeconds(1.6f);
  animator.SetBool(kIsSwinging, false);
  RunSeconds(0.2f);
  EXPECT_EQ(animator.State(), kSwing);
  RunSeconds(2);
  EXPECT_EQ(animator.State(), kRest);
  EXPECT_THAT(ear.heard, ElementsAre("Begin", "Hit", "End", "Begin", "Hit", "End"));
}

TEST_F(Clips, AnOffsetSkipsEarlierEventsAndSpeedOrTimeScaleZeroHoldsThePose) {
  animator.PlayFrom(kSwing, 0.5f);
  for (float* rate : {&animator.speed, &engine.GetTime().scale}) {
    *rate = 0;
    RunSeconds(1);
    *rate = 1;
    EXPECT_THAT(hand.Position(), IsNear(kUp + Yaw(45) * kForward, 1e-4f));
    EXPECT_THAT(Vec3(animator.SkinMatrices()[1] * Vec4(0, 1, 1, 1)), IsNear(hand.Position(), 1e-4f));
  }
  RunSeconds(1);
  EXPECT_THAT(ear.heard, ElementsAre("Hit", "End"));
}

// What is fixed to the hand straight after a cut, as an arrow to the body of one who is loaded dead, stays in
// the pose of the cut.
TEST_F(Clips, ACutTakesWhatTheFigureHoldsAlongAtOnce) {
  animator.PlayFrom(kSwing, 1);
  EXPECT_THAT(hand.Position(), IsNear(kUp + Yaw(90) * kForward, 1e-4f));
}

TEST_F(Clips, CrossFadeNeverJumpsAndCopiesAnimateByThemselves) {
  animator.PlayFrom(kSpin, 0.9f);
  RunFrames(1);
  SceneObject& copy = GetScene().Instantiate(figure);
  animator.Play(kRest);
  for (int frame = 0; frame < 40; ++frame) {
    const Vec3 before = hand.Position();
    RunFrames(1);
    ASSERT_THAT(hand.Position(), IsNear(before, 0.1f));
  }
  EXPECT_THAT(hand.Position(), IsNear(kUp + kForward, 1e-4f));
  EXPECT_GT(copy.Child(0)->Position().x, 0.5f);
}

}  // namespace
}  // namespace valley
