/*
 * Fills numbered slots in the speakers' line lists so that their talk follows the story, the
 * player's class and prestige. One table ties story events to lines of named speakers, the other
 * ties prestige thresholds to lines of guards and villagers. WriteLineSlots and WriteGreetings
 * write them through SetLine, and IsKeptForStory consults the same tables to tell which slots are
 * reserved. For guards and villagers the slots are split, 5 to 9 for greetings and 10 to 18 for
 * events, so neither writer overwrites the other.
 */
#include "game/dialogue/line_slots.h"

#include <optional>

#include "game/core/game_manager.h"
#include "game/dialogue/dialogue.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace object_name;
using enum StoryEvent;

// One row is one line for one speaker. An event that several speakers react to has a row for each
// of them, and its rows need not stand together, because the whole table is scanned.
struct LineSlot {
  StoryEvent event;
  std::string_view speaker;
  size_t index;
  std::string_view line;
};

// Some slots are shared on purpose by events of different rows, and the event written last wins.
// Slot 10 of the guards and villagers holds either TraitorEscaped or TraitorCaught, and slot 5 of
// the republicans goes from MageArrived to OrdersBrought. A new row for guards or villagers has to
// stay out of slots 5 to 9, which WriteGreetings rewrites.
constexpr LineSlot kLineSlots[] = {
    {MageArrived, kVillageMerchant, 0,
     "Greetings,mage,my friend in Academy sold me some spells,is interested?"},
    {MageArrived, kRepublicanDialogs, 5, "Are you from the guild? Thank you for your help Democracy"},
    {PaladinArrived, kRoyalistDialogs, 5, "Are you from the Order? Is it true that the Order helps us?"},
    {BanditsDestroyed, kGuardDialogs, 18,
     "The head of bandits is destroyed. And the handful of deserters which remained, cost nothing without "
     "it. Now it is possible to have a rest a little"},
    {BanditsDestroyed, kSimplePeopleDialogs, 18, "The bandits are destroyed? Now we can relax"},
    {BanditsDestroyed, kVillageMerchant, 17,
     "Thank you for destroying the bandits. Now I can leave the valley"},
    {BanditsDestroyed, kHunter, 4, "We took revenge on Brad"},
    {ArmyHelpedAfterStorm, kRepublicanDialogs, 7,
     "The bandits were destroyed. We helped ordinary people. That's good"},
    {ArmyHelpedAfterAssault, kRoyalistDialogs, 7, "Deserters must be destroyed"},
    {TowerFreed, kGuardDialogs, 11, "Thanks for helping with that bandit squad in the valley"},
    {TowerFreed, kSimplePeopleDialogs, 11,
     "It's good that you defended our tower. It offers a beautiful view"},
    {TowerFreed, kVillageMerchant, 9, "Thank you for destroying those bandits. Now the roads are safer"},
    {VillageSupplied, kSimplePeopleDialogs, 12,
     "Thank you for helping with the food. Maybe we will survive this year ..."},
    {VillageSupplied, kGuardDialogs, 12,
     "Thank you for the food. We will be able to fight the bandits much longer"},
    {VillageSupplied, kVillageMerchant, 12, "Thanks to you, these people will be able to survive the winter"},
    {TraitorEscaped, kSimplePeopleDialogs, 10,
     "Now Solovey will say those bandits,that we have alcohol.Thanks..."},
    {TraitorEscaped, kGuardDialogs, 10, "Are you working with Solovey?We see you"},
    {TraitorCaught, kSimplePeopleDialogs, 10, "Thanks.Solovey can't steal our beer anymore"},
    {TraitorCaught, kGuardDialogs, 10, "Thanks for your help with betrayer"},
    {TraitorFound, kVillageMerchant, 8,
     "Sad,that people have to betray their homeland to rescue someone.In Arkelia treatment from plague is "
     "free..."},
    {OldBookFound, kVillageMerchant, 11, "Good work in the crypt. It is interesting that the Academy learns"},
    {OldBookFound, kSimplePeopleDialogs, 14,
     "Something interesting was found in the crypt. Maybe extraterrestrial life?"},
    {OldBookFound, kGuardDialogs, 14, "Something secret in the crypt? Well, it doesn't concern me"},
    {RoyalistsDestroyed, kRepublicanDialogs, 6,
     "We did it! Thank you for your help. The Republic will not forget it"},
    {RoyalistsDestroyed, kVillageMerchant, 14,
     "The royalists are destroyed ... Believe me, you are fighting for the right cause"},
    {RoyalistsDestroyed, kGuardDialogs, 16, "The royalists are destroyed ... The main one will be furious"},
    {RoyalistsDestroyed, kSimplePeopleDialogs, 16,
     "Someone destroyed the royalists. It seems we need to side with the Republicans"},
    {RepublicansDestroyed, kRoyalistDialogs, 6, "We did it! Now we will show the Republicans their place!"},
    {RepublicansDestroyed, kVillageMerchant, 15, "Republicans are destroyed... Well, it's your choice"},
    {RepublicansDestroyed, kSimplePeopleDialogs, 17,
     "Someone destroyed the Republicans. It seems time to move to the side of the royalists"},
    {RepublicansDestroyed, kGuardDialogs, 17, "Republicans are destroyed ... The chief will be happy"},
    {ShrineCleansed, kVillageMerchant, 10,
     "I heard that you destroyed Bamur's forces in the mountains. Great job"},
    {ShrineCleansed, kSimplePeopleDialogs, 13, "The priest says that you are our savior. Is this true?"},
    {ShrineCleansed, kGuardDialogs, 13,
     "I felt it when you cleaned the sanctuary of Artelit. Thank you for your help"},
    {MushroomBrought, kHunter, 3, "Thank you for your help. The mushroom will help you survive the winter"},
    {MushroomBrought, kVillageMerchant, 13,
     "Artelit mushroom is a very valuable thing. And you could just take it to yourself ..."},
    {CryptCleared, kGuardDialogs, 15, "Did you clear the crypt? Don't you want to join the guard?"},
    {CryptCleared, kVillageMerchant, 16, "Thank you for the crypt. Now this land is calmer..."},
    {CryptCleared, kSimplePeopleDialogs, 15,
     "Crypt cleared?I hope that the night terrors will not appear again"},
    {OrdersBrought, kRepublicanDialogs, 5,
     "Thank you for your help with the orders of the royalists. We are happy to see you"},
    {SpyUnmasked, kRoyalistDialogs, 5,
     "Thank you for your help with the traitor.I did not expect that there are rats of the Federation among "
     "us..."},
};

