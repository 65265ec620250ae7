#include <chrono>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <ranges>

#include "engine/physics/rigid_body.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf/graph.h"
#include "engine/storage/record_codec.h"
#include "engine/ui/scroll_list.h"
#include "game/core/all_datas_type.h"
#include "game/core/game_manager.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"
#include "game/items/item.h"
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
  static std::vector<int> Listed(Driver& game) { return game.GetEngine().Shared<SaveLoad>().listOfSave; }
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
  EXPECT_EQ(player.gold, 77);
  EXPECT_EQ(player.speed, 2);
  EXPECT_TRUE(again->FindObject("StealthBar").IsActive());
  for (const char* life : {"animalData", "birdsData", "cloudData"}) {
    ASSERT_EQ(after[life]["ID"], before[life]["ID"]);
    for (size_t row = 0; row < after[life]["ID"].size(); ++row) {
      EXPECT_NEAR(after[life]["position"][row][0].get<float>(), before[life]["position"][row][0].get<float>(),
                  0.5f)
          << life;
    }
  }
  const SaveLoad& saves = again->GetEngine().Shared<SaveLoad>();
  EXPECT_FALSE(saves.isLoading);
  EXPECT_FALSE(saves.globalPlayerData);
}

// The class is written as three bools, and a load takes it from them whatever the game before was.
TEST_F(Saves, TheClassComesBackFromItsBoolsIntoAGameOfAnother) {
  Begin("robber");
  Play({"save", "press pause", "click \"Main menu\"", "wait 0.5", "new-game mage", "click \"Let's do it...\"",
        "load 0"});
  EXPECT_EQ(The<GameManager>().playerClass, PlayerClass::Robber);
  const Json saved = Records()["gameManagerData"];
  EXPECT_EQ(saved["isRobber"], true);
  EXPECT_EQ(saved["isPaladin"], false);
  EXPECT_EQ(saved["isMage"], false);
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
  testing::internal::CaptureStderr();
  EXPECT_THAT(Listed(*Restart()), ElementsAre(0, 1, 2, 3));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr(File(-1).string()));
  EXPECT_EQ(errors.find(File(-1).string()), errors.rfind(File(-1).string())) << "named once";
}

// Whatever numbers a list may hold, a save can follow it: the last number is followed by the lowest one that
// is free. A list that goes past the last number is none that the game writes, and the files are listed
// instead, up to the same number.
TEST_F(Saves, ASaveFollowsTheLastNumberWithTheLowestFreeOne) {
  constexpr int kLast = SaveFolder::kLastSlot;
  const auto list = [&](const std::vector<int>& slots, int numberOfSave) {
    SaveAndLoadData record{.numberOfSave = numberOfSave};
    for (const int slot : slots) {
      record.path.emplace_back(File(slot).string());
      record.index.push_back(slot);
    }
    ReplaceFile(File(-1), WriteRecord(record, "TheValley"));
  };
  list({kLast - 1}, kLast);
  ReplaceFile(File(0), "someone else's");
  Begin("mage");
  EXPECT_EQ(Do("save")["slot"], kLast);
  EXPECT_EQ(Do("save")["slot"], 1);
  const auto again = Restart();
  EXPECT_THAT(Listed(*again), ElementsAre(kLast - 1, kLast, 1));
  for (const char* line : {"new-game mage", "click \"Let's do it...\""}) again->Answer(line);
  EXPECT_EQ((*again->Answer("save"))["slot"], 2);

  list({kLast}, kLast + 1);
  EXPECT_THAT(Listed(*Restart()), ElementsAre(kLast));
  ReplaceFile(File(kLast + 1), "past the last");
  list({kLast + 1}, kLast + 2);
  testing::internal::CaptureStderr();
  EXPECT_THAT(Listed(*Restart()), ElementsAre(0, 1, 2, kLast));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(HasSubstr(File(-1).string()), HasSubstr("out of range")));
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

