#pragma once

#include <cstdint>
#include <string_view>

namespace valley {

// A name that is spelled once, as a constant, and compares as fast as a number. `Kind` keeps tags, clip
// states and the like from being mistaken for each other.
template <class Kind>
class Symbol {
 public:
  constexpr Symbol() = default;
  consteval explicit Symbol(const char* text) : text_(text) {
    for (const char c : text_) hash_ = (hash_ ^ static_cast<uint8_t>(c)) * 0x100000001b3 + 1;
  }

  constexpr std::string_view Text() const { return text_; }
  constexpr uint64_t Hash() const { return hash_; }
  constexpr explicit operator bool() const { return !text_.empty(); }
  constexpr bool operator==(const Symbol& other) const { return hash_ == other.hash_; }

 private:
  std::string_view text_;
  uint64_t hash_ = 0;
};

}  // namespace valley
