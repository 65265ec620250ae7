#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace valley {

// A counter that a stale handle still reads may by then be lent to the worker that builds a scene.
using Generation = std::atomic<uint32_t>;

// Base of whatever a Handle can refer to. It borrows a counter that outlives it and steps the counter as it
// goes, which is how its handles know.
class Referable {
 public:
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  Referable(const Referable&) : Referable() {}
  ~Referable();

 private:
  template <class T>
  friend class Handle;

  Generation* generation_;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

// A reference to a scene object or component that reads as none once its target is destroyed. Going through
// an empty handle throws; the engine catches that at the script's boundary.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target) : target_(target) {
    if (!target) return;
    current_ = static_cast<const Referable*>(target)->generation_;
    generation_ = Current();
  }
  template <class Derived>
  Handle(const Handle<Derived>& other)
    requires std::derived_from<Derived, T>
      : Handle(other.Get()) {}

  T* Get() const { return target_ && Current() == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle(typeid(T));
    return *target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  uint32_t Current() const { return current_->load(std::memory_order_relaxed); }

  T* target_ = nullptr;
  const Generation* current_ = nullptr;
  uint32_t generation_ = 0;
};

}  // namespace valley
