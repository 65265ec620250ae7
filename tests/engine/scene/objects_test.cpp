/*
 * Checks how scene objects live, are found, are copied and fail, through the engine's own calls.
 * The tests build small trees in the current scene, change them and then ask the scene or a stored
 * handle what is there. Destruction shows once a frame has run, so the tests that destroy
 * something run one before they look again.
 */
#include "support/engine_test.h"

namespace valley {
namespace {

using testing::ElementsAre;

constexpr Tag kGuard{"Guard"};

struct Purse final : Script {
  int gold = 0;
  ObjectHandle owner;
};

using Objects = EngineTest;

TEST_F(Objects, HandlesReadAsNoneFromTheEndOfTheFrameOn) {
  const ObjectHandle crate = GetScene().Create("Crate");
  const ObjectHandle lid = crate->CreateChild("Lid");
  const Handle<Purse> purse = lid->Add<Purse>();
  const Handle<Purse> removed = GetScene().Create("Bob").Add<Purse>();
  lid->Destroy();
  crate->Destroy();
  // A second Destroy in the same frame is allowed, as is destroying a parent after its child.
  crate->Destroy();
  removed->Remove();
  EXPECT_TRUE(crate);
  EXPECT_TRUE(purse);
  EXPECT_TRUE(removed);

  RunFrames(1);
  for (int i = 0; i < 10; ++i) GetScene().Create("Crate").Add<Purse>();  // these reuse the memory
  EXPECT_FALSE(crate);
  EXPECT_FALSE(lid);
  EXPECT_FALSE(purse);
  EXPECT_FALSE(removed);
  EXPECT_EQ(crate, nullptr);
  EXPECT_FALSE(GetScene().Find<Purse>("Bob"));
  EXPECT_ANY_THROW(crate->Name());
}

TEST_F(Objects, LookupsSeeActiveObjectsInCreationOrder) {
  Scene& scene = GetScene();
  SceneObject& camp = scene.Create("Camp");
  SceneObject& first = camp.CreateChild("Guard");
  SceneObject& pattern = scene.CreateTemplate("Guard");
  SceneObject& second = scene.Create("Guard");
  // Tagging runs in another order than creation, so a lookup that followed the order of tagging
  // would fail below.
  for (SceneObject* guard : {&second, &pattern, &first}) guard->SetTag(kGuard);
  for (SceneObject* guard : {&first, &pattern, &second}) guard->Add<Purse>().SetEnabled(false);

  // This hides first as well, because it is a child of camp. The Purse on second is disabled and
  // is still found: lookups go by the object's activity, not by the script's.
  camp.SetActive(false);
  EXPECT_EQ(scene.Find("Guard"), &second);
  EXPECT_THAT(scene.FindAll<Purse>(), ElementsAre(second.Get<Purse>()));
  EXPECT_THAT(scene.FindAllIncludingInactive<Purse>(),
              ElementsAre(first.Get<Purse>(), pattern.Get<Purse>(), second.Get<Purse>()));
  EXPECT_EQ(scene.FindIncludingInactive("Camp"), &camp);

  camp.SetActive(true);
  EXPECT_EQ(scene.Find("Guard"), &first);
  EXPECT_THAT(scene.FindTagged(kGuard), ElementsAre(&first, &second));

  first.SetTag({});
  first.SetName("Deserter");
  EXPECT_THAT(scene.FindTagged(kGuard), ElementsAre(&second));
  EXPECT_EQ(scene.Find("Guard"), &second);
  EXPECT_EQ(scene.Find("Deserter"), &first);
}

TEST_F(Objects, ACopyHasItsOwnTreeAndTheValuesOfTheOriginal) {
  SceneObject& pattern = GetScene().CreateTemplate("Rabbit");
  pattern.SetTag(kGuard);
  SceneObject& pouch = pattern.CreateChild("Pouch");
  pouch.SetLocalPosition(kForward);
  Purse& purse = pouch.Add<Purse>();
  purse.gold = 7;
  // The handle points at the root of the tree being copied, and the copy's handle still leads to
  // the original afterwards.
  purse.owner = pattern;

  SceneObject& copy = GetScene().Instantiate(pattern, {5, 0, 0}, Yaw(90));
  const Handle<Purse> copied = copy.FindDownward<Purse>();
  purse.gold = 0;
  EXPECT_TRUE(copied->IsLive());
  EXPECT_FALSE(purse.IsLive());
  EXPECT_TRUE(copy.HasTag(kGuard));
  EXPECT_EQ(copied->gold, 7);
  EXPECT_EQ(copied->owner, &pattern);
  // The pouch lies at (0, 0, 1) in its parent. Yaw 90 turns that to (1, 0, 0), and the copy's
  // place (5, 0, 0) makes it (6, 0, 0).
  EXPECT_THAT(copied->Position(), IsNear(Vec3(6, 0, 0), 1e-5f));
}

TEST_F(Objects, PlacedObjectsKeepTheirIndexWhateverBecomesOfTheirSiblings) {
  engine.AddScene("Yard", [](Scene& scene, const ReportProgress&) {
    scene.Create("Mushroom");
    scene.CreateTemplate("Rabbit");
    scene.Create("Latecomer").SetActive(false);
  });
  engine.LoadScene("Yard");
  GetScene().Find("Mushroom")->Destroy();
  RunFrames(1);
  // The template takes no index, so Mushroom has 0 and Latecomer 1, and the gap left by Mushroom
  // is not closed.
  EXPECT_EQ(GetScene().FindIncludingInactive("Latecomer")->SiblingIndex(), 1);
}

struct Clumsy final : Script {
  int frames = 0;
  void OnFrame() override {
    // Counted before the line that throws, so a frame that ends in a fault counts too.
    ++frames;
    Find("Nobody")->Destroy();
  }
};

TEST_F(Objects, AFaultyScriptIsReportedOnceAndTheGamePlaysOn) {
  Clumsy& first = GetScene().Create("Bob").Add<Clumsy>();
  Clumsy& second = GetScene().Create("Bob").Add<Clumsy>();
  RunFrames(3);
  EXPECT_EQ(first.frames + second.frames, 6);
  // Two scripts fail in three frames each, and the six equal messages make one report.
  EXPECT_THAT(engine.TakeFaults(), ElementsAre("Clumsy of \"Bob\": used an empty SceneObject handle"));
}

}  // namespace
}  // namespace valley
