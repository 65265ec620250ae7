/*
 * Lets the player pass judgement on one character. A single table ties each answer's button, label
 * and reply to the QuestManager method that carries it out; the greeting offers the answers from
 * it and the judging step finds the clicked one in it, so the two cannot drift apart.
 */
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"

namespace valley {
namespace {

enum Line : size_t { kCornered, kCondemned, kReleased, kArrested, kInCage };

struct Verdict {
  Topic words;
  void (QuestManager::*carryOut)();
};

constexpr Verdict kVerdicts[] = {
    {{Slot::Quest, "You are under arrest,Solovey!", kArrested}, &QuestManager::ArrestSolovey},
    {{Slot::Refusal, "I won't arrest you,go", kReleased}, &QuestManager::ReleaseSolovey},
    {{Slot::Class, "You are already dead", kCondemned}, &QuestManager::CondemnSolovey},
};

}  // namespace

void DialogueManager::GreetSolovey() {
  const QuestManager& quests = Quests();
  Offer(Slot::Leave, kBye);
  if (quests.fayeQuest.IsAt(traitor_stage::kReport)) return Say(kInCage);
  if (quests.soloveyArrested) return Say("Let's end with this");
  if (quests.soloveyRunnedAway) return Say("I will never forget this!");
  Say(kCornered);
  for (const Verdict& verdict : kVerdicts) Offer(verdict.words.slot, verdict.words.label);
}

void DialogueManager::JudgeSolovey() {
  if (!Quests().fayeQuest.IsAt(traitor_stage::kJudge)) return;
  for (const auto& [words, carryOut] : kVerdicts) {
    // Withdrawn before the test, and the loop goes on after a match, so that all three buttons go
    // whichever was clicked.
    Withdraw({words.slot});
    if (!Answered(words.slot)) continue;
    Say(words.line);
    (Quests().*carryOut)();
  }
}

}  // namespace valley
