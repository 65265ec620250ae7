/*
 * Prefixes a line and writes it with one `fputs` call.
 */
#include "engine/base/error.h"

#include <cstdio>

namespace valley {

void Complain(std::string_view line) { std::fputs(fmt::format("valley: {}\n", line).c_str(), stderr); }

}  // namespace valley
