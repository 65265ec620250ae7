// What is read rather than heard: the prologue, books and the epilogue.
#include "engine/engine.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/core/services.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/speaker_names.h"
#include "names/scenes.h"

namespace valley {
namespace {

// Positions of the epilogue's pages in its sentences; OpenEpilogue overwrites them by these
// indexes.
enum EpiloguePage : size_t { kVillagePage, kWarPage, kJourneyPage, kTraitorPage, kSisterPage };

// None where the epilogue's own page, of the royalists' victory, holds.
const char* OutcomeOfWar(const QuestManager& quests, bool banditsBeaten) {
  // Tested first, so the republican ending wins if both second quests are completed.
  if (quests.headOfRepublicansSecondQuest.questCompleted) {
    return "Your help greatly helped the Republicans in the war. A month later the capital of the Royalists "
           "was captured, and the regent was arrested. The President-Marshal compromised with the democratic "
           "royal forces and adopted the Constitution of the Monarchical Republic";
  }
  if (!quests.headOfRoyalistsSecondQuest.questCompleted) {
    return "No one was able to take control of the valley. After 3 months, the forces of both sides were "
           "completely exhausted. At the same time, the Rosenblaum Empire invaded the country.The country is "
           "occupied...";
  }
  // Null tells OpenEpilogue to leave the page as it is, so this ending's text lives in the
  // dialogue data.
  if (banditsBeaten) return nullptr;
  return "Your help strongly helped royalists in war. In a month the capital of Republicans was captured, "
         "and all leadership of the Republic was executed. In the country the new epoch of \"strong hand\" "
         "began.";
}

// The flags are tried in order and the first one set decides; with none set, the traitor was never
// found.
const char* FateOfTraitor(const QuestManager& quests) {
  if (quests.soloveyRunnedAway) return "Solovey was killed during an attack on the village";
  if (quests.soloveyKilled) return "Solovey was killed by you. Nobody remembers it any more ...";
  if (quests.soloveyArrested) return "Solovey was executed the day after you left";
  return "The traitor was never found";
}

}  // namespace

void DialogueManager::OpenPrologue() {
  Write(head, "Prologue");
  Say(dialogue->sentences.at(0));
  Offer(Slot::Leave, "Let's do it...");
}

void DialogueManager::OpenBook() {
  ShowPage(0);
  Offer(Slot::Leave, kBye);
}

void DialogueManager::OpenEpilogue() {
  const bool banditsBeaten = Game().headOfBanditKilled;
  // The village page is replaced only when the bandits' leader is alive; otherwise its stored text
  // stays.
  if (!banditsBeaten) {
    dialogue->SetLine(kVillagePage,
                      "After the disappearance of the dragon scroll, the head of the bandits became angry "
                      "and decided that the villagers had done it.The village was destroyed");
  }
  if (const char* war = OutcomeOfWar(Quests(), banditsBeaten)) dialogue->SetLine(kWarPage, war);
  dialogue->SetLine(kJourneyPage, "Your journey is just beginning");
  dialogue->SetLine(kTraitorPage, FateOfTraitor(Quests()));
  dialogue->SetLine(kSisterPage, soloveySisterHelped
                                     ? "Solovey's sister recovered and moved to the Federation"
                                     : "Solovey's sister died of an illness");
  // Comes last because the pages have to be rewritten before the first is shown.
  ShowPage(0);
}

// Any click other than NextPage means back. On page 0 the subtraction would wrap round, which
// hiding the previous button there prevents.
void DialogueManager::TurnPage() { ShowPage(Answered(Slot::NextPage) ? page_ + 1 : page_ - 1); }

void DialogueManager::ShowPage(size_t page) {
  // Of five pages, page 4 is the last, since 4 + 1 equals 5. A single page is first and last at
  // once, so neither paging button shows.
  const bool isLast = page + 1 == dialogue->sentences.size();
  page_ = page;
  Say(page);
  ButtonOf(Slot::PreviousPage).SetActive(page > 0);
  ButtonOf(Slot::NextPage).SetActive(!isLast);
  // Books and the epilogue share this method; the name check keeps the button that ends the game
  // out of books.
  if (isLast && dialogue->personName == speaker::kEpilogue) Show({finishGame});
}

void DialogueManager::FinishGame() {
  using namespace AchievementIds;
  AchievementsReporter::UnlockRegular(GetEngine(), achievement_complete);
  // A second achievement by class, on top of the one for completing the game: the arguments go
  // paladin, robber, mage.
  AchievementsReporter::UnlockRegular(
      GetEngine(), ByClass(achievement_the_great_paladin, achievement_masterrobber, achievement_archimage));
  // Left until both achievements have been requested, as it leaves for the menu.
  GetEngine().LoadScene(scene_name::kMenu);
}

}  // namespace valley
