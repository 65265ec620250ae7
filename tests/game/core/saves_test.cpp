#include "engine/storage/files.h"
#include "engine/storage/record_codec.h"
#include "game/core/all_datas_type.h"
#include "game/core/save_load.h"
#include "game/player/player_controller.h"
#include "support/game_test.h"

namespace valley {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Saves : public GameTest {
 protected:
  std::filesystem::path File(int number) {
    return driver.GetEngine().DataFolder() / "saves" / fmt::format("{}.txt", number);
  }
  // The game as it starts again on the same files, at its menu.
  std::unique_ptr<Driver> Restart() {
    auto again = std::make_unique<Driver>(DriverOptions{.dataFolder = driver.GetEngine().DataFolder()});
    again->Wait(2.1f);
    return again;
  }
  static std::vector<int> Listed(Driver& game) { return game.GetEngine().Shared<SaveLoad>().ListedSlots(); }
};

TEST_F(Saves, AnIdIsTheSquaredDistanceTheNameAndThePlaceAmongSiblings) {
  SceneObject& camp = GetScene().Create("Camp");
  const std::pair<Vec3, const char*> cases[] = {{{10.5f, 2, 0}, "114.25-Guard-0"},
                                                {{3, 4, 0}, "25-Guard-1"},
                                                {{3513.642f, 0, 0}, "1.234568E+07-Guard-2"}};
  for (const auto& [position, id] : cases) {
    SceneObject& guard = camp.CreateChild("Guard");
    guard.SetPosition(position);
    EXPECT_EQ(SaveId(guard), id);
  }
}

TEST_F(Saves, AfterARestartThePlayerStandsAsHeStoodAndTheValleyLivesOn) {
  Begin("robber");
  Play({"wait 130", "walk 58 20", "set gold 77", "press crouch", "wait 1"});
  EXPECT_EQ(Do("save")["slot"], 0);
  const Json before = Records();
  EXPECT_EQ(before["animalData"]["ID"].size(), 3);  // two rabbits and their template
  EXPECT_GE(before["cloudData"]["ID"].size(), 3);

  const auto again = Restart();
  ASSERT_TRUE((*again->Answer("load 0"))["ok"]);
  const Json after = again->DescribeState()["records"];
  EXPECT_EQ(after["gameManagerData"], before["gameManagerData"]);
  const auto& player = again->GetScene().The<PlayerController>();
  EXPECT_THAT(player.Position(), IsNear(Object("Player").Position(), 0.01f));
  EXPECT_THAT(player.Object().Forward(), IsNear(Object("Player").Forward(), 0.001f));
  EXPECT_THAT(again->FindObject("Main Camera").Position(), IsNear(Object("Main Camera").Position(), 0.01f));
  EXPECT_TRUE(player.gold == 77 && player.speed == 2 && again->FindObject("StealthBar").IsActive());
  for (const char* life : {"animalData", "birdsData", "cloudData"}) {
    ASSERT_EQ(after[life]["ID"], before[life]["ID"]);
    for (size_t row = 0; row < after[life]["ID"].size(); ++row) {
      EXPECT_NEAR(after[life]["position"][row][0].get<float>(), before[life]["position"][row][0].get<float>(),
                  0.5f)
          << life;
    }
  }
  const SaveLoad& saves = again->GetEngine().Shared<SaveLoad>();
  EXPECT_FALSE(saves.isLoading || saves.globalPlayerData);
}

TEST_F(Saves, TheListFollowsSavingAndDeletingAndNoNumberIsUsedTwice) {
  Begin("mage");
  Play({"save", "save", "set gold 5", "press pause", "click \"Save game\"", "click \"Save 0\"",
        "click Overwrite", "click \"Save 1\"", "click Delete", "click Close", "click Resume"});
  EXPECT_THAT(Listed(*Restart()), ElementsAre(0));
  EXPECT_EQ(ReadRecord<AllDatasType>(ReadFile(File(0))).playerData.gold, 5);
  ReplaceFile(File(2), "someone else's");
  EXPECT_EQ(Do("save")["slot"], 3);
  EXPECT_EQ(ReadFile(File(2)), "someone else's");

  ReplaceFile(File(-1), "damaged");
  EXPECT_THAT(Listed(*Restart()), ElementsAre(0, 1, 2, 3));
}

TEST_F(Saves, ThePathInTheListIsNeverFollowed) {
  const auto victim = driver.GetEngine().DataFolder() / "precious";
  ReplaceFile(victim, "precious");
  ReplaceFile(File(-1), WriteRecord(SaveAndLoadData{{victim.string()}, {4}, 5}, "Elsewhere"));
  Begin("mage");
  Play({"press pause", "click \"Save game\"", "click \"Save 4\"", "click Overwrite"});
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_TRUE(std::filesystem::exists(File(4)));
}

TEST_F(Saves, AFailedWriteAddsNoSlotAndSaysSo) {
  Begin("paladin");
  ReplaceFile(File(0).parent_path(), "a file where the folder should be");
  Play({"press pause", "click \"Save game\"", "click \"New save\""});
  EXPECT_TRUE(Shows("The game could not be saved."));
  EXPECT_THAT(Listed(driver), testing::IsEmpty());
}

TEST_F(Saves, ASaveThatCannotBeListedLeavesNoFile) {
  Begin("paladin");
  std::filesystem::create_directories(File(-1) / "in the way");
  Play({"press pause", "click \"Save game\"", "click \"New save\""});
  EXPECT_TRUE(Shows("The game could not be saved."));
  EXPECT_FALSE(std::filesystem::exists(File(0)));
}

TEST_F(Saves, AnUnreadableSaveIsNamedLeftAloneAndLeadsToANewGame) {
  Begin("mage");
  Do("save");
  const std::string good = ReadFile(File(0));
  const auto changed = [&](void (*change)(AllDatasType&)) {
    auto save = ReadRecord<AllDatasType>(good);
    change(save);
    return WriteRecord(save, "TheValley");
  };
  const std::pair<std::string, const char*> cases[] = {
      {good.substr(0, good.size() / 2), "0.txt"},
      {WriteRecord(PlayerData(), "TheValley"), "AllDatasType"},
      {changed([](AllDatasType& save) { save.playerData.position.x = 1e30f; }), "position"},
      {changed([](AllDatasType& save) { save.gameManagerData.isMage = false; }), "class"},
      {changed([](AllDatasType& save) { save.playerData.currentSummonedMeleePosition = Vec3(0); }), "summon"},
  };
  for (const auto& [bytes, reason] : cases) {
    ReplaceFile(File(0), bytes);
    testing::internal::CaptureStderr();
    Do("load 0");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::AllOf(HasSubstr(File(0).string()), HasSubstr(reason)));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    EXPECT_EQ(ReadFile(File(0)), bytes);
    Do("click \"Let's do it...\"");
  }
}

TEST_F(Saves, TheDeathScreenLoadsAndReturnsToTheMenu) {
  Begin("paladin");
  Play({"save", "set currentHealth 0", "wait 2.1"});
  EXPECT_TRUE(Shows("You have fallen"));
  Do("load 0");
  EXPECT_EQ(Do("object Player")["hp"], 100);
  // With a window open the player takes no frames, so it is the game manager who notices.
  Play({"place Cauldron", "wait 0.1", "press action", "set currentHealth 0", "wait 2.1",
        "click \"Main menu\"", "wait 0.5"});
  EXPECT_EQ(Do("state"), Json::parse(R"({"ok":true,"scene":"Menu","timeScale":1.0})"));
}

}  // namespace
}  // namespace valley
