#pragma once

#include "scenes/interface/theme.h"

namespace valley {

// The room that a tab of the journal has, under the row of their buttons.
inline const theme::Box kJournalPage{{0, -22}, {1120, 580}};

}  // namespace valley
