#include "engine/scene/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/error.h"

namespace valley {
namespace {

// Counters are lent out again but never freed, so a handle can always be asked. Scenes are built on workers
// while another one plays, hence the lock.
struct Counters {
  std::mutex mutex;
  std::deque<Generation> all;
  std::vector<Generation*> unused;
};

Counters& TheCounters() {
  static Counters counters;
  return counters;
}

}  // namespace

Referable::Referable() {
  Counters& counters = TheCounters();
  const std::lock_guard lock(counters.mutex);
  if (counters.unused.empty()) counters.unused.push_back(&counters.all.emplace_back());
  generation_ = counters.unused.back();
  counters.unused.pop_back();
}

Referable::~Referable() {
  Counters& counters = TheCounters();
  const std::lock_guard lock(counters.mutex);
  ++*generation_;
  counters.unused.push_back(generation_);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

void ThrowEmptyHandle(const std::type_info& type) { throw Error("used an empty {} handle", TypeName(type)); }

}  // namespace valley
