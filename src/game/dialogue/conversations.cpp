// Who has a conversation, and which of the speakers' steps a greeting or a click runs.
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/speaker_names.h"
#include "names/tags.h"

namespace valley {

struct DialogueManager::Conversation {
  std::string_view personName;
  size_t lines;                   // that it reads by index
  bool GameManager::*silencedBy;  // the side whose hostility ends all talk, if any
  Step greet;
  Step answer = nullptr;  // none where there is only "Bye"
};

std::span<const DialogueManager::Conversation> DialogueManager::Conversations() {
  using namespace speaker;
  using D = DialogueManager;
  constexpr auto kVillage = &GameManager::villageAttackedByPlayer;
  constexpr auto kRepublic = &GameManager::republicanAttackedByPlayer;
  constexpr auto kCrown = &GameManager::royalistAttackedByPlayer;
  static constexpr Conversation kAll[] = {
      {kHunter, 1, kVillage, &D::GreetHunter},
      {kFaye, 16, kVillage, &D::GreetFaye, &D::AnswerFaye},
      {kPlayer, 1, nullptr, &D::OpenPrologue},
      {kArtelitStone, 4, nullptr, &D::GreetArtelitStone, &D::ArtelitDialogueControl},
      {kStranger, 0, nullptr, &D::GreetStranger},
      {kLibrarian, 10, kVillage, &D::GreetLibrarian, &D::AnswerLibrarian},
      {kPriest, 9, kVillage, &D::GreetPriest, &D::AnswerPriest},
      {kHeadOfRepublicans, 6, kRepublic, &D::GreetHeadOfRepublicans, &D::AnswerHeadOfRepublicans},
      {kStrangeRoyalist, 4, nullptr, &D::GreetStrangeRoyalist, &D::StrangeRoyalistMage},
      {kHeadOfRoyalists, 6, kCrown, &D::GreetHeadOfRoyalists, &D::AnswerHeadOfRoyalists},
      {kHeadOfVillage, 7, kVillage, &D::GreetHeadOfVillage, &D::AnswerHeadOfVillage},
      {kHeadOfHunters, 4, kVillage, &D::GreetHeadOfHunters, &D::AnswerHeadOfHunters},
      {kHeadOfGuard, 10, kVillage, &D::GreetHeadOfGuard, &D::AnswerHeadOfGuard},
      {kBob, 7, kVillage, &D::GreetBob, &D::BobNextText},
      {kSolovey, 5, nullptr, &D::GreetSolovey, &D::JudgeSolovey},
      {kEpilogue, 2, nullptr, &D::OpenEpilogue, &D::TurnPage},
      {kPrisonGuard, 1, nullptr, &D::GreetPrisonGuard},
      {kMerchant, 2, kVillage, &D::GreetMerchant, &D::AnswerMerchant},
  };
  return kAll;
}

size_t DialogueManager::LinesNeeded(std::string_view personName) {
  const auto found = std::ranges::find(Conversations(), personName, &Conversation::personName);
  return found == Conversations().end() ? 1 : found->lines;
}

const DialogueManager::Conversation* DialogueManager::FindConversation() const {
  static constexpr Conversation kBook{{}, 1, nullptr, &DialogueManager::OpenBook, &DialogueManager::TurnPage};
  if (!dialogue) return nullptr;
  if (dialogue->Object().HasTag(tag::kBook)) return &kBook;
  const auto found = std::ranges::find(Conversations(), dialogue->personName, &Conversation::personName);
  return found == Conversations().end() ? nullptr : &*found;
}

// Someone with a conversation of his own talks over the crowd he belongs to.
void DialogueManager::Greet() {
  GreetCrowd();
  const Conversation* conversation = FindConversation();
  if (!conversation || (conversation->silencedBy && Game().*conversation->silencedBy)) return;
  (this->*conversation->greet)();
}

void DialogueManager::Answer(Slot slot) {
  // A second finger may come down on an answer that the first has just withdrawn.
  if (!ButtonOf(slot).IsActive()) return;
  if (slot == Slot::Leave) return CloseDialogue();
  clickedSlot_ = slot;
  clickedLabel_ = ButtonOf(slot).FindDownward<Text>()->text;
  const Conversation* conversation = FindConversation();
  if (conversation && conversation->answer) (this->*conversation->answer)();
  NumberAnswers();
}

}  // namespace valley
