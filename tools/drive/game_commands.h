#pragma once

#include <string_view>

#include "drive/driver.h"

namespace valley {

// Playing: through the menus and the buttons on the screen.
void Press(Driver& driver, std::string_view control);
// From the logo or the menu. The prologue is left open.
void NewGame(Driver& driver, std::string_view heroClass);
// Gives the new slot's number.
int SaveGame(Driver& driver);
// From the logo, the menu, the game or the death screen.
void LoadGame(Driver& driver, int slot);

// Looking.
Json DescribeAchievements(Driver& driver);

// Setting up.
void Give(Driver& driver, const std::string& item, int count);
void Kill(Driver& driver, std::string_view name);
void SetPlayerNumber(Driver& driver, std::string_view field, int value);

}  // namespace valley
