/*
 * Drives quests with console commands and simulated clicks, and compares the state of the game
 * before and after a load. A test calls Begin first, then moves a quest along with Talk, Kill, Use
 * and the like. ExpectStage and HandIn check the result and end with Reload, which takes a
 * snapshot from Facts on both sides of the load, so these checkpoints test saving as well.
 */
#pragma once

#include <map>

#include "game/characters/inhabitant.h"
#include "game/dialogue/talk_test.h"
#include "game/items/inventory.h"
#include "game/quests/compass.h"
#include "game/quests/quest_table.h"

namespace valley {

// Plays quests through the real panel, with short cuts for the walking and the fighting.
class StoryTest : public TalkTest {
 protected:
  using Words = std::vector<std::string>;
  using QuestField = Quest QuestManager::*;

  // Also from within an earlier game.
  void Begin(const std::string& heroClass) {
    // A QuestManager in the scene means that a game is running. It is left through the main menu,
    // which lets one test start several games in a loop.
    if (GetScene().FindFirst<QuestManager>()) {
      Do("press pause");
      driver.Click("Main menu");
      driver.Wait(0.1f);
    }
    TalkTest::Begin(heroClass);
    Do("set hpPlayer 100000");
    Do("set currentHealth 100000");
  }

  // An inactive label counts as empty, so a comparison with some text also proves that the label
  // is active.
  static std::string Shown(ObjectHandle label) {
    return label->IsActive() ? label->FindDownward<Text>()->text : "";
  }
  int Carried(std::string_view item) { return The<Inventory>().Count(item); }

  void Use(const std::string& name) {
    Do("place \"" + name + "\"");
    // Lets the game take in the new position before the action key is pressed.
    driver.Wait(0.1f);
    Do("press action");
  }
  // Gives these answers, and leaves if the conversation has not ended by itself.
  void Talk(const std::string& name, const Words& answers = {}) {
    Use(name);
    // Throwing ends the test here, with the name of the speaker, instead of at a click on an
    // answer that is not there.
    if (!Panel().dialogueIsOpen) throw std::runtime_error(name + " does not talk");
    for (const std::string& answer : answers) driver.Click(answer);
    if (Panel().dialogueIsOpen) driver.Click("Bye");
    driver.Wait(0.1f);
  }
  void Kill(const Words& names) {
    for (const std::string& name : names) Do("kill \"" + name + "\"");
    driver.Wait(2);
  }
  void Plunder(const std::string& name) {
    Use(name);
    driver.Click("Take all");
  }
  // Waits in steps of a second, at most 240 of them, until the person is within 0.6 of
  // startPosition. Running out of time is not reported, so the caller has to check the position.
  void AwaitArrival(const std::string& name) {
    const Inhabitant& person = Get<Inhabitant>(name);
    for (int second = 0; second < 240 && Distance(person.Position(), person.startPosition) > 0.6f; ++second)
      driver.Wait(1);
    driver.Wait(1);
  }
  void ClickInJournal(const std::string& title) {
    Do("press journal");
    driver.Click("Quests");
    driver.Click(title);
    driver.Click("Close");
  }

  // Empty when the icon is off or has no marker, which is how tests ask for a compass that shows
  // nothing.
  std::string CompassTarget() {
    const Compass& compass = *Quests().compass;
    return compass.icon->IsSwitchedOn() && compass.questMarker ? compass.questMarker->Object().Name() : "";
  }

