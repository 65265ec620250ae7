/*
 * Checks the two ways a hero improves: skills bought with points in the journal, and stats that
 * rise with use. Both are followed through to the hero's damage, health or armor, and what was
 * bought or earned must still be there after a load.
 */
#include "game/items/bag_test.h"
#include "game/skills/skill_manager.h"

namespace valley {
namespace {

class Skills : public BagTest {
 protected:
  void SetUp() override { Begin("paladin"); }
  void Practise(Stat stat, int uses) {
    for (int i = 0; i < uses; ++i) The<SkillManager>().Practise(stat);
  }
};

TEST_F(Skills, TiersAreBoughtInOrderAtTheirPricesAndSurviveALoad) {
  Use("Dagger");
  Use("Warrior potion");
  Do("set skillPoints 4");
  Click({"JournalButton", "Skills"});
  EXPECT_THAT(FailureOf("click Damage2"), testing::HasSubstr("disabled"));
  // "Learn" waits for a chosen skill, as the bag's buttons wait for a slot, and again once it is bought.
  EXPECT_FALSE(Widget("Learn")["clickable"]);
  Click({"Damage1", "Learn"});
  EXPECT_FALSE(Widget("Learn")["clickable"]);
  EXPECT_EQ(Damage(), 11);
  Click({"Damage2"});
  EXPECT_TRUE(Shows("Increases damage on 20%"));
  EXPECT_TRUE(Shows("Price:2"));
  // Of the 4 points, Damage1 took 1 and Damage2 takes 2. The 1 left is too little for Damage3, so
  // damage stays at 14 and the point is still there for Health1.
  Click({"Learn", "Damage3", "Learn"});
  EXPECT_EQ(Damage(), 14);
  EXPECT_TRUE(Shows("Need skillpoint"));
  EXPECT_TRUE(Shows("Skill points:1"));
  Click({"Health1", "Learn", "Close"});
  EXPECT_EQ(Hero().hpPlayer, 175);

  const Json before = Records()["skillData"];
  // The bought skills must come back unchanged, although after the wait damage reads 12 instead of
  // 14 and health 125 instead of 175.
  Play({"save", "load 0", "wait 61"});
  EXPECT_EQ(Records()["skillData"], before);
  EXPECT_EQ(Damage(), 12);
  EXPECT_EQ(Hero().hpPlayer, 125);
}

TEST_F(Skills, StatsReachTheirLevelsByUse) {
  Use("Iron sword");
  Use("Iron armor");
  // Uses add up from row to row, so the order matters: 49 and then 1 make the 50th use, which
  // brings the first bonus of 10.
  const struct {
    Stat stat;
    int uses;
    int SkillBonuses::*bonus;
    int expected;
    const char* notice;
  } steps[] = {
      {Stat::OneHand, 49, &SkillBonuses::oneHandModifyStat, 0, nullptr},
      {Stat::OneHand, 1, &SkillBonuses::oneHandModifyStat, 10, "New level:one-hand weapon"},
      {Stat::HardArmor, 100, &SkillBonuses::hardArmorModifyStat, 20, "New level:hard armor"},
      {Stat::SummonSpells, 98, &SkillBonuses::summonSpellModifyStat, 10, "New level:summon spells"},
      {Stat::SummonSpells, 1, &SkillBonuses::summonSpellModifyStat, 20, nullptr},
  };
  for (const auto& [stat, uses, bonus, expected, notice] : steps) {
    Practise(stat, uses);
    EXPECT_EQ(The<SkillManager>().*bonus, expected);
    EXPECT_TRUE(notice ? Shows(notice) : !The<SkillManager>().newStatLevel->IsActive());
    // Gives the notice time to go, or a later row that expects none would still find it.
    Do("wait 3.1");
  }
  EXPECT_EQ(Damage(), 22);
  EXPECT_EQ(Hero().armor, 25);
}

TEST_F(Skills, EveryRecipeEarnedIsThereAfterALoad) {
  Practise(Stat::Alchemy, 150);
  Play({"save", "load 0"});
  ActOn("Cauldron");
  EXPECT_TRUE(Shows("Simple mana potion"));
  EXPECT_TRUE(Shows("Huge mana potion"));
  EXPECT_FALSE(Shows("Runner potion"));
  // A load restores the recipes without announcing the level again.
  EXPECT_FALSE(Shows("New level:Alchemy"));
}

}  // namespace
}  // namespace valley
