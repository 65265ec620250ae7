/*
 * Checks the order in which scripts are created, made ready and run, and what a scene load does to
 * them. Diarist scripts write their steps to a log shared through the engine, and the tests
 * compare that log with the expected order. Other tests cover time scale, background loads, failed
 * loads and the random numbers of a seeded engine.
 */
#include "engine/base/error.h"
#include "support/engine_test.h"

namespace valley {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Notes each of its steps in the engine's shared log.
struct Diarist : Script {
  // Hooks that a test may leave empty. They run after the step has been noted, so whatever they
  // set off appears later in the log.
  std::function<void(Scene&)> whenCreated, whenReady;

  void Note(const std::string& step) { GetEngine().Shared<Log>().push_back(step + " " + Object().Name()); }
  void OnCreate() override {
    Note("create");
    if (whenCreated) whenCreated(GetScene());
  }
  void OnReady() override {
    Note("ready");
    if (whenReady) whenReady(GetScene());
  }
  void OnFrame() override { Note("frame"); }
};
// Two types with the same behaviour, because the script order is given by type.
struct Early final : Diarist {};
struct Late final : Diarist {};

class Scripts : public EngineTest {
 protected:
  // Empties the log as well, so each check sees the steps since the last one.
  Log TakeLog() { return std::exchange(engine.Shared<Log>(), {}); }
  void Add(const std::string& name, const std::function<void(Scene&)>& build) {
    engine.AddScene(name, [=](Scene& scene, const ReportProgress&) { build(scene); });
  }
};

TEST_F(Scripts, ASceneStartsInTwoPassesThatTakeInWhatTheyCreate) {
  engine.SetScriptOrder(ScriptOrder::Of<Early, Late>());
  Add("Yard", [](Scene& scene) {
    const ObjectHandle pattern = scene.CreateTemplate("copy");
    pattern->Add<Late>();
    const ObjectHandle hidden = scene.Create("hidden");
    hidden->SetActive(false);
    hidden->Add<Early>();
    // Activating hidden inside the ready pass creates it at once, but its own ready step waits
    // until copy has had its turn.
    scene.Create("b").Add<Late>().whenReady = [=](Scene&) { hidden->SetActive(true); };
    // The copy is made during the create pass and is noted before b, whose type comes later in the
    // order. The template itself leaves no notes.
    scene.Create("a").Add<Early>().whenCreated = [=](Scene& s) { s.Instantiate(*pattern); };
  });
  engine.LoadScene("Yard");
  EXPECT_THAT(TakeLog(), ElementsAre("create a", "create copy", "create b", "ready a", "ready b",
                                     "create hidden", "ready copy", "ready hidden"));
  RunFrames(1);
  // Early scripts go before Late ones, and within a type the older object goes first. So hidden
  // leads here although it was ready last.
  EXPECT_THAT(TakeLog(), ElementsAre("frame hidden", "frame a", "frame b", "frame copy"));
}

TEST_F(Scripts, ACopyIsCreatedAtOnceAndReadyOnlyOnceEnabled) {
  SceneObject& pattern = GetScene().CreateTemplate("x");
  pattern.Add<Early>().SetEnabled(false);
  SceneObject& copy = GetScene().Instantiate(pattern);
  EXPECT_THAT(TakeLog(), ElementsAre("create x"));
  RunFrames(2);
  // Enabling notes nothing by itself; the ready step comes with the next frame, just before the
  // first frame step.
  copy.Get<Early>()->SetEnabled(true);
  EXPECT_THAT(TakeLog(), IsEmpty());

  RunFrames(1);
  copy.SetActive(false);
  RunFrames(1);
  copy.SetActive(true);
  RunFrames(1);
  // Ready is noted once: switching the object off and on again brings back its frame steps alone.
  EXPECT_THAT(TakeLog(), ElementsAre("ready x", "frame x", "frame x"));
}

struct Stepper final : Script {
  int frames = 0, physicsSteps = 0;
  void OnFrame() override { ++frames; }
  void OnPhysicsStep() override { ++physicsSteps; }
};

TEST_F(Scripts, AtTimeScaleZeroFramesGoOnWithoutPhysics) {
  Stepper& stepper = GetScene().Create("x").Add<Stepper>();
  RunFrames(2);
  engine.GetTime().scale = 0;
  RunFrames(3);
  EXPECT_EQ(stepper.frames, 5);
  // The first two frames take one physics step each, and the three at scale zero take none.
  EXPECT_EQ(stepper.physicsSteps, 2);
}

struct LoadingScreen final : Script {
  std::vector<float> seen;
  bool done = false;

