// The few words that every conversation is written in.
#include "engine/ui/image.h"
#include "game/characters/guard_ai.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/inventory.h"

namespace valley {

GameManager& DialogueManager::Game() const { return The<GameManager>(); }
QuestManager& DialogueManager::Quests() const { return The<QuestManager>(); }

size_t DialogueManager::ClassIndex() const { return valley::ByClass<size_t>(Game().playerClass, 0, 1, 2); }

// Red, green or blue, in the class order that ClickedChoice also uses: Paladin, Robber, Mage.
Color DialogueManager::ClassTint() const {
  return ByClass(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1});
}

void DialogueManager::Say(std::string_view line) { Write(main, std::string(line)); }
// The number is a position in the speaker's own sentences, so each speaker's Line enum has to
// follow the order of that data.
void DialogueManager::Say(size_t ownLine) { Say(dialogue->sentences.at(ownLine)); }

void DialogueManager::SayAnyOf(std::span<const std::string> lines) {
  std::vector<std::string_view> spoken(lines.begin(), lines.end());
  // Empty entries are never drawn. If nothing else is left, the text on the screen stays as it
  // was.
  std::erase(spoken, "");
  if (!spoken.empty()) Say(GetRandom().Pick(spoken));
}

// A slot has one button, so a second offer for the same slot replaces the label and the tint of
// the first.
void DialogueManager::Offer(Slot slot, std::string_view label, Color tint) {
  SceneObject& button = ButtonOf(slot);
  Write(button, std::string(label));
  button.Get<Image>()->color = tint;
  button.SetActive(true);
}

void DialogueManager::Withdraw(std::initializer_list<Slot> slots) {
  for (const Slot slot : slots) ButtonOf(slot).SetActive(false);
}

void DialogueManager::OfferTopics(std::span<const Topic> topics) {
  Offer(Slot::Leave, kBye);
  for (const Topic& topic : topics) Offer(topic.slot, topic.label);
}

void DialogueManager::AnswerTopic(std::span<const Topic> topics) {
  // Topics are told apart by their label alone: the first with the clicked text wins, and a click
  // on anything else leaves the text alone.
  const auto asked = std::ranges::find(topics, clickedLabel_, &Topic::label);
  if (asked != topics.end()) Say(asked->line);
}

void DialogueManager::OfferQuest(const Acceptance& terms) {
  // Clears what earlier topics or terms may have put there, since the refusal and the class line
  // below are offered only when they exist. The Leave button is not touched.
  Withdraw({Slot::Refusal, Slot::Class, Slot::FirstTopic, Slot::SecondTopic});
  const std::string_view classLine = terms.classLines[ClassIndex()];
  // Where there is no class line, the whole quest is for the player's class.
  Offer(Slot::Quest, terms.plainLine, classLine.empty() ? ClassTint() : kWhite);
  if (!classLine.empty()) Offer(Slot::Class, classLine, ClassTint());
  if (!terms.refusal.empty()) Offer(Slot::Refusal, terms.refusal);
}

// Goes by the clicked text rather than the slot. Once TakeQuest has set the taken flag, both this
// and Refused answer false, so they have to be asked before it.
bool DialogueManager::Accepted(const Acceptance& terms) const {
  return !(this->*terms.taken) && (Answered(terms.plainLine) || Answered(terms.classLines[ClassIndex()]));
}

bool DialogueManager::Refused(const Acceptance& terms) const {
  return !(this->*terms.taken) && Answered(terms.refusal);
}

QuestChoice DialogueManager::ClickedChoice() const {
  using enum QuestChoice;
  return Answered(Slot::Class) ? ByClass(Paladin, Robber, Mage) : Simple;
}

void DialogueManager::TakeQuest(const Acceptance& terms) {
  const QuestChoice choice = ClickedChoice();
  // A null entry means that this choice has no flag of its own; the taken flag is set in either
  // case.
  if (const auto chosen = terms.chosen[static_cast<size_t>(choice)]) this->*chosen = true;
  this->*terms.taken = true;
  Withdraw({Slot::Quest, Slot::Refusal, Slot::Class});
  Quests().AddQuestToJournal(Quests().*terms.quest, choice);
}

bool DialogueManager::HasRoomFor(const Quest& quest) {
  const bool hasRoom = Quests().CheckIfHavePlace(quest);
  if (!hasRoom) Say("You don't have place in inventory for reward");
  return hasRoom;
}

bool DialogueManager::HandIn(Quest& quest, std::string_view thanks) {
  // The thanks come first, so that a lack of room overwrites them with its own notice. The reward
  // is granted only after the room check, and the result is true only if both succeed.
  Say(thanks);
  return HasRoomFor(quest) && Quests().GrantQuestReward(quest);
}

void DialogueManager::HandOver(std::string_view itemKey) {
  auto& bag = The<Inventory>();
  for (const Handle<SlotInfo>& slot : bag.images) {
    // Takes the whole of the first stack and stops there: with stacks of 10 and 3, the 3 stay.
    // Nothing happens if no slot holds the item.
    if (slot->item && slot->item->itemName == itemKey) return bag.Remove(*slot, slot->amountOfItems);
  }
}

bool DialogueManager::Carries(std::string_view itemKey, int count) const {
  return The<Inventory>().Count(itemKey) >= count;
}

float DialogueManager::DistanceFromPost() const {
  return Distance(dialogue->Position(), dialogue->Get<GuardAI>()->startPosition);
}

}  // namespace valley
