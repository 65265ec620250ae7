#pragma once

#include <memory>
#include <unordered_map>

namespace valley {

// Keeps one `Derived`, such as a texture, for each shared `Source` for as long as that source lives.
template <class Source, class Derived>
class DerivedCache {
 public:
  const Derived& Get(const std::shared_ptr<const Source>& source) {
    Entry& entry = entries_[source.get()];
    // An expired entry belongs to an earlier source that had the same address.
    if (entry.source.expired()) entry = {source, std::make_unique<Derived>(*source)};
    return *entry.derived;
  }

  void DropOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::unique_ptr<Derived> derived;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace valley
