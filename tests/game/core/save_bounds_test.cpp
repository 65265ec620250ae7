#include "drive/worst_saves.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf/packer.h"
#include "engine/storage/nrbf/wire.h"
#include "engine/storage/record_codec.h"
#include "game/combat/arrow.h"
#include "game/items/inventory.h"
#include "game/items/item.h"
#include "game/items/slot_info.h"
#include "game/player/player_controller.h"
#include "names/layers.h"
#include "support/game_test.h"

namespace valley {
namespace {

using testing::HasSubstr;

class SaveBounds : public GameTest {
 protected:
  std::filesystem::path File(int number) {
    return driver.GetEngine().DataFolder() / "saves" / fmt::format("{}.txt", number);
  }
  // As a writer would that did not keep to the bounds.
  static std::string WriteUnread(const AllDatasType& save) {
    nrbf::Packer packer;
    const nrbf::Reference root = nrbf::Mapping<AllDatasType>::Pack(packer, save);
    return nrbf::WriteGraph(std::move(packer).Finish(root), "TheValley");
  }
  static std::string Verdict(const std::string& bytes) {
    try {
      ReadRecord<AllDatasType>(bytes).CheckLoadable();
      return "";
    } catch (const Error& error) {
      return error.what();
    }
  }
  static size_t Items(Scene& scene) {
    size_t count = 0;
    scene.ForEach<Item>([&](const Item&) { ++count; });
    return count;
  }
};

// Each worst file at its bound is what the game's own writer makes and the reader takes, with or without 8
// MiB after its end; one row more is refused by both, the reader naming the record, and the writer never
// makes it.
TEST_F(SaveBounds, EachWorstFileIsTakenAtItsBoundAndRefusedOneRowPast) {
  Begin("paladin");
  Do("wait 1");
  const AllDatasType real = AllDatasType::Capture(GetScene());
  const std::string padding(8 << 20, '\0');
  for (const WorstSave kind : kWorstSaves) {
    SCOPED_TRACE(NameOf(kind));
    const std::string written = WriteRecord(MakeWorstSave(GetScene(), real, kind), "TheValley");
    EXPECT_EQ(Verdict(written), "");
    EXPECT_EQ(Verdict(written + padding), "");

    const AllDatasType past = MakeWorstSave(GetScene(), real, kind, 1);
    EXPECT_THROW(past.Check(), Error);
    EXPECT_THROW(WriteRecord(past, "TheValley"), Error);
    const std::string unread = WriteUnread(past);
    for (const std::string& bytes : {unread, unread + padding})
      EXPECT_THAT(Verdict(bytes), HasSubstr("rows are more than"));
  }
}

// The fullest save that loads, its texts at the most letters, still leaves room for what play adds before the
// next save: every thing in the world under a name longer than any, in a figure's part of a name as long.
TEST_F(SaveBounds, TheFullestSaveThatLoadsLeavesRoomForPlay) {
  Begin("mage");
  Do("wait 1");
  AllDatasType fullest =
      MakeWorstSave(GetScene(), AllDatasType::Capture(GetScene()), WorstSave::EveryRecordAtOnce);
  NullableText& text = fullest.questsData.description[0];
  text = text.value_or("") + std::string(kMostLoadedLetters - fullest.Letters(), 'a');
  ASSERT_EQ(fullest.Letters(), kMostLoadedLetters);
  EXPECT_EQ(Verdict(WriteRecord(fullest, "TheValley")), "");
  *text += 'a';
  EXPECT_THAT(Verdict(WriteRecord(fullest, "TheValley")), HasSubstr("letters, more than"));

  constexpr size_t kLongerThanAnyName = 64;
  ItemData& items = fullest.itemData;
  for (size_t row = 0; row < items.itemName.size(); ++row) {
    items.itemName[row] = items.rootName[row] = items.parentObject[row] =
        std::string(kLongerThanAnyName, 'n');
  }
  EXPECT_NO_THROW(WriteRecord(fullest, "TheValley"));
}

// The biggest files that load save again, and that save loads equal: the arrows stuck in one body stick there
// again, rows that answer to nobody are left out, and no more clouds come back than were loaded.
TEST_F(SaveBounds, TheBiggestFilesLoadSaveAndLoadAgainEqual) {
  Begin("robber");
  Play({"wait 1", "save"});
  const AllDatasType real = AllDatasType::Capture(GetScene());
  for (const WorstSave kind : {WorstSave::EveryRecordAtOnce}) {
    SCOPED_TRACE(NameOf(kind));
    const AllDatasType worst = MakeWorstSave(GetScene(), real, kind);
    ReplaceFile(File(0), WriteRecord(worst, "TheValley"));
    testing::internal::CaptureStderr();
    Do("load 0");
    const int first = Do("save")["slot"];
    Do(fmt::format("load {}", first));
    const int second = Do("save")["slot"];
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const AllDatasType once = ReadRecord<AllDatasType>(ReadFile(File(first)));
    const AllDatasType twice = ReadRecord<AllDatasType>(ReadFile(File(second)));
    EXPECT_EQ(once.itemData.itemName.size(), ItemData::kMostRows);
    EXPECT_EQ(once.itemData.itemName, twice.itemData.itemName);
    EXPECT_EQ(once.itemData.parentObject, twice.itemData.parentObject);
    EXPECT_EQ(once.itemData.canDamage, twice.itemData.canDamage);
    EXPECT_EQ(once.guardData.ID, real.guardData.ID);
    EXPECT_EQ(once.guardData.ID, twice.guardData.ID);
    EXPECT_EQ(once.civilianData.ID, twice.civilianData.ID);
    EXPECT_EQ(once.lootCrateData.ID, twice.lootCrateData.ID);
    EXPECT_EQ(once.lootCrateData.itemName, twice.lootCrateData.itemName);
    EXPECT_EQ(once.birdsData.ID, twice.birdsData.ID);
    EXPECT_EQ(once.animalData.ID.size(), twice.animalData.ID.size());
    EXPECT_EQ(once.cloudData.ID.size(), worst.cloudData.ID.size());
    if (kind == WorstSave::EveryRecordAtOnce) {
      EXPECT_EQ(std::ranges::count(twice.itemData.canDamage, true),
                ItemData::kMostRows - real.itemData.itemName.size());
      EXPECT_EQ(once.cloudData.ID.size(), CloudData::kMostRows);
    }
  }
}

// Play keeps the world within what a save holds: a drop is refused with a notice and the loaf stays in the
// bag, and a shot takes the place of the oldest spent arrow; what is left saves.
TEST_F(SaveBounds, AFullValleyRefusesADropAndTradesAnOldArrowForAShot) {
  Begin("robber");
  Play({"wait 1", "save"});
  AllDatasType full =
      MakeWorstSave(GetScene(), AllDatasType::Capture(GetScene()), WorstSave::ArrowsInOneBody);
  const size_t over = ItemData::kMostRows - kMostItemsByPlay;
  auto shorten = [&](std::string_view, auto& member) { member.resize(member.size() - over); };
  full.itemData.Members(shorten);
  ReplaceFile(File(0), WriteRecord(full, "TheValley"));
  Do("load 0");
  ASSERT_EQ(Items(GetScene()), kMostItemsByPlay);

  auto& bag = The<Inventory>();
  ASSERT_TRUE(bag.Take(bag.Template("Bread")));
  const int loaves = bag.Count("Bread");
  for (const Handle<SlotInfo>& slot : bag.images) {
    if (slot->item && slot->item->itemName == "Bread") bag.selectedItem = slot;
  }
  bag.Drop();
  Do("wait 0.1");
  EXPECT_EQ(bag.Count("Bread"), loaves);
  EXPECT_TRUE(bag.noRoomInTheValley->IsActive());
  EXPECT_EQ(Items(GetScene()), kMostItemsByPlay);

  const Item* oldest = nullptr;
  GetScene().ForEach<Item>([&](const Item& item) {
    const auto arrow = item.Get<Arrow>();
    if (arrow && arrow->canDamage && (!oldest || item.CreationOrder() < oldest->CreationOrder()))
      oldest = &item;
  });
  ASSERT_NE(oldest, nullptr);
  const ObjectHandle gone = oldest->Object();
  ASSERT_NE(
      Arrow::Shoot(The<PlayerController>().Object(), Vec3(0, 50, 0), Vec3(0, 10, 0), 1, layer::kArrowPlayer),
      nullptr);
  EXPECT_EQ(Items(GetScene()), kMostItemsByPlay);
  Do("wait 0.1");
  EXPECT_FALSE(gone);
  const int slot = Do("save")["slot"];
  EXPECT_EQ(ReadRecord<AllDatasType>(ReadFile(File(slot))).itemData.itemName.size(), kMostItemsByPlay);
}

}  // namespace
}  // namespace valley
