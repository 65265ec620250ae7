#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/script.h"
#include "game/dialogue/dialogue_manager_data.h"

namespace valley {

class Dialogue;
class GameManager;
class QuestManager;
struct Acceptance;
struct Faction;
struct Quest;
enum class QuestChoice;

// The panel's answers, named by what they usually carry.
enum class Slot { Leave, Quest, Refusal, Class, NextPage, FirstTopic, SecondTopic, PreviousPage };

// A question that can be asked any number of times, and the index of the speaker's reply.
struct Topic {
  Slot slot;
  std::string_view label;
  size_t line;
};

// The panel that serves every conversation, and the flags by which people remember the story. The labels on
// the answers are the state of a conversation: a greeting writes them, and each click is judged by them.
class DialogueManager final : public Script, public DialogueManagerData {
 public:
  static constexpr size_t kSlots = 8;

  ObjectHandle dialogueBackground, head, main;
  ObjectHandle answers;                      // holds the buttons, top to bottom
  std::array<ObjectHandle, kSlots> buttons;  // by slot
  ObjectHandle finishGame;
  Handle<Dialogue> dialogue;  // the last speaker

  bool dialogueIsOpen = false;  // behind the market too
  bool giftIsOnItsWay = false;  // from Solovey's sister
  int surveyCorrectAnswers = 0;

  // How many lines of its own a speaker, a book or a pool of that name must have.
  static size_t LinesNeeded(std::string_view personName);

  void OnCreate() override;
  void OnFrame() override;

  void SetDialoguer(SceneObject& dialoguer);
  // A villager has been bumped into once too often.
  void CollisionDialog(SceneObject& dialoguer);
  // Shows a page from the bag, while the journal waits out of sight.
  void Read(std::string title, const std::string& text);

  // A click on an answer. It makes exactly one step of the conversation.
  void Answer(Slot slot);
  void CloseDialogue();
  void CloseMarket();
  void FinishGame();

 private:
  struct Conversation;
  using Step = void (DialogueManager::*)();

  // The frame (dialogue_manager.cpp, conversations.cpp)
  static std::span<const Conversation> Conversations();
  const Conversation* FindConversation() const;
  void HandleDialogue();
  void Greet();
  void ShowPanel(std::string title);
  void NumberAnswers();
  bool IsSpeakerAlarmed() const;

  // What conversations are written in (vocabulary.cpp)
  GameManager& Game() const;
  QuestManager& Quests() const;
  // Paladin, robber, mage: the order of whatever has one alternative for each class.
  size_t ClassIndex() const;
  template <class T>
  T ByClass(T paladin, T robber, T mage) const {
    return std::array{paladin, robber, mage}[ClassIndex()];
  }
  Color ClassTint() const;

  void Say(std::string_view line);
  void Say(size_t ownLine);
  // One of the lines that are not empty.
  void SayAnyOf(std::span<const std::string> lines);
  void Offer(Slot slot, std::string_view label, Color tint = kWhite);
  void Withdraw(std::initializer_list<Slot> slots);
  SceneObject& ButtonOf(Slot slot) const { return *buttons[static_cast<size_t>(slot)]; }
  // Both are about the answer as it was clicked, whatever has been offered since.
  bool Answered(std::string_view label) const { return clickedLabel_ == label; }
  bool Answered(Slot slot) const { return clickedSlot_ == slot; }

  void OfferTopics(std::span<const Topic> topics);
  // Replies if the click was on one of these.
  void AnswerTopic(std::span<const Topic> topics);

  // Leaves "Bye" and the ways to take a quest or to turn it down.
  void OfferQuest(const Acceptance& terms);
  bool Accepted(const Acceptance& terms) const;
  bool Refused(const Acceptance& terms) const;
  QuestChoice ClickedChoice() const;
  void TakeQuest(const Acceptance& terms);
  // Says so if the bag has no room for the reward.
  bool HasRoomFor(const Quest& quest);
  bool HandIn(Quest& quest, std::string_view thanks);
  // The first stack of it in the bag, if there is one.
  void HandOver(std::string_view itemKey);
  bool Carries(std::string_view itemKey, int count = 1) const;
  float DistanceFromPost() const;

  // The speakers, a file each in speakers/
  void GreetCrowd();
  void GreetHunter();
  void GreetStranger();

  void OpenPrologue();
  void OpenBook();
  void OpenEpilogue();
  void TurnPage();
  void ShowPage(size_t page);

  void GreetMerchant();
  void AnswerMerchant();
  void MerchantWhatIsHappening();
  void ShowYourGoods();

  void GreetHeadOfHunters();
  void AnswerHeadOfHunters();
  void HeadOfHuntersFinishQuest();

  void GreetHeadOfGuard();
  void AnswerHeadOfGuard();
  void HeadOfGuardFinishQuest();
  void HeadOfGuardAboutRoyalists();
  void HeadOfGuardAttack();

  void GreetHeadOfVillage();
  void AnswerHeadOfVillage();
  void OfferHeadOfVillageTopics();
  void HeadOfVillageAboutJob();
  void HeadOfVillageAboutScroll();
  void HeadOfVillageFinishQuest();

  void GreetFaye();
  void AnswerFaye();
  void OfferFayeTopics();
  void FayeQuestChoose();
  void FayeEmptyVillageDialog();
  void FayeFinishQuest();
  void FayeHelpSister(bool donates);

  void GreetBob();
  void BobNextText();
  void GreetSolovey();
  void JudgeSolovey();
  void GreetPrisonGuard();

  void GreetCommander(const Faction& side);
  // False unless his squad has marched out and the battle is not yet won.
  bool GreetAtRally(const Faction& side);
  void AnswerCommander(const Faction& side);
  void OfferCommanderTopics();
  void OfferBattle(const Faction& side);
  void FinishBattle(const Faction& side);

  void GreetHeadOfRepublicans();
  void AnswerHeadOfRepublicans();
  void OfferGetOrders();
  void FinishGetOrders();
  void GreetStrangeRoyalist();
  void StrangeRoyalistMage();

  void GreetHeadOfRoyalists();
  void AnswerHeadOfRoyalists();
  void OfferTraitor();
  void FinishTraitor();
  void HeadOfRoyalistsOnOrders();

  void GreetLibrarian();
  void AnswerLibrarian();
  void OfferLibrarianTopics();
  void OfferCrypt();
  void FinishCrypt();
  void AskQuestion(size_t number);
  void AnswerQuestion();
  void LibrarianSurveyFinishQuest();

  void GreetPriest();
  void AnswerPriest();
  void OfferPriestTopics();
  void GreetArtelitStone();
  void ArtelitDialogueControl();

  Slot clickedSlot_ = Slot::Leave;
  std::string clickedLabel_;
  size_t page_ = 0;  // of the open book, or of the quiz
};

}  // namespace valley
