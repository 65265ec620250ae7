/*
 * Gives each achievement a typed compile-time name that the rest of the game passes around instead
 * of a raw string. The tag type in the alias makes these symbols a type of their own, so a symbol
 * of another kind can't be handed over by mistake. Every constant carries its own name as its
 * text, and the array at the end repeats them all in the order of their declaration. The constants
 * are inline, so each source file that includes them shares one definition. Nothing here unlocks
 * anything: the game manager, for one, hands them to AchievementsReporter.
 */
#pragma once

#include "engine/base/symbol.h"

namespace valley {

using Achievement = Symbol<struct AchievementKind>;

// content/services.toml gives each its identifier, name and line.
// NOLINTBEGIN(readability-identifier-naming)
namespace AchievementIds {

// Unlocked at the start of a new game and not on a load, together with one of the three class
// achievements below.
inline constexpr Achievement achievement_first_adventure{"achievement_first_adventure"};
// This one and the next two go with the hero's class: a new game picks exactly one of them by
// playerClass.
inline constexpr Achievement achievement_robber{"achievement_robber"};
inline constexpr Achievement achievement_paladin{"achievement_paladin"};
inline constexpr Achievement achievement_mage{"achievement_mage"};
// Unlocked by GameManager in the frame in which it finds killedDungeon at 9. It is a separate
// symbol from achievement_crypt below, so the two can't stand in for each other.
inline constexpr Achievement achievement_clear_the_crypt{"achievement_clear_the_crypt"};
inline constexpr Achievement achievement_find_traitor{"achievement_find_traitor"};
inline constexpr Achievement achievement_kill_bandits{"achievement_kill_bandits"};
inline constexpr Achievement achievement_supply{"achievement_supply"};
inline constexpr Achievement achievement_artelit__mushroom{"achievement_artelit__mushroom"};
inline constexpr Achievement achievement_survey{"achievement_survey"};
inline constexpr Achievement achievement_crypt{"achievement_crypt"};
inline constexpr Achievement achievement_get_orders{"achievement_get_orders"};
inline constexpr Achievement achievement_assault{"achievement_assault"};
inline constexpr Achievement achievement_traitor{"achievement_traitor"};
inline constexpr Achievement achievement_storm{"achievement_storm"};
inline constexpr Achievement achievement_shrine{"achievement_shrine"};
inline constexpr Achievement achievement_kill_solovey{"achievement_kill_solovey"};
// The text is a key, so its spelling has to stay the same here and wherever the achievement is
// looked up by text. Renaming the constant alone would compile and change nothing.
inline constexpr Achievement achievement_solovey_runned_away{"achievement_solovey_runned_away"};
inline constexpr Achievement achievement_solovey_arrested{"achievement_solovey_arrested"};
inline constexpr Achievement achievement_help_sister{"achievement_help_sister"};
inline constexpr Achievement achievement_complete{"achievement_complete"};
inline constexpr Achievement achievement_masterrobber{"achievement_masterrobber"};
inline constexpr Achievement achievement_the_great_paladin{"achievement_the_great_paladin"};
inline constexpr Achievement achievement_archimage{"achievement_archimage"};
inline constexpr Achievement achievement_craft{"achievement_craft"};
inline constexpr Achievement achievement_skill{"achievement_skill"};
inline constexpr Achievement achievement_stat{"achievement_stat"};

// Kept by hand: the compiler takes the length from the list and doesn't notice a constant that was
// left out, so a new achievement needs a line above and another here.
inline constexpr Achievement kAll[] = {achievement_first_adventure,
                                       achievement_robber,
                                       achievement_paladin,
                                       achievement_mage,
                                       achievement_clear_the_crypt,
                                       achievement_find_traitor,
                                       achievement_kill_bandits,
                                       achievement_supply,
                                       achievement_artelit__mushroom,
                                       achievement_survey,
                                       achievement_crypt,
                                       achievement_get_orders,
                                       achievement_assault,
                                       achievement_traitor,
                                       achievement_storm,
                                       achievement_shrine,
                                       achievement_kill_solovey,
                                       achievement_solovey_runned_away,
                                       achievement_solovey_arrested,
                                       achievement_help_sister,
                                       achievement_complete,
                                       achievement_masterrobber,
                                       achievement_the_great_paladin,
                                       achievement_archimage,
                                       achievement_craft,
                                       achievement_skill,
                                       achievement_stat};

}  // namespace AchievementIds
// NOLINTEND(readability-identifier-naming)

}  // namespace valley
