#pragma once

namespace valley {

// No block stops a power blow, and it does the damage of several plain ones.
enum class Blow { Plain, Power };

}  // namespace valley
