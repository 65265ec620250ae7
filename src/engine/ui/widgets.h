#pragma once

// Every widget, for the code that builds screens.
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/desktop.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