// Guards and villagers are written in pairs, so one slot index has to mean the same thing in both
// pools.
struct Greeting {
  std::string_view guards, villagers;
};

// Start of the greeting range. IsKeptForStory reserves everything from here to the last prestige
// slot, so the prestige slots must follow on without a gap.
constexpr size_t kClassSlot = 5;
constexpr Greeting kMageGreeting{"Oh,mage,we are glad to see you.Maybe you can help with bandits",
                                 "Can you create wine?Our brewer was captured by bandits."};
constexpr Greeting kRobberGreeting{
    "I hope that you aren't with those bastards in bandit camp,because I will kill you,if you are",
    "If you will see brewer in camp,say him to come back"};
constexpr Greeting kPaladinGreeting{
    "Warrior of Light?Maybe,this country has chance,if you alive",
    "Say Artelit,that we are waiting for new brewer.We can give him the priest as sacrifice"};

// A slot is silent until prestige is this far from 0, one way or the other.
struct PrestigeSlot {
  size_t index;
  // Compared with both signs: 25 means friendly from 25 upwards and unfriendly from -25 downwards.
  int prestige;
  Greeting friendly;
  // Without a value the slot is left alone at low prestige. That differs from an empty Greeting,
  // which would overwrite both lines with empty text.
  std::optional<Greeting> unfriendly;
};

