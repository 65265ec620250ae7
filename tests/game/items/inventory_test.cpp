/*
 * Checks what happens to items and gold in the bag, at the merchant's, in crates and at crafting
 * places. Most tests go through the game's own windows, clicking captions and then reading slots,
 * numbers or saved records. They start from the robber of BagTest, whose dagger already takes up a
 * slot. The last test calls the inventory directly and compares it after every step with a count
 * of its own.
 */
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/combat/fireball.h"
#include "game/core/labels.h"
#include "game/core/numbers.h"
#include "game/items/bag_test.h"
#include "game/items/loot.h"
#include "game/skills/skill_manager.h"
#include "names/tags.h"
#include "names/widgets.h"

namespace valley {
namespace {

using Bags = BagTest;

// The bands change at 25, 50 and 75 on either side of zero. Each moves the buying price by a
// quarter of the cost and the selling price by a sixteenth, and fractions are dropped. A cost of
// 40 at prestige 25 is bought for 30 and sold for 12.5, paid as 12; a cost of 7 at -100 sells for
// 0.43, which is nothing.
TEST(Prices, FollowPrestigeBands) {
  const struct {
    float cost;
    int prestige, buy, sale;
  } cases[] = {{40, 24, 40, 10}, {40, -24, 40, 10}, {40, 25, 30, 12}, {40, -25, 50, 7}, {40, -49, 50, 7},
               {40, 50, 20, 15}, {40, 74, 20, 15},  {40, 75, 10, 17}, {40, -50, 60, 5}, {40, -74, 60, 5},
               {40, -75, 70, 2}, {7, 49, 5, 2},     {7, -100, 12, 0}, {10, 100, 2, 4}};
  for (const auto [cost, prestige, buy, sale] : cases) {
    SCOPED_TRACE(prestige);
    EXPECT_EQ(BuyPrice(cost, prestige), buy);
    EXPECT_EQ(SalePrice(cost, prestige), sale);
  }
}

// Case and even a trailing space decide whether a name is found. A match in any of the languages
// leads to the same item, whose itemName is the English key.
TEST_F(Bags, NamesAreMatchedExactlyInThreeLanguages) {
  const std::pair<NullableText, std::string> cases[] = {{"Солдатский доспех ", "Soldier armor"},
                                                        {"Солдатский доспех", ""},
                                                        {"soldier armor", ""},
                                                        {"Гайдамацький щит", "Militia shield"},
                                                        {"Щит ополчення", ""},
                                                        {"Лук", "Bow"},
                                                        {"", ""},
                                                        {std::nullopt, ""}};
  for (const auto& [name, key] : cases) {
    const Handle<Item> found = Bag().ReturnItemByName(name);
    // An unknown, empty or missing name must give an empty handle, shown here as an empty key.
    EXPECT_EQ(found ? found->itemName : "", key);
  }
}

TEST_F(Bags, ThingsArePickedUpStackedMovedAndDroppedAndLieThereAfterALoad) {
  // Two things are picked up and two are dropped later, so this count has to hold again at the
  // end.
  const size_t lying = GetScene().FindAll<Item>().size();
  for (int i = 0; i < 2; ++i) ActOn("Hell mushroom");
  // The dagger is in the slot before, and the second mushroom joins the first instead of taking a
  // slot of its own.
  EXPECT_EQ(Bag().images[1]->amountOfItems, 2);
  // The first click on Slot30 moves the chosen stack there and the second chooses it again, so
  // that Drop acts on it. One mushroom falls and one stays.
  Click({"JournalButton", "Hell mushroom", "Slot30", "Slot30", "Drop", "Dagger", "Drop", "Close"});
  EXPECT_EQ(Bag().filledSlots, 1);
  EXPECT_EQ(Bag().images[30]->amountOfItems, 1);
  // The wait gives the dropped things time to fall before they are saved.
  Play({"wait 4", "save", "load 0", "wait 1"});
  const auto items = GetScene().FindAll<Item>();
  // An assertion, because the next line indexes from the end of the list. The two dropped things
  // come last and must still have a body after the load.
  ASSERT_EQ(items.size(), lying);
  EXPECT_TRUE(items[lying - 2]->Get<RigidBody>());
  EXPECT_THAT(Object("Dagger").Position(), IsNear(Hero().Position(), 2.5f));

  FillBag();
  ActOn("Bread");
  EXPECT_TRUE(Shows("Your bag is full"));
  // The refused bread must stay where it lies, not vanish.
  EXPECT_EQ(GetScene().FindAll<Item>().size(), lying);
}

// Dropped with the bag open, they all come to be in one place and fall as one pile, whose things the
// crosshair takes one by one; what is left once a heap could hold it parts into one.
TEST_F(Bags, APileOfDroppedLoavesIsTakenOneByOneAndWhatIsLeftPartsIntoAHeap) {
  constexpr int kDropped = 60, kTaken = 15;
  const size_t lying = GetScene().FindAll<Item>().size();
  Give("Bread", kDropped);
  Click({"JournalButton"});
  // Sixty loaves make three stacks of 20. Each round chooses one and empties it, after which the
  // next has to be chosen.
  for (int slot = 0; slot < kDropped / 20; ++slot) {
    Click({"Bread"});
    for (int i = 0; i < 20; ++i) Click({"Drop"});
  }
  Click({"Close"});
  Play({"wait 3"});
  const auto loaves = [&] {
    std::vector<Handle<Item>> found = GetScene().FindAll<Item>();
    std::erase_if(found, [](const Handle<Item>& item) { return item->itemName != "Bread"; });
    return found;
  };
  // Counts the loaves within 0.05 of the last one, which counts itself. A result of 60 is one
  // pile, and 1 means that the last loaf lies alone.
  const auto together = [&](const std::vector<Handle<Item>>& heap) {
    return std::ranges::count_if(heap, [&](const Handle<Item>& loaf) {
      return Distance(loaf->Object().Position(), heap.back()->Object().Position()) < 0.05f;
    });
  };
  EXPECT_EQ(together(loaves()), kDropped);
  for (int i = 0; i < kTaken; ++i) ActOn("Bread");
  // Each action takes exactly one loaf although all lie in the same place, so 45 of the 60 are
  // left.
  EXPECT_EQ(GetScene().FindAll<Item>().size(), lying + kDropped - kTaken);
  Play({"wait 6"});
  EXPECT_EQ(together(loaves()), 1);
  // The heap must also come to rest, not keep pushing its loaves about.
  for (const Handle<Item>& loaf : loaves()) EXPECT_TRUE(loaf->Get<RigidBody>()->IsAsleep());
}

// What acts on the chosen slot waits, plainly, until one is chosen, in the bag as at the merchant's; and it
// waits again once the slot is used up.
TEST_F(Bags, UseDropAndTradeWaitForAChosenSlot) {
  // An unavailable action is checked in three ways: a click on it is refused, it reports that it
  // cannot be clicked, and it is not drawn at full opacity.
  const auto expect = [&](const std::string& action, bool available) {
    SCOPED_TRACE(action);
    if (!available) {
      EXPECT_EQ(FailureOf("click " + action),
                fmt::format("\"{}\" is covered, disabled or no control", action));
    }
    EXPECT_EQ(Widget(action)["clickable"], available);
    EXPECT_EQ(Widget(action)["color"][3].get<float>() == 1, available);
  };
  Give("Bread", 2);
  Click({"JournalButton"});
  // The steps build on each other. The first Use eats one of two loaves and the stack stays
  // chosen; the second empties the slot, so both buttons wait again. Dropping the dagger does the
  // same and leaves the bag empty.
  const struct {
    std::string click;
    bool available;
  } steps[] = {{"", false},    {"Bread", true},  {"Use", true},
               {"Use", false}, {"Dagger", true}, {"Drop", false}};
  for (const auto& [click, available] : steps) {
    SCOPED_TRACE(click);
    if (!click.empty()) Click({click});
    for (const char* action : {"Use", "Drop"}) expect(action, available);
  }
  EXPECT_EQ(Bag().filledSlots, 0);

  Click({"Close"});
  ActOn("Village Merchant");
  Click({"Show your goods"});
  expect("Sold", false);
  Click({"Bow"});
  expect("Buy", true);
}

TEST_F(Bags, AShieldAndATwoHandedWeaponDisplaceEachOtherButAreNeverLost) {
  // A damage of 1 is that of bare hands, since the dagger is only carried and not wielded.
  EXPECT_EQ(Damage(), 1);
  Use("Cheap shield");
  Use("Big waraxe");
  EXPECT_EQ(Hero().armor, 0);
  EXPECT_EQ(Damage(), 25);
  // The axe pushed the shield off the arm, and it has to turn up in the bag.
  EXPECT_EQ(Bag().Count("Cheap shield"), 1);
  // The other way round: the shield returns to the arm and the axe goes into the bag. The journal
  // stays open for the clicks that follow.
  Click({"JournalButton", "Cheap shield", "Use"});
  EXPECT_EQ(Hero().armor, 5);
  EXPECT_EQ(Damage(), 1);
  EXPECT_EQ(Bag().Count("Big waraxe"), 1);

  FillBag();
  const Json before = Records()["inventoryData"];
  // The axe is in the full bag and the shield is worn, so using either would have to put the
  // shield into the bag. Both are refused, and the saved records must not differ from those
  // before.
  for (const char* refused : {"Big waraxe", "Cheap shield"}) {
    Click({refused, "Use"});
    EXPECT_TRUE(Shows("You need more room in your bag"));
    EXPECT_EQ(Records()["inventoryData"], before);
  }
}

TEST_F(Bags, PotionsRestoreAndRunForAMinuteAcrossALoad) {
  // The potion must stop at the maximum of 100 and not add its full effect to 80.
  Do("set currentHealth 80");
  Use("Simple health potion");
  EXPECT_EQ(Hero().currentHealth, 100);
  for (const char* item : {"Iron sword", "Iron armor", "Berserk potion", "Paladin potion", "Robber potion",
                           "Robber potion", "Warrior potion"})
    Use(item);
  const auto numbers = [&] {
    return std::vector<int>{Damage(), static_cast<int>(Hero().armor), Hero().chanceForGrab, Hero().hpPlayer};
  };
  // Only 59 seconds are waited, on both sides of a load, so a timer that the load ended early
  // would show here. One that the load restarted shows in the next check, where these bonuses must
  // be gone.
  Play({"wait 18", "save", "load 0", "wait 41"});
  EXPECT_THAT(numbers(), testing::ElementsAre(22, 23, 35, 150));
  // Drinking again in the last second renews the health bonus alone. Two seconds later the other
  // three numbers are back to 20, 21 and 25, while the maximum is still 150.
  Use("Warrior potion");
  Do("wait 2");
  EXPECT_THAT(numbers(), testing::ElementsAre(20, 21, 25, 150));
  Do("wait 59");
  EXPECT_EQ(Hero().hpPlayer, 100);
  // When the bonus ends, current health must not stay above the lowered maximum.
  EXPECT_EQ(Hero().currentHealth, 100);
}

// Each line says what the item is worth to this player: every bonus that its kind takes, and none other.
TEST_F(Bags, TheItemInfoCountsTheBonusesOfTheItemsKind) {
  // Every bonus gets a value, so that one counted for the wrong kind changes the result.
  // Percentages are added up before they are applied: the sword takes 10 + 5 + 10, so 20 becomes
  // 25, and the axe 10 + 20 + 10, so 20 becomes 28. Hard armor takes 20 + 10, which makes 32.5 of
  // 25 and is shown as 32.
  auto& skills = The<SkillManager>();
  skills.damageModify = 10;
  skills.oneHandModifyStat = 5;
  skills.twoHandModifyStat = 20;
  skills.archeryModifyStat = 30;
  skills.armorModify = 20;
  skills.hardArmorModifyStat = 10;
  skills.lightArmorModifyStat = 30;
  skills.alchemyModifyStat = 20;
  Hero().potionAttackModify = 10;
  Hero().potionArmorModify = 10;
  const struct {
    const char* item;
    int value;
    const char *valueLine, *specialLine;
  } cases[] = {{"Iron sword", 20, "Damage:25", "One-handed"},
               {"Big waraxe", 20, "Damage:28", "Two-handed"},
               {"Militia bow", 20, "Damage:30", "Two-handed"},
               {"Iron helmet", 15, "Armor:18", ""},
               {"Cheap shield", 15, "Armor:18", ""},
               {"Iron armor", 25, "Armor:32", "Hard armor"},
               {"Cavalry armor", 25, "Armor:37", "Light armor"},
               {"Simple health potion", 50, "Recover:60 HP", ""},
               {"Wine", 20, "Recover:24 MP", ""},
               {"Beer", 20, "Recover:24 SP", ""},
               {"Warrior potion", 0, "Max health:+50", "Time:60 seconds"},
               {"One-off lockpick", 0, "Uses:1", ""},
               {"Professional lockpick", 0, "Uses:infinite", ""},
               {"Arrow", 3, "Damage:3", ""},
               {"Egg", 0, "", ""}};
  for (const auto& [item, value, valueLine, specialLine] : cases) {
    SCOPED_TRACE(item);
    // A reference to the template itself, changed before the item is given, so the info shows the
    // numbers of this row and not those of the game's data.
    Item& kind = *Bag().templates.at(item);
    kind.itemDamage = value;
    kind.itemCost = 12.5f;
    Give(item);
    Click({"JournalButton", item});
    EXPECT_EQ(InfoLine(widget_name::kInventoryItemDamageInfo), valueLine);
    EXPECT_EQ(InfoLine(widget_name::kSpecialAbility), specialLine);
    EXPECT_EQ(InfoLine(widget_name::kInventoryItemCostInfo), "Cost:12.5");
    Click({"Close"});
  }
  // For this one both lines stay empty, even the cost.
  Give("Artelis mushroom");
  Click({"JournalButton", "Artelis mushroom"});
  EXPECT_EQ(InfoLine(widget_name::kInventoryItemDamageInfo) + InfoLine(widget_name::kInventoryItemCostInfo),
            "");
}

// With every bonus that a spell takes, what the item info says of it is what the cast does and costs.
TEST_F(Bags, ASpellDoesWhatTheBagSaysOfIt) {
  // Reads the number after the colon; stoi stops at the first character that is not a digit, so a
  // unit behind it does no harm.
  const auto number = [&](std::string_view line) {
    const std::string text = InfoLine(line);
    return std::stoi(text.substr(text.find(':') + 1));
  };
  Hero().fireballDamageModify = 20;
  Hero().recoverModify = 10;
  The<SkillManager>().battleSpellsModifyStat = 10;
  The<SkillManager>().recoverSpellsModifyStat = 20;
  const struct {
    const char* spell;
    int PlayerStats::*restored;  // none for a missile
  } cases[] = {{"Fireball", nullptr},
               {"Storm spell", nullptr},
               {"Health recover", &PlayerStats::currentHealth},
               {"Stamina recover", &PlayerStats::currentStamina}};
  for (const auto& [spell, restored] : cases) {
    SCOPED_TRACE(spell);
    Give(spell);
    Click({"JournalButton", spell});
    // Both numbers are noted before the spell is used, because the window describes only the
    // chosen slot.
    const int shown = number(widget_name::kInventoryItemDamageInfo),
              mana = number(widget_name::kSpecialAbility);
    Click({"Use", "Close"});
    Hero().currentMana = 100;
    // Starting from 1 leaves room below the maximum, so the whole effect can be measured.
    if (restored) Hero().*restored = 1;
    Hero().SpawnSpell();
    // A missile carries its damage itself and the latest one is last in the list; the other spells
    // are measured by what they restored.
    EXPECT_EQ(restored ? Hero().*restored - 1 : GetScene().FindAll<Fireball>().back()->spellDamage, shown);
    EXPECT_EQ(Hero().currentMana, 100 - mana);
  }
}

TEST_F(Bags, ANoteIsReadOverTheJournalAndWhatTheStoryNeedsStays) {
  Give("Dragon scroll");
  // Drop must have no effect on this item, as the count at the end shows. Use then opens the text
  // on top of the journal.
  Click({"JournalButton", "Dragon scroll", "Drop", "Use"});
  EXPECT_TRUE(
      Shows("[The text is written in a language unknown to you.You can't make out anything. Hope the "
            "customer knows what he's buying]"));
  Click({"Bye"});
  EXPECT_TRUE(Shows("Inventory"));
  // Closing the note leads back to the open journal, so the player must still be unable to move.
  EXPECT_FALSE(Hero().IsEnabled());
  EXPECT_EQ(Bag().Count("Dragon scroll"), 1);
}

TEST_F(Bags, ALockedCrateTakesPicksAndKeepsWhatIsLeftInIt) {
  // Looked up anew each time, because loading replaces the objects and an old handle would not
  // lead to the new crate.
  const auto crate = [&] { return GetScene().FindAll<LootCrate>()[4]; };
  crate()->Object().SetName("Strongbox");
  ActOn("Strongbox");
  EXPECT_TRUE(Shows("You need a lockpick"));
  Give("One-off lockpick", 20);
  int tries = 0;
  // Each press costs one pick, so tries is also the number used up. Twenty failures in a row have
  // a chance of (75/101)^20, about 0.3 percent.
  for (; crate()->isClose && tries < 20; ++tries) Do("press action");
  ASSERT_FALSE(crate()->isClose) << "twenty picks, each a chance of 26 in 101";
  EXPECT_EQ(Bag().Count("One-off lockpick"), 20 - tries);

  Do("press action");
  EXPECT_EQ(Hero().gold, 45);
  // "Take" waits for a chosen entry, as the bag's buttons wait for a slot, and again once it is taken.
  EXPECT_FALSE(Widget("Take")["clickable"]);
  Click({"Arrow"});
  EXPECT_TRUE(Widget("Take")["clickable"]);
  Click({"Take", "Militia helmet"});
  EXPECT_TRUE(Widget("Take")["clickable"]);
  Click({"Take"});
  EXPECT_FALSE(Widget("Take")["clickable"]);
  Click({"Close"});
  // The records must survive a load unchanged, otherwise a crate could be refilled by saving.
  const Json before = Records()["lootCrateData"];
  EXPECT_EQ(before["amountOfItems"][4], Json::parse("[0,14,2,0,0,0]"));
  Play({"save", "load 0"});
  EXPECT_EQ(Records()["lootCrateData"], before);

  // With every slot filled and the last one no arrow stack, taking all stops after one unit.
  FillBag();
  // The name given before the load is gone with the old object.
  crate()->Object().SetName("Strongbox");
  ActOn("Strongbox");
  Click({"Take all"});
  EXPECT_EQ(Records()["lootCrateData"]["amountOfItems"][4], Json::parse("[0,13,2,0,0,0]"));
  // Taking all also closes the window when the bag could not hold everything, and the player can
  // move again.
  EXPECT_TRUE(Hero().IsEnabled());
}

TEST_F(Bags, TheMerchantSellsAndBuysAtHisPricesButNothingIsBoughtBack) {
  Give("Waraxe");
  // Prestige 25 takes a quarter off the price, and the gold covers exactly one bow at 45. The
  // second Buy therefore fails with an empty purse.
  Play({"set gold 45", "set prestige 25"});
  ActOn("Village Merchant");
  Click({"Show your goods", "Bow"});
  EXPECT_TRUE(Shows("Cost:45"));
  Click({"Buy", "Buy"});
  EXPECT_EQ(Hero().gold, 0);
  EXPECT_EQ(Bag().Count("Bow"), 1);
  EXPECT_TRUE(Shows("You need more gold"));
  // The second pair of clicks must earn nothing: the gold stays at the 14 from a single sale.
  Click({"Waraxe", "Sold", "Waraxe", "Sold"});
  EXPECT_EQ(Hero().gold, 14);
  EXPECT_EQ(Bag().Count("Waraxe"), 0);
  Click({"Back", "Bye"});
  EXPECT_TRUE(Hero().IsEnabled());
}

TEST_F(Bags, CraftingTakesExactlyWhatTheRecipeAsks) {
  Give("Meat");
  ActOn("Fire");
  Click({"Meat pie"});
  // A refused recipe names what it needs and takes nothing, so the meat is still there for the
  // roast.
  EXPECT_TRUE(Shows("Need ingridient:1 Meat,2 Bread"));
  Click({"Roasted meat", "Close"});
  EXPECT_EQ(Bag().Count("Roasted meat"), 1);

  const Handle<Item> mushroom = Bag().Template("Hell mushroom").item;
  // Four mushrooms in two stacks for a recipe that takes three. The later slot is emptied first,
  // and the third unit comes from slot 3, which keeps one.
  for (const int slot : {3, 7}) Bag().images[slot]->Set(mushroom, 2);
  ActOn("Cauldron");
  EXPECT_FALSE(Shows("Huge health potion"));
  // The recipe shows only after practice, and it must appear while the cauldron is already open.
  for (int i = 0; i < 100; ++i) The<SkillManager>().Practise(Stat::Alchemy);
  Click({"Huge health potion"});
  EXPECT_EQ(Bag().images[3]->amountOfItems, 1);
  EXPECT_FALSE(Bag().images[7]->item);
  EXPECT_EQ(Bag().Count("Huge health potion"), 1);
}

// Keeps its own books on every unit and coin, beside thousands of clicks on whatever the bag and the shop
// offer.
TEST_F(Bags, NoRunOfOperationsBreaksTheRulesOrMakesOrLosesAnything) {
  // A fixed seed makes a failing step number repeatable.
  Random random(11);
  std::vector<Handle<Item>> kinds;
  for (const auto& [key, kind] : Bag().templates) kinds.push_back(kind);
  // The bag's slots come first and the four worn ones after them, so kBagSlots + 0 to 3 picks
  // something worn.
  std::vector<Handle<SlotInfo>> own(Bag().images.begin(), Bag().images.end());
  own.insert(own.end(), {Bag().weaponImage, Bag().helmetImage, Bag().armorImage, Bag().shieldImage});
  const auto count = [&] {
    std::map<std::string, int> units;
    // Kinds of which there are none get a zero as well; without it the maps would differ in their
    // keys although nothing is wrong.
    for (const auto& kind : kinds) units[kind->itemName] = 0;
    for (const auto& slot : own) {
      if (slot->item) units[slot->item->itemName] += slot->amountOfItems;
    }
    // Things on the ground are counted too, so dropping leaves the books as they are.
    for (const auto& lying : GetScene().FindAll<Item>()) ++units[lying->itemName];
    return units;
  };
  const auto select = [](const Handle<SlotInfo>& slot) { slot->Get<Button>()->Click(); };
  auto books = count();
  int gold = Hero().gold = 20'000;
  Hero().prestige = 30;
  // Both shops are shown before their icons are gathered as stock.
  Show({The<GUIController>().shop, The<GUIController>().thiefShop});
  const std::vector<ObjectHandle> stock = GetScene().FindTagged(tag::kShopIcon);

  for (int step = 0; step < 6000; ++step) {
    const Handle<SlotInfo> slot = Bag().selectedItem;
    // Noted before the operation, which may empty the slot or change the choice.
    const Handle<Item> chosen = slot ? slot->item : nullptr;
    const bool inBag = slot && slot->place == SlotInfo::Place::Bag;
    switch (random.Int(0, 8)) {
      case 0: {
        const Item& kind = *random.Pick(kinds);
        if (kind.IsForQuest() || kind.itemInventoryTag == ItemCategory::Book) break;
        // Whether there is room has to be asked before taking. The answer counts as 1 or 0, so a
        // refused item adds nothing.
        books[kind.itemName] += Bag().CheckIfHavePlace(kind);
        Bag().Take(kind);
        break;
      }
      case 1: select(own[kBagSlots + random.Int(0, 3)]); break;
      case 2: select(random.Pick(stock)->Get<SlotInfo>()); break;
      case 3:
        // Only potions and food in the bag are consumed. Other things just move between the bag
        // and the body, and the total stays the same.
        if (inBag && (chosen->itemInventoryTag == ItemCategory::Potion ||
                      chosen->itemInventoryTag == ItemCategory::Food))
          --books[chosen->itemName];
        Bag().EquipUnequip();
        break;
      case 4:
        if (slot && !slot->IsShop() && random.Chance(0.3f)) Bag().Drop();
        break;
      case 5:
        // Buy and Sold are both called whatever is chosen, and at most one may act: a bag item is
        // sold, a shop item is bought if there is room and gold, and a worn item does neither. The
        // prices use the prestige of 30 set above.
        if (inBag) {
          --books[chosen->itemName];
          gold += SalePrice(chosen->itemCost, 30);
        } else if (slot && slot->IsShop() && Bag().CheckIfHavePlace(*chosen) &&
                   gold >= BuyPrice(chosen->itemCost, 30)) {
          ++books[chosen->itemName];
          gold -= BuyPrice(chosen->itemCost, 30);
        }
        Bag().Buy();
        Bag().Sold();
        break;
      default: select(random.Pick(own));
    }
    ASSERT_EQ(count(), books) << step;
    ASSERT_EQ(Hero().gold, gold) << step;
    // filledSlots is kept as a separate number, so it is compared with the slots that really hold
    // an item.
    ASSERT_EQ(Bag().filledSlots,
              std::ranges::count_if(Bag().images, [](const auto& one) { return one->item != nullptr; }));
    int armor = 0;
    for (const auto& worn : {Bag().helmetImage, Bag().armorImage, Bag().shieldImage}) {
      // The bonus is applied to each piece before adding, because fractions are lost per piece and
      // not once for the sum.
      if (worn->item) armor += WithBonuses(worn->item->itemDamage, Hero().potionArmorModify);
    }
    ASSERT_EQ(Hero().armor, armor) << step;
    const Handle<Item> weapon = Bag().weaponImage->item;
    // However the two were put on, a two-handed weapon and a shield may never be worn together.
    if (weapon && weapon->TakesBothHands()) {
      ASSERT_FALSE(Bag().shieldImage->item) << step;
    }
    // A spell in the weapon slot is left out of the damage rule; for other weapons the damage
    // follows from the item, and it is 1 with empty hands.
    if (weapon && weapon->itemInventoryTag == ItemCategory::Spell) continue;
    ASSERT_EQ(Damage(), weapon ? WithBonuses(weapon->itemDamage, Hero().potionAttackModify) : 1) << step;
  }
}

}  // namespace
}  // namespace valley