  // All of the story that a player could notice, as named facts.
  std::map<std::string, std::string> Facts() {
    const auto pay = [](const QuestTerms& terms) {
      return fmt::format("{} gold, {} experience, {} prestige, {} points, {}", terms.goldReward,
                         terms.experienceReward, terms.prestigeReward, terms.skillPoints,
                         terms.objectReward ? terms.objectReward->itemName : "");
    };
    const auto& game = The<GameManager>();
    std::map<std::string, std::string> facts{
        {"compass", CompassTarget()},
        {"hostile", fmt::format("{} {} {}", game.villageAttackedByPlayer, game.royalistAttackedByPlayer,
                                game.republicanAttackedByPlayer)},
        {"cage door", Object("Cage 1").Child(1)->IsActive() ? "shut" : "open"}};
    for (const QuestRow& row : QuestTable()) {
      const Quest& quest = Quests().*row.quest;
      // The entry and the quest each hold terms of their own, so both are written down and a load
      // has to restore both.
      facts[std::string(row.key)] =
          !quest.entry ? (quest.questCompleted ? "completed" : "absent")
                       : fmt::format("{}; {}; shows {}; pays {}; tracked {}", quest.entry->description,
                                     quest.entry->CurrentGoal(), pay(*quest.entry), pay(quest),
                                     quest.entry->IsTracked());
    }
    // People who are dead or inactive and the VillageWorkers are left out. Positions are written
    // to one decimal, which absorbs most tiny differences.
    for (const Handle<Inhabitant>& person : GetScene().FindAllIncludingInactive<Inhabitant>()) {
      if (!person->Object().IsActive() || !person->IsLiving() ||
          person->Object().Name().starts_with("VillageWorker"))
        continue;
      facts["home of " + person->Object().Name()] =
          fmt::format("{:.1f} {:.1f} {}", person->startPosition.x, person->startPosition.z,
                      person->Object().GetTag().Text());
    }
    for (const Handle<Dialogue>& speaker : GetScene().FindAll<Dialogue>()) {
      // Null for a speaker who is no Inhabitant; such a speaker is kept, while the player and the
      // dead are skipped.
      const auto person = speaker->Get<Inhabitant>();
      if (speaker->Get<PlayerController>() || (person && !person->IsLiving())) continue;
      for (const std::string& line : speaker->sentences)
        facts["lines of " + speaker->Object().Name()] += line + "|";
    }
    for (const Handle<Item>& item : GetScene().FindAll<Item>()) {
      // Adds a word for each item, so two of a kind read "one one " and a lost or doubled item
      // changes the fact.
      if (item->IsForQuest() || item->itemName == "Artelit sword") facts["lying " + item->itemName] += "one ";
    }
    return facts;
  }

  // Saves and loads, which must change nothing. The game goes on from the load.
  void Reload() {
    driver.Wait(0.1f);
    auto before = Facts();
    Do("load " + Do("save")["slot"].dump());
    driver.Wait(0.1f);
    auto after = Facts();
    // A fact lost in the load is inserted by after[fact] as an empty text and so differs from its
    // old value. The inserted key is also in before, so the next loop does not report it again.
    for (const auto& [fact, value] : before) EXPECT_EQ(after[fact], value) << fact << ", after the load";
    for (const auto& [fact, value] : after)
      EXPECT_TRUE(before.contains(fact)) << fact << " came with the load";
  }

  // The quest must be in the journal, since its entry is dereferenced. The member pointer is
  // applied to Quests() at each call, so no reference to a quest has to be kept across a load.
  void ExpectStage(QuestField field, int stage, const std::string& target) {
    const Quest& quest = Quests().*field;
    SCOPED_TRACE(fmt::format("{} at stage {}", quest.questName, stage));
    EXPECT_EQ(quest.entry->questStage, stage);
    EXPECT_EQ(CompassTarget(), target);
    Reload();
  }

  struct Gain {
    int gold, prestige;
    Gain(int coins, int standing) : gold(coins), prestige(standing) {}
    bool operator==(const Gain&) const = default;
    // GoogleTest calls this to print a Gain when a comparison fails.
    friend void PrintTo(const Gain& gain, std::ostream* out) {
      *out << gain.gold << " gold, " << gain.prestige << " prestige";
    }
  };
  // Completes a quest with these answers.
  Gain Complete(QuestField field, const std::string& giver, const Words& answers) {
    // Read before the talk, so the result is a change and can be negative: 50 gold down to 0 gives
    // -50.
    const Gain before{Player().gold, Player().prestige};
    Talk(giver, answers);
    const Quest& quest = Quests().*field;
    SCOPED_TRACE(quest.questName + " handed in");
    EXPECT_TRUE(quest.questCompleted);
    EXPECT_FALSE(quest.entry);
    EXPECT_NE(Do("achievements").dump().find(RowOf(quest).achievement.Text()), std::string::npos);
    return {Player().gold - before.gold, Player().prestige - before.prestige};
  }
  // Complete, followed by a check that the finished quest survives a load. The gain is measured
  // before the load.
  Gain HandIn(QuestField field, const std::string& giver, const Words& answers) {
    const Gain gain = Complete(field, giver, answers);
    Reload();
    return gain;
  }
};

}  // namespace valley
