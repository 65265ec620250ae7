#pragma once

#include <cstddef>
#include <functional>

namespace valley {

// Calls `work(0)` to `work(count - 1)` on all cores and waits for them. Rethrows the first exception.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace valley
