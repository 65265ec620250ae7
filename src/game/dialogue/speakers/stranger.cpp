/*
 * Picks a mercenary's line from two killings and from whether he has already spoken with the
 * player; the death of the bandits' head outranks the rest.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"

namespace valley {

void DialogueManager::GreetStranger() {
  if (Game().headOfBanditKilled) {
    Say("Thanks for the help. We will meet again");
  } else if (knowAboutOffer) {
    Say(headOfGuardKilled ? "Do it" : "I will be waiting for you here");
  } else if (headOfGuardKilled) {
    Say("There is no time to explain. Wait for the bandits on the head here. Prepare for battle");
  } else {
    Say("Hello.I know that you are from the guild. I am a mercenary. I was hired to eliminate the head of "
        "the bandits, but so far I am not very successful.Listen, there is a proposal. Kill the head of the "
        "village guard.I will tell the head of the bandits that you want to meet him .After that you will "
        "kill him.Return here when you are finished.He will be waiting for you here");
  }
  // Set after the line is chosen, so it counts from the next talk on. If the guard is already dead
  // at the first meeting, that talk gives the call to prepare for battle and the next one "Do it".
  knowAboutOffer = true;
  Offer(Slot::Leave, kBye);
}

}  // namespace valley
