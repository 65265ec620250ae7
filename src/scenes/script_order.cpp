#include "scenes/script_order.h"

namespace valley {

ScriptOrder GameScriptOrder() { return ScriptOrder::Of<>(); }

}  // namespace valley
