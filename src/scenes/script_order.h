#pragma once

#include "engine/scene/script_runner.h"

namespace valley {

// Which scripts take their creation steps and frames before which.
ScriptOrder GameScriptOrder();

}  // namespace valley
