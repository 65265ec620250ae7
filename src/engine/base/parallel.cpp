/*
 * Shares out indices through one atomic counter, so a thread with quick items simply takes more.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace valley {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  // Declared after `next` and `drain`: if this thread throws, the futures wait for workers still
  // using both.
  std::vector<std::future<void>> workers;
  const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
  for (size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, drain));
  drain();
  for (auto& worker : workers) worker.get();
}

}  // namespace valley