TEST_F(Saves, AnUnreadableSaveIsNamedLeftAloneAndRefused) {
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
    SCOPED_TRACE(reason);
    ReplaceFile(File(0), bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FailureOf("load 0"), "save 0 is not loaded: Save 0 cannot be read.");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::AllOf(HasSubstr(File(0).string()), HasSubstr(reason)));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    EXPECT_EQ(ReadFile(File(0)), bytes);
  }
}

// Whatever loads can be played on and saved again; what could not be is refused with a line naming it.
TEST_F(Saves, WhatLoadsSavesAgainAndTheRestIsNamed) {
  Begin("paladin");
  Do("save");
  const AllDatasType good = ReadRecord<AllDatasType>(ReadFile(File(0)));
  ASSERT_FALSE(good.itemData.itemPosition.empty());
  const auto lay = [&](void (*change)(AllDatasType&)) {
    AllDatasType save = good;
    change(save);
    ReplaceFile(File(0), WriteRecord(save, "TheValley"));
  };
  const std::pair<void (*)(AllDatasType&), const char*> refused[] = {
      {[](AllDatasType& save) { save.playerData.experience = 10'000'000; },
       "AllDatasType.playerData.experience: 10000000 is out of range"},
      {[](AllDatasType& save) { save.itemData.itemPosition[0].x = 1'000'000; },
       "AllDatasType.itemData.itemPosition[0, 0]: "},
      {[](AllDatasType& save) { save.playerData.stealthAttackModify = 1'000; },
       "AllDatasType.playerData.stealthAttackModify: 1000 is out of range"},
      {[](AllDatasType& save) { save.lootCrateData.amountOfGold.back() = 20'000; },
       "AllDatasType.lootCrateData.amountOfGold["},
      {[](AllDatasType& save) { save.playerData.experienceForNextLevel = 1; },
       "AllDatasType.playerData.experienceForNextLevel: the levels would never end"},
  };
  for (const auto& [change, line] : refused) {
    lay(change);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FailureOf("load 0"), "save 0 is not loaded: Save 0 cannot be read.");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(line));
  }

  // The most that loads: levels are raised until the threshold passes a million, and an item far off the land
  // falls until the world ends, where it is still a number.
  lay([](AllDatasType& save) {
    save.playerData.experience = 1'000'000;
    save.playerData.experienceForNextLevel = 2;
    save.itemData.itemPosition[0] = {99'000, 50, -99'000};
    save.itemData.hasRigidbody[0] = true;
  });
  testing::internal::CaptureStderr();
  Do("load 0");
  Play({"wait 60"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const auto& player = GetScene().The<PlayerController>();
  EXPECT_GT(player.experienceForNextLevel, 1'000'000);
  EXPECT_GT(player.level, good.playerData.level + 20);
  const int slot = Do("save")["slot"];
  const AllDatasType again = ReadRecord<AllDatasType>(ReadFile(File(slot)));
  EXPECT_EQ(again.playerData.experienceForNextLevel, player.experienceForNextLevel);
  EXPECT_LT(std::ranges::min(again.itemData.itemPosition, {}, [](Vec3 at) { return at.y; }).y, -9'000);
}

// Appends the rows of `extra` to `member` where both are lists of one kind.
template <class Member, class Extra>
void AppendIfAlike(Member& member, const Extra& extra) {
  if constexpr (std::is_same_v<Member, Extra> &&
                requires { member.insert(member.end(), extra.begin(), extra.end()); })
    member.insert(member.end(), extra.begin(), extra.end());
}

// Rows that nobody answers to, then each row of `data` again but a hundred metres off, and then its own.
template <class Data>
void Crowd(Data& data, size_t strangers) {
  Data crowd, decoys = data;
  const auto resize = [&](std::string_view, auto& member) {
    if constexpr (requires { member.resize(0); } && !std::is_same_v<decltype(member), std::string&>)
      member.resize(strangers);
  };
  crowd.Members(resize);
  for (size_t row = 0; row < strangers; ++row) crowd.ID[row] = fmt::format("stranger-{}", row);
  if constexpr (requires { decoys.position; }) {
    for (Vec3& at : decoys.position) at.x += 100;
  }
  for (Data* more : {&decoys, &data}) {
    const auto append = [&](std::string_view name, auto& member) {
      const auto matching = [&](std::string_view other, auto& extra) {
        if (name == other) AppendIfAlike(member, extra);
      };
      more->Members(matching);
    };
    crowd.Members(append);
  }
  data = crowd;
}

// A load looks through each record's rows once, however many objects restore themselves from it, and where
// rows share an ID the last one wins. It makes no more clouds than the sky can hold.
TEST_F(Saves, ALoadLooksThroughEachRecordOnceAndMakesNoMoreCloudsThanTheSkyHolds) {
  Begin("robber");
  Play({"wait 30", "save"});
  const Json before = Records();
  AllDatasType save = ReadRecord<AllDatasType>(ReadFile(File(0)));
  constexpr size_t kStrangers = 800;  // with two rows of each of the valley's, within every bound
  Crowd(save.guardData, kStrangers);
  Crowd(save.civilianData, kStrangers);
  Crowd(save.lootCrateData, kStrangers);
  Crowd(save.animalData, kStrangers);
  Crowd(save.birdsData, kStrangers);
  save.cloudData.position.resize(kMostClouds, Vec3(300, 170, 0));
  save.cloudData.rotation.resize(kMostClouds);
  save.cloudData.ID.resize(kMostClouds, "cloud");
  ReplaceFile(File(0), WriteRecord(save, "TheValley"));

  const size_t looked = driver.GetEngine().Shared<SaveLoad>().RowsLookedThrough();
  Do("load 0");
  const size_t rows = save.guardData.ID.size() + save.civilianData.ID.size() + save.lootCrateData.ID.size() +
                      save.animalData.ID.size() + save.birdsData.ID.size() + save.cloudData.ID.size();
  EXPECT_EQ(driver.GetEngine().Shared<SaveLoad>().RowsLookedThrough() - looked, rows);
  const Json after = Records();
  for (const char* record : {"guardData", "civilianData", "birdsData"}) {
    SCOPED_TRACE(record);
    ASSERT_EQ(after[record]["ID"], before[record]["ID"]);
    for (size_t row = 0; row < after[record]["ID"].size(); ++row) {
      EXPECT_NEAR(after[record]["position"][row][0].get<float>(),
                  before[record]["position"][row][0].get<float>(), 0.5f);
    }
  }
  EXPECT_EQ(after["lootCrateData"], before["lootCrateData"]);
  EXPECT_EQ(after["cloudData"]["ID"].size(), kMostClouds);
  // More clouds set out while the loaded ones cross, but a save keeps no more than a load takes.
  for (int more = 0; more < 4; ++more) GetScene().Instantiate(*GetScene().The<GameManager>().cloudPrefab);
  const int slot = Do("save")["slot"];
  EXPECT_EQ(ReadRecord<AllDatasType>(ReadFile(File(slot))).cloudData.ID.size(), kMostClouds);
  Do(fmt::format("load {}", slot));

  save.cloudData.ID.emplace_back("cloud");
  save.cloudData.position.emplace_back(0);
  save.cloudData.rotation.emplace_back(0);
  nrbf::Packer packer;
  const nrbf::Reference root = nrbf::Mapping<AllDatasType>::Pack(packer, save);
  ReplaceFile(File(0), nrbf::WriteGraph(std::move(packer).Finish(root), "TheValley"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(FailureOf("load 0"), "save 0 is not loaded: Save 0 cannot be read.");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(fmt::format("AllDatasType.cloudData.position: {} rows are more than {}",
                                    kMostClouds + 1, kMostClouds)));
}

// Every item of a real save comes back where it lay. Loaves in one spot, as drops in a paused game leave
// them, come back one for each row and come to rest: a few as a heap about the spot, no two in one place;
// more than a heap could hold as a pile that falls as one.
TEST_F(Saves, ItemsLieWhereTheyWereSavedAndLoavesInOneSpotComeBackAsAHeapOrAPile) {
  Begin("paladin");
  Play({"wait 5", "save", "load 0", "wait 1"});
  const ItemData saved = ReadRecord<AllDatasType>(ReadFile(File(0))).itemData;
  const ItemData loaded = AllDatasType::Capture(GetScene()).itemData;
  ASSERT_EQ(loaded.itemName.size(), saved.itemName.size());
  for (size_t row = 0; row < saved.itemName.size(); ++row) {
    SCOPED_TRACE(*saved.itemName[row]);
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(size_t(0), loaded.itemName.size()), [&](size_t again) {
      return loaded.itemName[again] == saved.itemName[row] &&
             Distance(loaded.itemPosition[again], saved.itemPosition[row]) < 0.01f;
    }));
  }

  const size_t loaf = std::ranges::find(saved.itemName, NullableText("Bread")) - saved.itemName.begin();
  const Vec3 spot = saved.itemPosition[loaf];
  const std::string real = ReadFile(File(0));
  for (const size_t piled : {8, 2000}) {
    SCOPED_TRACE(piled);
    AllDatasType record = ReadRecord<AllDatasType>(real);
    auto pile = [&](std::string_view, auto& member) {
      const typename std::decay_t<decltype(member)>::value_type row = member[loaf];
      member.insert(member.end(), piled, row);
    };
    record.itemData.Members(pile);
    ReplaceFile(File(0), WriteRecord(record, "TheValley"));
    Play({"load 0", "wait 4"});
    std::vector<Vec3> loaves;
    GetScene().ForEach<Item>([&](const Item& item) {
      const Vec3 at = item.Object().Position();
      if (item.itemName != "Bread" || glm::distance(Flat(at), Flat(spot)) > (piled < 48 ? 1.5f : 0.01f))
        return;
      loaves.push_back(at);
      EXPECT_TRUE(item.Get<RigidBody>()->IsAsleep());
      EXPECT_LT(at.y, spot.y + 0.5f);
    });
    EXPECT_EQ(loaves.size(), piled + 1);
    if (piled < 48) {
      for (const Vec3 at : loaves)
        EXPECT_EQ(std::ranges::count_if(loaves, [&](Vec3 other) { return Distance(at, other) < 0.02f; }), 1);
    }
    EXPECT_EQ(GetScene().FindAll<Item>().size(), loaded.itemName.size() + piled);
  }
}

// What lies after the end record is not read, and what a file may unpack is the same however long it is.
TEST_F(Saves, BytesAfterTheEndBuyNothing) {
  Begin("robber");
  Do("save");
  const std::string good = ReadFile(File(0));
  AllDatasType nulls = ReadRecord<AllDatasType>(good);
  nulls.guardData.ID.resize(1 << 20);
  nrbf::Packer packer;
  const nrbf::Reference root = nrbf::Mapping<AllDatasType>::Pack(packer, nulls);
  const std::pair<std::string, const char*> cases[] = {
      {good, ""},
      {nrbf::WriteGraph(std::move(packer).Finish(root), "TheValley"),
       "AllDatasType.guardData.ID: 1048576 rows are more than 1000"},
  };
  for (const auto& [bytes, error] : cases) {
    ReplaceFile(File(0), bytes + std::string((8 << 20) - bytes.size(), '\0'));
    testing::internal::CaptureStderr();
    if (*error) {
      EXPECT_EQ(FailureOf("load 0"), "save 0 is not loaded: Save 0 cannot be read.");
      EXPECT_THAT(testing::internal::GetCapturedStderr(),
                  testing::AllOf(HasSubstr(File(0).string()), HasSubstr(error)));
    } else {
      Do("load 0");
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
  }
}

// The file is read before anything is left behind, so a refusal leaves the game or the menu as it was.
TEST_F(Saves, ASaveThatCannotBeReadIsRefusedWhereItWasChosen) {
  Begin("robber");
  Play({"save", "set gold 77", "save"});
  ReplaceFile(File(1), "damaged");
  const struct {
    const char* place;
    std::vector<std::string> getThere;
  } places[] = {
      {"the pause menu", {"press pause"}},
      {"the death screen", {"click Close", "click Resume", "set currentHealth 0", "wait 2.1"}},
      {"the main menu", {"click Close", "click \"Main menu\"", "wait 0.5"}},
  };
  for (const auto& [place, getThere] : places) {
    SCOPED_TRACE(place);
    for (const std::string& line : getThere) Do(line);
    const Json before = Do("state");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FailureOf("load 1"), "save 1 is not loaded: Save 1 cannot be read.");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, HasSubstr(File(1).string()));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    EXPECT_TRUE(Shows("Save 1 cannot be read."));
    EXPECT_TRUE(Shows("Load game"));
    EXPECT_FALSE(driver.GetEngine().IsLoadingScene());
    Do("wait 1");
    EXPECT_EQ(Do("state"), before);
  }
  // A good save still loads from where the bad one was refused.
  Do("load 0");
  EXPECT_EQ(The<PlayerController>().gold, 0);
  EXPECT_FALSE(Shows("Save 1 cannot be read."));
}

// A list holds nearly as many slots as the game writes from a folder such as this, none of which needs a
// file. Each window has buttons only for the rows in view, and they work as ever: the newest shows at the
// foot, a chosen one is green in its frame.
TEST_F(Saves, TensOfThousandsOfSlotsKeepTheirWindowsSmallAndWorking) {
  constexpr int kSlots = 79'000;
  Begin("paladin");
  Do("save");
  std::filesystem::copy_file(File(0), File(3));
  std::vector<int> slots(kSlots);
  std::iota(slots.begin(), slots.end(), 0);
  SaveFolder(driver.GetEngine().DataFolder()).WriteSlotList(slots, kSlots);
  const auto buttonsOf = [&](const char* window) {
    const SceneObject& list = *Object(window).FindDescendant("Container for list");
    EXPECT_LE(list.ChildCount(), list.Get<ScrollList>()->ChildrenForRows());
    return list.ChildCount();
  };
  Play({"press pause", "click \"Main menu\"", "wait 0.5", "click \"Load game\""});
  EXPECT_LE(buttonsOf("LoadMenu"), 10);
  EXPECT_TRUE(Widget(fmt::format("Save {}", kSlots - 1))["clickable"]);
  Play({"click \"Save 39500\"", "load 3", "press pause"});
  EXPECT_EQ(Listed(driver).size(), kSlots);
  for (const char* window : {"Save game", "Load game"}) {
    SCOPED_TRACE(window);
    Do(fmt::format("click \"{}\"", window));
    EXPECT_TRUE(Widget(fmt::format("Save {}", Listed(driver).back()))["clickable"]);
    EXPECT_TRUE(Widget("Close")["clickable"]);
    Do("click \"Save 3\"");
    EXPECT_TRUE(Widget("Save 3")["clickable"]);
    EXPECT_EQ(Widget("Save 3")["color"], Json::parse("[0.0, 1.0, 0.0, 1.0]"));
    EXPECT_TRUE(Widget("Close")["clickable"]);
    EXPECT_NO_THROW(Widget("Chosen"));
    // The choice stays with its slot, not with the button that showed it.
    Do(fmt::format("click \"Save {}\"", kSlots / 2));
    EXPECT_EQ(Widget(fmt::format("Save {}", kSlots / 2))["color"], Json::parse("[0.0, 1.0, 0.0, 1.0]"));
    Do("click \"Save 3\"");
    for (int slot : {4, 5, 6, 7, 8, 9})
      EXPECT_NE(Widget(fmt::format("Save {}", slot))["color"][0], 0) << slot;
    if (std::string(window) == "Save game") Play({"click Overwrite", "click \"New save\""});
    EXPECT_LE(buttonsOf(std::string(window) == "Save game" ? "SaveMenu" : "LoadMenu"), 10);
    Do("click Close");
  }
  EXPECT_EQ(Listed(driver).size(), kSlots + 1);
  Play({"click Resume", "wait 0.5"});
  EXPECT_EQ(Do("state")["timeScale"], 1);
}

// A notice that reads as the one before still comes up anew, so that the player sees that it happened.
TEST_F(Saves, EachSaveNoticeComesUpAfresh) {
  Begin("mage");
  Play({"press pause", "click \"Save game\""});
  for (const char* line : {"click \"New save\"", "click \"Save 0\"", "click Overwrite", "click Overwrite"}) {
    SCOPED_TRACE(line);
    Do(line);
    if (std::string_view(line).starts_with("click \"Save")) continue;
    EXPECT_EQ(Widget("Message")["text"], "Game saved.");
    EXPECT_LT(Widget("Message")["color"][3], 0.2f);
    Do("wait 0.5");
    EXPECT_EQ(Widget("Message")["color"][3], 1);
  }
}

// A game killed after it wrote a save and before it listed it leaves the save whole: the next start lists it.
// A deleted save keeps its file below the next number and stays unlisted; a damaged one is named and left.
TEST_F(Saves, TheNextStartListsASaveThatAKillLeftUnlisted) {
  Begin("robber");
  Play({"save", "save", "save", "press pause", "click \"Save game\"", "click \"Save 0\"", "click Delete",
        "click Close", "click Resume"});
  std::filesystem::copy_file(File(2), File(3));
  std::filesystem::copy_file(File(2), File(7));
  ReplaceFile(File(5), "cut short by something else");
  const auto before = ReadFile(File(-1));
  testing::internal::CaptureStderr();
  const auto again = Restart();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(File(5).string()));
  EXPECT_THAT(Listed(*again), ElementsAre(1, 2, 3, 7));
  for (const int slot : {0, 5}) EXPECT_TRUE(std::filesystem::exists(File(slot))) << slot;
  for (const char* line : {"load 7", "save"}) EXPECT_TRUE((*again->Answer(line))["ok"]) << line;
  EXPECT_THAT(Listed(*again), ElementsAre(1, 2, 3, 7, 8));
  EXPECT_NE(ReadFile(File(-1)), before);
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

// Damage as a failing disk, a copy cut short or another program might do it, to the bytes of real saves.
using Damage = void (*)(std::string& save, const std::string& other, std::mt19937& random);

size_t Anywhere(const std::string& bytes, std::mt19937& random, size_t width = 1) {
  return std::uniform_int_distribution<size_t>(0, bytes.size() - width)(random);
}

// A little-endian number of four bytes from somewhere on, that looks like a count, length or reference.
std::optional<size_t> SomeCount(const std::string& bytes, std::mt19937& random) {
  for (size_t at = Anywhere(bytes, random, 4); at + 4 <= bytes.size(); ++at) {
    int32_t value;
    std::memcpy(&value, &bytes[at], 4);
    if (value > 0 && value < 100'000) return at;
  }
  return std::nullopt;
}

void WriteCount(std::string& bytes, size_t at, int32_t value) { std::memcpy(&bytes[at], &value, 4); }

// Damage done within the object graph, so that the file still reads as one and the damage reaches the records
// and the game.
template <class Change>
void ChangeGraph(std::string& save, Change change) {
  nrbf::Graph graph = nrbf::ReadGraph(save);
  for (nrbf::Object& object : graph.objects) {  // the writer takes each null by itself
    std::vector<nrbf::Value> values;
    for (const nrbf::Value& value : object.values) {
      const auto* nulls = std::get_if<nrbf::Nulls>(&value);
      values.insert(values.end(), nulls ? nulls->count : 1, nulls ? nrbf::Nulls{} : value);
    }
    object.values = std::move(values);
  }
  change(graph);
  save = nrbf::WriteGraph(graph, "TheValley");
}

// Some value of the graph that `fits`, if one is found.
template <class Fits>
nrbf::Value* SomeValue(nrbf::Graph& graph, std::mt19937& random, Fits fits) {
  for (int tries = 0; tries < 1000; ++tries) {
    nrbf::Object& object = graph.objects[random() % graph.objects.size()];
    if (object.values.empty()) continue;
    nrbf::Value& value = object.values[random() % object.values.size()];
    if (fits(value)) return &value;
  }
  return nullptr;
}

template <class T>
bool Holds(const nrbf::Value& value) {
  return std::holds_alternative<T>(value);
}

nrbf::Object* SomeObject(nrbf::Graph& graph, std::mt19937& random, nrbf::Object::Kind kind) {
  for (int tries = 0; tries < 1000; ++tries) {
    nrbf::Object& object = graph.objects[random() % graph.objects.size()];
    if (object.kind == kind && (kind != nrbf::Object::Kind::Array || object.lengths.size() == 1))
      return &object;
  }
  return nullptr;
}

const std::pair<const char*, Damage> kDamages[] = {
    {"bit flips",
     [](std::string& save, const std::string&, std::mt19937& random) {
       for (int flips = std::uniform_int_distribution(1, 8)(random); flips > 0; --flips)
         save[Anywhere(save, random)] ^= static_cast<char>(1 << std::uniform_int_distribution(0, 7)(random));
     }},
    {"cut short", [](std::string& save, const std::string&,
                     std::mt19937& random) { save.resize(Anywhere(save, random)); }},
    {"spliced",
     [](std::string& save, const std::string& other, std::mt19937& random) {
       const size_t from = Anywhere(other, random),
                    length = std::min<size_t>(other.size() - from, 1 + random() % 400);
       const size_t at = Anywhere(save, random),
                    replaced = std::min<size_t>(save.size() - at, random() % 400);
       save.replace(at, replaced, other, from, length);
     }},
    {"wrong count",
     [](std::string& save, const std::string&, std::mt19937& random) {
       if (const auto at = SomeCount(save, random)) {
         int32_t value;
         std::memcpy(&value, &save[*at], 4);
         const int32_t changed[] = {value - 1, value + 1, value * 2, 0, value / 2};
         WriteCount(save, *at, changed[random() % std::size(changed)]);
       }
     }},
    {"huge length",
     [](std::string& save, const std::string&, std::mt19937& random) {
       const int32_t huge[] = {INT32_MAX, INT32_MIN, -1, 1 << 28, 1 << 20};
       if (const auto at = SomeCount(save, random)) WriteCount(save, *at, huge[random() % std::size(huge)]);
     }},
    {"swapped type",
     [](std::string& save, const std::string&, std::mt19937& random) {
       // Kinds of record and of value are small numbers, and so are most of the bytes that are small.
       for (size_t at = Anywhere(save, random); at < save.size(); ++at) {
         if (save[at] > 0 && save[at] <= 22) {
           save[at] = static_cast<char>(std::uniform_int_distribution(0, 22)(random));
           return;
         }
       }
     }},
    {"odd number",
     [](std::string& save, const std::string&, std::mt19937& random) {
       ChangeGraph(save, [&](nrbf::Graph& graph) {
         nrbf::Value* value = SomeValue(graph, random, [](const nrbf::Value& value) {
           return Holds<int32_t>(value) || Holds<float>(value) || Holds<bool>(value);
         });
         if (auto* number = std::get_if<int32_t>(value)) {
           const int32_t odd[] = {-1, 0, *number + 1, *number * 10, 1'000'000, -10'000'000};
           *number = odd[random() % std::size(odd)];
         } else if (auto* real = std::get_if<float>(value)) {
           const float odd[] = {-1000, 0, 999'999, -*real};
           *real = odd[random() % std::size(odd)];
         } else if (auto* flag = std::get_if<bool>(value)) {
           *flag = !*flag;
         }
       });
     }},
    {"swapped objects",
     [](std::string& save, const std::string&, std::mt19937& random) {
       ChangeGraph(save, [&](nrbf::Graph& graph) {
         nrbf::Value* one = SomeValue(graph, random, Holds<nrbf::Reference>);
         nrbf::Value* other = SomeValue(graph, random, Holds<nrbf::Reference>);
         if (one && other) std::swap(*one, *other);
       });
     }},
    {"other text",
     [](std::string& save, const std::string&, std::mt19937& random) {
       ChangeGraph(save, [&](nrbf::Graph& graph) {
         nrbf::Object* text = SomeObject(graph, random, nrbf::Object::Kind::String);
         nrbf::Object* other = SomeObject(graph, random, nrbf::Object::Kind::String);
         if (text && other) text->text = random() % 4 ? other->text : "";
       });
     }},
    {"row dropped",
     [](std::string& save, const std::string&, std::mt19937& random) {
       ChangeGraph(save, [&](nrbf::Graph& graph) {
         nrbf::Object* array = SomeObject(graph, random, nrbf::Object::Kind::Array);
         if (!array || array->values.empty()) return;
         array->values.erase(array->values.begin() + random() % array->values.size());
         --array->lengths[0];
       });
     }},
};

// VALLEY_DAMAGED_SAVES=1000 loads that many; the tests load fewer.
int DamagedSaveCount() {
  const char* count = std::getenv("VALLEY_DAMAGED_SAVES");
  return count ? std::atoi(count) : 60;
}

// Each damaged save loads, or is refused with one line that names it; either way the game goes on.
TEST_F(Saves, DamagedSavesNeitherCrashNorHangAndTheGameGoesOn) {
  using Clock = std::chrono::steady_clock;
  // Seconds; a load takes five at the most under the sanitizers on a busy machine.
  constexpr double kLongestLoad = 30;
  Begin("robber");
  Play({"give Dagger 2", "set gold 77", "walk 58 20", "save", "kill Guard", "wait 3", "save"});
  const std::string saves[] = {ReadFile(File(0)), ReadFile(File(1))};
  std::mt19937 random(1);
  std::map<std::string, std::pair<int, int>> loadedAndRefused;
  double slowest = 0;
  for (int number = 0; number < DamagedSaveCount(); ++number) {
    const auto& [kind, damage] = kDamages[number % std::size(kDamages)];
    std::string save = saves[number % 2];
    damage(save, saves[1 - number % 2], random);
    SCOPED_TRACE(fmt::format("{} {}", kind, number));
    ReplaceFile(File(0), save);

    testing::internal::CaptureStderr();
    const Clock::time_point start = Clock::now();
    const std::optional<Json> answer = driver.Answer("load 0");
    slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    const std::string errors = testing::internal::GetCapturedStderr();
    const bool refused = !(*answer)["ok"];
    EXPECT_EQ(answer->value("error", ""), refused ? "save 0 is not loaded: Save 0 cannot be read." : "");
    EXPECT_EQ(errors, refused ? errors.substr(0, errors.find('\n') + 1) : "");
    if (refused) {
      EXPECT_THAT(errors, HasSubstr(File(0).string() + ": "));
    }
    ++(refused ? loadedAndRefused[kind].second : loadedAndRefused[kind].first);
    ASSERT_EQ(Do("wait 0.5")["ok"], true);
    ASSERT_EQ(Do("state")["scene"], "MainScene");
  }
  EXPECT_LT(slowest, kLongestLoad);
  std::cout << DamagedSaveCount() << " damaged saves, the slowest load " << slowest << " s;";
  for (const auto& [kind, counts] : loadedAndRefused)
    std::cout << fmt::format(" {}: {} loaded, {} refused;", kind, counts.first, counts.second);
  std::cout << "\n";
}

}  // namespace
}  // namespace valley