// Keep the rows in ascending order of index, since IsKeptForStory takes the last row as the end of
// the reserved range.
constexpr PrestigeSlot kPrestigeSlots[] = {
    {6,
     25,
     {"Thanks for your help", "I thought that you are typical wanderer,but it was a mistake"},
     Greeting{"I am watching you", "Don't waste my time"}},
    {7,
     50,
     {"Our forces are weak,but we are ready to help you", "We have to drink vodka together"},
     Greeting{"My blade is ready for your blood", "Get off!"}},
    {8,
     75,
     {"Our village will never forget you", "You can take my wife,if you want"},
     Greeting{"Get out of this village", "I will call guard"}},
    {9,
     100,
     {"Sad,that you have to leave us.We wanted yo choose you as our chief",
      "I sold my reserves of wine to give money for a monument to you.But I am happy to do this"},
     {}},
};

}  // namespace

// Scans every row instead of stopping at the first match, because one event can change several
// speakers. Repeating a call for the same event writes the same text to the same slots.
void WriteLineSlots(Scene& scene, StoryEvent event) {
  for (const LineSlot& slot : kLineSlots) {
    if (slot.event != event) continue;
    // The speaker is looked up afresh for each row, and the test skips one who is not found while
    // the remaining rows still go through.
    if (const auto speaker = scene.Find<Dialogue>(slot.speaker)) speaker->SetLine(slot.index, slot.line);
  }
}

bool IsKeptForStory(std::string_view speaker, size_t index) {
  const bool greets = speaker == kGuardDialogs || speaker == kSimplePeopleDialogs;
  // For these two pools slots 5 to 9 are reserved whatever the class or prestige, including those
  // that are blank at the moment.
  if (greets && index >= kClassSlot && index <= std::rbegin(kPrestigeSlots)->index) return true;
  // Slot 0 is never reported as kept, even though the merchant's MageArrived row writes it. The
  // event is not looked at either, so a slot counts as kept before its event has happened.
  return index > 0 && std::ranges::any_of(kLineSlots, [&](const LineSlot& slot) {
           return slot.speaker == speaker && slot.index == index;
         });
}

// Both pools have to be in the scene, because the results of Find are dereferenced at once, unlike
// in WriteLineSlots. Each call works from the given prestige alone, so it can be repeated whenever
// that value changes.
void WriteGreetings(const GameManager& game, int prestige) {
  Dialogue& guards = *game.GetScene().Find<Dialogue>(kGuardDialogs);
  Dialogue& villagers = *game.GetScene().Find<Dialogue>(kSimplePeopleDialogs);
  const auto write = [&](size_t index, const Greeting& greeting) {
    guards.SetLine(index, greeting.guards);
    villagers.SetLine(index, greeting.villagers);
  };
  // ByClass takes its choices in the order paladin, robber, mage. All three have the same type, so
  // a swap would compile and greet the wrong class.
  write(kClassSlot, ByClass(game.playerClass, kPaladinGreeting, kRobberGreeting, kMageGreeting));
  // Thresholds are judged one by one, so the milder lines stay when a stronger one is reached.
  // With prestige 60, slots 6 and 7 are friendly while 8 and 9 are blank; with -60, slots 6 and 7
  // are unfriendly and 8 and 9 blank.
  for (const PrestigeSlot& slot : kPrestigeSlots) {
    if (prestige >= slot.prestige) {
      write(slot.index, slot.friendly);
    } else if (prestige > -slot.prestige) {
      // Blanking matters when prestige falls back: going from 30 to 10 has to remove the friendly
      // line from slot 6.
      write(slot.index, {});
    } else if (slot.unfriendly) {
      // Reached at the negative threshold itself, so exactly -25 is already unfriendly. Slot 9 has
      // no such pair and keeps its earlier text at -100 and below.
      write(slot.index, *slot.unfriendly);
    }
  }
}

}  // namespace valley
