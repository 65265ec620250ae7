#include "game/player/player_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/summoned_ai.h"
#include "game/core/audio_manager.h"
#include "game/player/hands.h"
#include "game/player/player_notices.h"
#include "game/quests/quest_manager.h"
#include "game/skills/skill_manager.h"
#include "names/layers.h"
#include "support/game_test.h"

namespace valley {
namespace {

class Player : public GameTest {
 protected:
  void SetUp() override { Begin("robber"); }
  PlayerController& Hero() { return The<PlayerController>(); }
  // How far a second of walking goes, and which way from where the camera looks: the eye looks a little aside
  // of the way the body faces.
  std::pair<float, float> Stride() {
    Play({"place -20 21 0 30", "wait 0.2"});
    const Vec3 from = Hero().Position();
    Play({"stick move 0 0.2", "wait 1", "stick move 0 0"});
    return {Distance(from, Hero().Position()),
            AngleBetween(Hero().Position() - from, Object("Main Camera").Forward())};
  }
};

TEST_F(Player, WalksWhereHeLooksAtTheSpeedOfHisStanceAndArmor) {
  const auto expectSpeed = [&](float speed) {
    const auto [distance, angle] = Stride();
    EXPECT_NEAR(distance, speed, 0.1f);
    EXPECT_NEAR(angle, 3.456f, 0.1f);
  };
  expectSpeed(5);
  Do("press crouch");
  expectSpeed(2);
  Play({"press crouch", "give \"Iron armor\"", "press journal", "click \"Iron armor\"", "click Use",
        "click Close"});
  expectSpeed(3);
  Play({"save", "load 0"});
  expectSpeed(3);
  Play({"stick look 0 1", "wait 2"});
  EXPECT_NEAR(Object("Main Camera").Euler().x, 300, 0.01f);
}

// Nothing that only takes the controls for a while lowers a block: a talk, a body's loot, the journal.
TEST_F(Player, HoldsHisBlockThroughWhatTakesTheControls) {
  const std::vector<std::string> interruptions[] = {
      {"press action", "click Bye"},
      {"kill Villager6", "wait 1", "press action", "click \"Take all\""},
      {"press journal", "click Close"}};
  Play({"place Villager6", "wait 0.1", "press block"});
  for (const std::vector<std::string>& lines : interruptions) {
    for (const std::string& line : lines) Do(line);
    EXPECT_TRUE(Hero().block) << lines.front();
    Do("wait 0.5");
  }
  EXPECT_TRUE(Hero().block);
  Do("press block");
  EXPECT_FALSE(Hero().block);
}

// Where the eye is on the body, and how far it looks aside, from what the driver sees of both.
std::pair<Vec3, float> EyeOnBody(const Json& body, const Json& eye) {
  const auto at = [](const Json& object) {
    const Json& p = object["position"];
    return Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  };
  const float yaw = body["yaw"].get<float>();
  return {glm::conjugate(Yaw(yaw)) * (at(eye) - at(body)), AngleDelta(yaw, eye["yaw"].get<float>())};
}

TEST_F(Player, SeesFromBeforeHisFaceStandingCrouchedAndAfterALoad) {
  const auto expectEye = [&](float height) {
    const auto [place, yaw] = EyeOnBody(Do("object Player"), Do("object \"Main Camera\""));
    EXPECT_THAT(place, IsNear(Vec3(-0.01f, height, 0.663f), 0.002f));
    EXPECT_NEAR(yaw, -3.456f, 0.01f);
  };
  Play({"stick look 0.5 0.5", "wait 0.5", "stick look 0 0"});
  expectEye(1.56f);
  Do("press crouch");
  expectEye(0.876f);
  Play({"stick look -0.7 -0.3", "wait 0.5", "stick look 0 0", "save", "load 0"});
  expectEye(0.876f);
  Do("press crouch");
  expectEye(1.56f);
  // Looking up and down turns about the eye itself.
  Play({"stick look 0 1", "wait 1"});
  expectEye(1.56f);
}

// A villager's origin is at his feet, so from an eye 1.56 up and 0.66 before the body he is named once he is
// within 0.66 + (3² - 1.56²)^½ = 3.22 on the level.
TEST_F(Player, NamesAVillagerFromAboutThreeMetres) {
  const SceneObject& smith = Object("VillageWorker2");
  const Vec3 start = smith.Position() + smith.Forward() * 5.f;
  Play({fmt::format("walk {} {}", start.x, start.z), "aim VillageWorker2"});
  ASSERT_FALSE(Shows("Citizen"));
  float distance = kInfinity;
  while (!Shows("Citizen") && distance > 2) {
    Play({"stick move 0 1", "wait 0.02", "stick move 0 0", "aim VillageWorker2"});
    distance = glm::distance(Flat(Hero().Position()), Flat(smith.Position()));
  }
  EXPECT_GT(distance, 3.05f);
  EXPECT_LT(distance, 3.3f);
}

// Whether the picture's near plane, from the eye up to its corners, is clear of everything but the player:
// a ray from the middle of his body to each of those points, at the eye's height, meets nothing on the way.
bool SeesFromTheOpen(Scene& scene) {
  const SceneObject& eye = *scene.Find("Main Camera");
  const Camera& camera = *eye.Get<Camera>();
  const Vec3 axis = scene.Find("Player")->Position() + kUp * eye.LocalPosition().y;
  const float up = camera.nearPlane * std::tan(glm::radians(camera.fieldOfView / 2)), across = up * 16 / 9;
  std::vector<Vec3> points{eye.Position()};
  for (const float x : {-across, across}) {
    for (const float y : {-up, up})
      points.push_back(eye.Position() + eye.Forward() * camera.nearPlane + eye.Right() * x + eye.Up() * y);
  }
  return std::ranges::none_of(points, [&](Vec3 point) {
    return scene.GetPhysics()
        .Raycast({axis, Normalized(point - axis)}, {.layers = LayerMask::AllBut({layer::kPlayer}),
                                                    .maxDistance = Distance(axis, point),
                                                    .hitTriggers = false})
        .has_value();
  });
}

// Face first into the back of a house, into its corner and turning there, and into a villager who stands
// still: the eye, which is before the face, stops short of them.
TEST_F(Player, KeepsHisEyeOutOfWallsAndPeople) {
  const std::vector<std::string> walks[] = {
      {"place 85 21.8 19 0", "wait 0.2", "stick move 0 1", "wait 2"},
      {"place 80 21.8 19 30", "wait 0.2", "stick move 0 1", "wait 2.5", "stick move 0 0", "stick look 1 0",
       "wait 1.2"},
      {"place 80 21.8 19 30", "wait 0.2", "stick move 0 1", "wait 2.5", "stick look -1 0", "wait 1.2"},
      {"place 84.5 21.8 37.45 23", "wait 0.2", "stick move 0 1", "wait 1.5"},
      {"place 84.5 21.8 37.45 23", "wait 0.2", "press crouch", "stick move 0 1", "wait 2", "stick move 1 1",
       "wait 1"}};
  for (const std::vector<std::string>& lines : walks) {
    Play({"stick move 0 0", "stick look 0 0"});
    for (const std::string& line : lines) {
      Do(line);
      if (line.starts_with("wait")) {
        EXPECT_TRUE(SeesFromTheOpen(GetScene())) << lines.front() << ", " << line;
      }
    }
    if (Hero().isCrouched) Do("press crouch");
  }
}

// The steps never cut off another sound of his, nor come back once it has ended: only standing still clears
// it.
TEST_F(Player, WalksOnSilentlyAfterABlowUntilHeStandsStill) {
  const AudioManager& sounds = The<AudioManager>();
  const AudioSource& audio = *Hero().Object().Get<AudioSource>();
  Play({"press journal", "click Dagger", "click Use", "click Close"});
  for (const bool crouched : {false, true}) {
    SCOPED_TRACE(crouched);
    if (crouched) Do("press crouch");
    Play({"place Crate", "wait 0.1", "press attack"});
    for (int frame = 0; frame < 2 * kFramesPerSecond && audio.Clip() != sounds.missSound; ++frame)
      driver.RunFrame();
    ASSERT_EQ(audio.Clip(), sounds.missSound) << "the blow lands on the crate";
    Play({"stick move 0 -1", "wait 2"});
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_EQ(audio.Clip(), sounds.missSound);
    Play({"stick move 0 0", "wait 0.1", "stick move 0 -1", "wait 0.1"});
    EXPECT_EQ(audio.Clip(), crouched ? sounds.crouchingSound : sounds.runningSound);
    EXPECT_TRUE(audio.IsPlaying());
    Do("stick move 0 0");
  }
}

// A shot sounds on while he stands, but once it has ended, standing clears it and his steps come back.
TEST_F(Player, StepsComeBackOnceAShotHasSounded) {
  const AudioManager& sounds = The<AudioManager>();
  const AudioSource& audio = *Hero().Object().Get<AudioSource>();
  Play({"give Bow", "give Arrow", "press journal", "click Bow", "click Use", "click Close", "wait 0.3",
        "press attack"});
  for (int frame = 0; frame < 3 * kFramesPerSecond && audio.Clip() != sounds.archerySound; ++frame)
    driver.RunFrame();
  ASSERT_EQ(audio.Clip(), sounds.archerySound) << "the arrow is loosed";
  for (int frame = 0; frame < 10 * kFramesPerSecond && audio.IsPlaying(); ++frame) {
    driver.RunFrame();
    if (audio.IsPlaying()) {
      ASSERT_EQ(audio.Clip(), sounds.archerySound) << "the shot sounds on";
    }
  }
  Play({"wait 0.1", "stick move 0 -1", "wait 0.1"});
  EXPECT_EQ(audio.Clip(), sounds.runningSound);
  EXPECT_TRUE(audio.IsPlaying());
}

// Crouching or rising on the run changes the steps at once, either way.
TEST_F(Player, HisStepsFollowHisStanceOnTheRun) {
  const AudioManager& sounds = The<AudioManager>();
  const AudioSource& audio = *Hero().Object().Get<AudioSource>();
  Play({"place -20 21 0 30", "wait 0.2", "stick move 0 1", "wait 0.3"});
  ASSERT_EQ(audio.Clip(), sounds.runningSound);
  for (const bool crouched : {true, false, true}) {
    SCOPED_TRACE(crouched);
    Play({"press crouch", "wait 0.1"});
    ASSERT_EQ(Hero().isCrouched, crouched);
    EXPECT_EQ(audio.Clip(), crouched ? sounds.crouchingSound : sounds.runningSound);
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(audio.loop);
  }
}

// His arms show the body armor he wears, however it came on or off, and a new hero comes in his own clothes.
TEST_F(Player, HisArmsShowTheBodyArmorHeWears) {
  const auto arms = [&] {
    std::string shown;
    for (const auto& [hero, outfit] : The<Hands>().outfits) {
      if (outfit.arms->IsActive()) shown += outfit.arms->Get<FigureRenderer>()->model.Finest()->name;
    }
    return shown;
  };
  const auto use = [&](const char* item) {
    Play({"press journal", fmt::format("click \"{}\"", item), "click Use", "click Close"});
  };
  EXPECT_EQ(arms(), "Robber's arms");
  Play({"give \"Iron armor\"", "give \"Militia armor\""});
  use("Iron armor");
  EXPECT_EQ(arms(), "Robber's arms in iron armor");
  use("Militia armor");
  EXPECT_EQ(arms(), "Robber's arms in militia armor");
  use("Militia armor");
  EXPECT_EQ(arms(), "Robber's arms");
  use("Militia armor");
  Play({"save", "load 0"});
  EXPECT_EQ(arms(), "Robber's arms in militia armor");
  Play({"press pause", "click \"Main menu\"", "wait 0.5"});
  Begin("paladin");
  EXPECT_EQ(arms(), "Paladin's arms");
}

TEST_F(Player, GainsOneLevelAFrame) {
  Do("set experience 1000");
  for (const int threshold : {150, 225, 337, 505, 757, 1135, 1135}) {
    driver.RunFrame();
    EXPECT_EQ(Hero().experienceForNextLevel, threshold);
  }
  EXPECT_EQ(Hero().level, 7);
  EXPECT_EQ(Hero().skillPoints, 6);
  EXPECT_TRUE(Hero().Notices().newLevel->IsActive());
}

TEST_F(Player, HealsOnlyOutOfCombatAndNeverAboveHisMaxima) {
  Play({"set currentHealth 50", "set currentMana 50"});
  Hero().combatEnemies = 1;
  Do("wait 3");
  EXPECT_EQ(Hero().currentHealth, 50);
  EXPECT_EQ(Hero().currentMana, 53);
  Hero().combatEnemies = -2;
  Do("wait 3");
  EXPECT_EQ(Hero().currentHealth, 53);
  Play({"set hpPlayer 40", "wait 0.02"});
  EXPECT_EQ(Hero().currentHealth, 40);
}

TEST_F(Player, TheFirstCopyOfANoticeHidesIt) {
  Hero().CreditKill(20);
  Do("wait 2");
  Hero().CreditKill(35);
  EXPECT_TRUE(Shows("Experience:35"));
  Do("wait 1.1");
  EXPECT_FALSE(Shows("Experience:35"));
}

TEST_F(Player, ANewQuestIsFollowedByItsGoalUnlessItIsGoneByThen) {
  SceneObject& entry = The<QuestManager>().containerForList->CreateChild("FayeQuest");
  The<QuestManager>().fayeQuest.entry = entry.Add<QuestSlot>();
  entry.Get<QuestSlot>()->goal = {"Read the diary"};
  for (const bool taken : {true, false}) {
    Hero().Notices().StartRoutine(Hero().Notices().NewQuestThenNewStage("FayeQuest"));
    if (!taken) entry.Destroy();
    Do("wait 3.1");
    EXPECT_EQ(Shows("Read the diary"), taken);
    Do("wait 3");
  }
}

TEST_F(Player, TheCrosshairNamesWhatIsWithinReach) {
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"Faye", {"Faye", "20/20"}}, {"Villager1", {"Citizen"}},
      {"Guard", {"Guard"}},        {"Crate", {"Crate"}},
      {"Fire", {"Fire"}},          {"Bread", {"Bread", "Recover:8 HP", "Cost:4"}}};
  for (const auto& [name, texts] : cases) {
    Play({fmt::format("place {}", name), "wait 0.1"});
    for (const char* text : texts) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(Hero().actionButton->IsActive()) << name;
  }
  Play({"place -20 21 0", "wait 0.1"});
  EXPECT_FALSE(Hero().actionButton->IsActive());
}

TEST_F(Player, HisSummonsComeBackWithTheirHealthAndHisBonuses) {
  The<SkillManager>().summonModify = 20;
  The<SkillManager>().summonSpellModifyStat = 10;
  Hero().currentSummonedMelee =
      Hero().Summon(*Hero().summonedMelee, Hero().Position() + kForward * 2.f, Yaw(30)).Object();
  driver.RunFrame();
  The<SummonedAI>().currentHP = 12;
  Play({"save", "load 0"});
  EXPECT_FALSE(Hero().currentSummonedArcher);
  const SummonedAI& summon = *Hero().currentSummonedMelee->Get<SummonedAI>();
  EXPECT_EQ(summon.currentHP, 12);
  EXPECT_EQ(summon.guardHP, 55 + 11 + 5);
}

}  // namespace
}  // namespace valley
