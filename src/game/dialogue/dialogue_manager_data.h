/*
 * Holds the conversation flags as a plain record that can be copied in and out of the running
 * game. DialogueManager inherits from it, so conversations set these members directly on the
 * manager. Capture takes a copy of that base part and adjusts it for saving, and the manager's
 * OnCreate assigns a loaded record back over its own flags. Members hands each flag to a visitor
 * together with its name, so a new flag needs both a declaration and a visit there.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// The flags that conversations set.
struct DialogueManagerData {
  // A fixed string, so renaming the struct does not change it.
  static constexpr std::string_view kClassName = "DialogueManagerData";

  // Most quests follow this pattern of one flag for taking the quest and four for the terms. The
  // paladin's flag is declared before the simple one here, whereas Acceptance::chosen starts with
  // the simple one, so the tables must be filled by name and not by this order.
  bool headOfHuntersTakeQuest = false;
  bool headOfHuntersQuestPaladinChoosed = false;
  bool headOfHuntersQuestSimpleChoosed = false;
  bool headOfHuntersQuestRobberChoosed = false;
  bool headOfHuntersQuestMageChoosed = false;
  bool headOfVillageTakeQuest = false;
  bool headOfVillageQuestPaladinChoosed = false;
  bool headOfVillageQuestSimpleChoosed = false;
  bool headOfVillageQuestRobberChoosed = false;
  bool headOfVillageQuestMageChoosed = false;
  // The kCrypt terms refer to this flag alone. The four choice flags below are cleared by Capture
  // in its copy, so a captured record has them false even if the live manager does not.
  bool librarianSpecialTakeQuest = false;
  bool librarianSpecialQuestPaladinChoosed = false;
  bool librarianSpecialQuestSimpleChoosed = false;
  bool librarianSpecialQuestRobberChoosed = false;
  bool librarianSpecialQuestMageChoosed = false;
  // The survey is a quest apart from the librarian's special one, with its own five flags. The
  // count of correct answers is a member of DialogueManager and not of this record, so Capture
  // does not carry it.
  bool librarianSurveyTakeQuest = false;
  bool librarianSurveyQuestPaladinChoosed = false;
  bool librarianSurveyQuestSimpleChoosed = false;
  bool librarianSurveyQuestRobberChoosed = false;
  bool librarianSurveyQuestMageChoosed = false;
  bool headOfGuardTakeQuest = false;
  bool headOfGuardQuestPaladinChoosed = false;
  bool headOfGuardQuestSimpleChoosed = false;
  bool headOfGuardQuestRobberChoosed = false;
  bool headOfGuardQuestMageChoosed = false;
  // CloseDialogue clears this and fayeHelpSaid2 until fayeTakeQuest is set, so leaving before the
  // quest is taken loses that progress. Once the quest is taken, both keep their values.
  bool fayeHelpSaid1 = false;
  bool fayeHelpSaid2 = false;
  bool fayeTakeQuest = false;
  bool fayeQuestPaladinChoosed = false;
  bool fayeQuestSimpleChoosed = false;
  bool fayeQuestRobberChoosed = false;
  bool fayeQuestMageChoosed = false;
  // Cleared by every CloseDialogue, whether or not the quest has been taken, so it does not last
  // from one conversation to the next.
  bool fayeYesNoAnswers = false;
  // Can differ between the live manager and a captured record. If this is false while
  // giftIsOnItsWay is true, Capture returns true here and leaves the manager's own flag false.
  bool rewardFromSister = false;
  bool headOfRepublicansTakeQuest = false;
  bool headOfRepublicansQuestPaladinChoosed = false;
  bool headOfRepublicansQuestSimpleChoosed = false;
  bool headOfRepublicansQuestRobberChoosed = false;
  bool headOfRepublicansQuestMageChoosed = false;
  // The second quest has a full set of its own, so both quests' terms can be remembered at once.
  bool headOfRepublicansTakeSecondQuest = false;
  bool headOfRepublicansSecondQuestPaladinChoosed = false;
  bool headOfRepublicansSecondQuestSimpleChoosed = false;
  bool headOfRepublicansSecondQuestRobberChoosed = false;
  bool headOfRepublicansSecondQuestMageChoosed = false;
  bool headOfRoyalistsTakeQuest = false;
  bool headOfRoyalistsQuestPaladinChoosed = false;
  bool headOfRoyalistsQuestSimpleChoosed = false;
  bool headOfRoyalistsQuestRobberChoosed = false;
  bool headOfRoyalistsQuestMageChoosed = false;
  bool headOfRoyalistsTakeSecondQuest = false;
  bool headOfRoyalistsSecondQuestPaladinChoosed = false;
  bool headOfRoyalistsSecondQuestSimpleChoosed = false;
  bool headOfRoyalistsSecondQuestRobberChoosed = false;
  bool headOfRoyalistsSecondQuestMageChoosed = false;
  // Stands alone because the kShrine terms have no choice flags.
  bool priestSpecialQuestTake = false;
  // None of the terms in the acceptance namespace refer to this flag or to those after it, so
  // RememberedChoice never depends on them.
  bool knowAboutScroll = false;
  bool villageGuardStageOne = false;
  bool extraWarriorsInArmy = false;
  bool armyStageTwo = false;
  bool soloveySisterHelped = false;
  bool knowAboutOffer = false;
  bool headOfGuardKilled = false;

  // Needs a DialogueManager in the scene. Copying the manager into this type keeps only the
  // inherited flags, and the adjustments are made to the copy, so saving does not disturb the game
  // in progress.
  static DialogueManagerData Capture(Scene& scene);

  // Passes each member itself and not a copy, so a visitor that takes it by reference can read or
  // change it: assigning true to the second argument of the "fayeTakeQuest" visit sets that flag.
  // This is why the method is not const and cannot be called on a const record. The visitor is
  // taken by non-const reference, so it must be a named object, and any state it gathers is still
  // there for the caller afterwards.
  void Members(auto& visit) {
    // The names are typed by hand and nothing ties them to the members, so a renamed member keeps
    // its old string until that is edited too. The visits run in the order of the declarations,
    // which makes a gap easy to spot when the two lists are compared.
    visit("headOfHuntersTakeQuest", headOfHuntersTakeQuest);
    visit("headOfHuntersQuestPaladinChoosed", headOfHuntersQuestPaladinChoosed);
    visit("headOfHuntersQuestSimpleChoosed", headOfHuntersQuestSimpleChoosed);
    visit("headOfHuntersQuestRobberChoosed", headOfHuntersQuestRobberChoosed);
    visit("headOfHuntersQuestMageChoosed", headOfHuntersQuestMageChoosed);
    visit("headOfVillageTakeQuest", headOfVillageTakeQuest);
    visit("headOfVillageQuestPaladinChoosed", headOfVillageQuestPaladinChoosed);
    visit("headOfVillageQuestSimpleChoosed", headOfVillageQuestSimpleChoosed);
    visit("headOfVillageQuestRobberChoosed", headOfVillageQuestRobberChoosed);
    visit("headOfVillageQuestMageChoosed", headOfVillageQuestMageChoosed);
    visit("librarianSpecialTakeQuest", librarianSpecialTakeQuest);
    visit("librarianSpecialQuestPaladinChoosed", librarianSpecialQuestPaladinChoosed);
    visit("librarianSpecialQuestSimpleChoosed", librarianSpecialQuestSimpleChoosed);
    visit("librarianSpecialQuestRobberChoosed", librarianSpecialQuestRobberChoosed);
    visit("librarianSpecialQuestMageChoosed", librarianSpecialQuestMageChoosed);
    visit("librarianSurveyTakeQuest", librarianSurveyTakeQuest);
    visit("librarianSurveyQuestPaladinChoosed", librarianSurveyQuestPaladinChoosed);
    visit("librarianSurveyQuestSimpleChoosed", librarianSurveyQuestSimpleChoosed);
    visit("librarianSurveyQuestRobberChoosed", librarianSurveyQuestRobberChoosed);
    visit("librarianSurveyQuestMageChoosed", librarianSurveyQuestMageChoosed);
    visit("headOfGuardTakeQuest", headOfGuardTakeQuest);
    visit("headOfGuardQuestPaladinChoosed", headOfGuardQuestPaladinChoosed);
    visit("headOfGuardQuestSimpleChoosed", headOfGuardQuestSimpleChoosed);
    visit("headOfGuardQuestRobberChoosed", headOfGuardQuestRobberChoosed);
    visit("headOfGuardQuestMageChoosed", headOfGuardQuestMageChoosed);
    visit("fayeHelpSaid1", fayeHelpSaid1);
    visit("fayeHelpSaid2", fayeHelpSaid2);
    visit("fayeTakeQuest", fayeTakeQuest);
    visit("fayeQuestPaladinChoosed", fayeQuestPaladinChoosed);
    visit("fayeQuestSimpleChoosed", fayeQuestSimpleChoosed);
    visit("fayeQuestRobberChoosed", fayeQuestRobberChoosed);
    visit("fayeQuestMageChoosed", fayeQuestMageChoosed);
    visit("fayeYesNoAnswers", fayeYesNoAnswers);
    // In a record from Capture, true may also mean that the gift was still on its way.
    visit("rewardFromSister", rewardFromSister);
    visit("headOfRepublicansTakeQuest", headOfRepublicansTakeQuest);
    visit("headOfRepublicansQuestPaladinChoosed", headOfRepublicansQuestPaladinChoosed);
    visit("headOfRepublicansQuestSimpleChoosed", headOfRepublicansQuestSimpleChoosed);
    visit("headOfRepublicansQuestRobberChoosed", headOfRepublicansQuestRobberChoosed);
    visit("headOfRepublicansQuestMageChoosed", headOfRepublicansQuestMageChoosed);
    visit("headOfRepublicansTakeSecondQuest", headOfRepublicansTakeSecondQuest);
    visit("headOfRepublicansSecondQuestPaladinChoosed", headOfRepublicansSecondQuestPaladinChoosed);
    visit("headOfRepublicansSecondQuestSimpleChoosed", headOfRepublicansSecondQuestSimpleChoosed);
    visit("headOfRepublicansSecondQuestRobberChoosed", headOfRepublicansSecondQuestRobberChoosed);
    visit("headOfRepublicansSecondQuestMageChoosed", headOfRepublicansSecondQuestMageChoosed);
    visit("headOfRoyalistsTakeQuest", headOfRoyalistsTakeQuest);
    visit("headOfRoyalistsQuestPaladinChoosed", headOfRoyalistsQuestPaladinChoosed);
    visit("headOfRoyalistsQuestSimpleChoosed", headOfRoyalistsQuestSimpleChoosed);
    visit("headOfRoyalistsQuestRobberChoosed", headOfRoyalistsQuestRobberChoosed);
    visit("headOfRoyalistsQuestMageChoosed", headOfRoyalistsQuestMageChoosed);
    visit("headOfRoyalistsTakeSecondQuest", headOfRoyalistsTakeSecondQuest);
    visit("headOfRoyalistsSecondQuestPaladinChoosed", headOfRoyalistsSecondQuestPaladinChoosed);
    visit("headOfRoyalistsSecondQuestSimpleChoosed", headOfRoyalistsSecondQuestSimpleChoosed);
    visit("headOfRoyalistsSecondQuestRobberChoosed", headOfRoyalistsSecondQuestRobberChoosed);
    visit("headOfRoyalistsSecondQuestMageChoosed", headOfRoyalistsSecondQuestMageChoosed);
    // Here the word Take comes last, unlike in the other quest flags, and the string must be
    // matched as spelled.
    visit("priestSpecialQuestTake", priestSpecialQuestTake);
    visit("knowAboutScroll", knowAboutScroll);
    visit("villageGuardStageOne", villageGuardStageOne);
    visit("extraWarriorsInArmy", extraWarriorsInArmy);
    visit("armyStageTwo", armyStageTwo);
    visit("soloveySisterHelped", soloveySisterHelped);
    visit("knowAboutOffer", knowAboutOffer);
    visit("headOfGuardKilled", headOfGuardKilled);
  }
};

}  // namespace valley