  Routine Load() {
    const auto load = GetEngine().LoadSceneInBackground("Next");
    for (; !load->IsDone(); co_await NextFrame()) {
      // The routine lives on into the new scene, so the name tells whether the old one is still
      // current.
      if (GetScene().Name() != "Next") seen.push_back(load->Progress());
    }
    done = true;
  }
};

TEST(SceneLoads, TheOldSceneSeesTheLoadReadyAndKeptObjectsMoveOn) {
  for (const auto pace : {SceneLoad::Pace::Background, SceneLoad::Pace::Steady}) {
    Engine engine({.backgroundLoads = pace});
    engine.AddScene("Next", [](Scene& scene, const ReportProgress& report) {
      report(1);
      scene.Create("Well");
    });
    const ObjectHandle dropped = engine.GetScene().Create("Menu");
    SceneObject& kept = engine.GetScene().Create("Slot");
    // The loading screen must outlive the scene that it replaces, or its routine would end before
    // done is set and the loop below would not stop.
    kept.KeepAcrossLoads();
    kept.CreateChild("label").Add<Early>();
    LoadingScreen& screen = kept.Add<LoadingScreen>();
    screen.StartRoutine(&LoadingScreen::Load);
    while (!screen.done) engine.RunFrame();

    EXPECT_TRUE(std::is_sorted(screen.seen.begin(), screen.seen.end()));
    // The builder reports 1, yet the old scene sees no more than 0.9 before the switch.
    EXPECT_EQ(screen.seen.back(), 0.9f);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(engine.GetScene().Find("Well")->SiblingIndex(), 0);
    EXPECT_EQ(engine.GetScene().Find("label"), kept.Child(0));
    const Log& log = engine.Shared<Log>();
    // One create and one ready make 2, so moving to the next scene repeats neither step.
    EXPECT_EQ(std::count(log.begin(), log.end(), "create label") +
                  std::count(log.begin(), log.end(), "ready label"),
              2);
    // One frame step for each frame run means that the switch neither skipped nor doubled a step.
    EXPECT_EQ(std::count(log.begin(), log.end(), "frame label"), engine.GetTime().Frame());
  }
}

TEST_F(Scripts, ASceneThatCannotBeBuiltLeavesTheOldOneStanding) {
  Add("Broken", [](Scene&) { throw Error("bad content"); });
  const ObjectHandle menu = GetScene().Create("Menu");
  engine.LoadSceneInBackground("Broken");
  // The call that starts the load does not throw. The builder's error comes out of one of the
  // frames that follow.
  EXPECT_THROW(RunFrames(60), Error);
  EXPECT_THROW(engine.LoadScene("Unheard of"), Error);
  RunFrames(1);
  EXPECT_TRUE(menu);
}

TEST(Randomness, FollowsTheSeedAndIncludesBothBounds) {
  const auto draw = [](uint64_t seed) {
    // Each draw gets a new engine, so equal seeds start from the same state.
    Engine engine({.seed = seed});
    std::vector<int> rolls(100);
    for (int& roll : rolls) roll = engine.GetRandom().Int(-1, 1);
    return rolls;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
  EXPECT_THAT(draw(7), testing::IsSupersetOf({-1, 0, 1}));
  EXPECT_THAT(draw(7), testing::Each(testing::AnyOf(-1, 0, 1)));
  EXPECT_THROW(Random(7).Pick(std::vector<int>{}), Error);
}

}  // namespace
}  // namespace valley
