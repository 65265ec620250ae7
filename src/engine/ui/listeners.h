#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace valley {

// A reference or handle to the component whose member is being bound.
template <class Owner>
using Receiver = std::type_identity_t<Handle<Owner>>;

// A call of a member that does nothing once its component is gone.
template <class Owner, class... Params, class... Bound>
auto BindMember(Handle<Owner> owner, void (Owner::*member)(Params...), Bound... bound) {
  if (!owner) ThrowEmptyHandle(typeid(Owner));
  return [=](auto... rest) {
    if (owner) (*owner.*member)(bound..., rest...);
  };
}

// The script boundary for a widget's listener: a fault is reported, and the game plays on.
void RunListener(const Component& widget, const std::function<void()>& listener);

// Runs in binding order. One that is added meanwhile waits for the next time.
template <class Value>
class Listeners {
 public:
  void Add(std::function<void(Value)> listener) { listeners_.push_back(std::move(listener)); }
  void Run(const Component& widget, Value value) const {
    for (const auto& listener : std::vector(listeners_)) RunListener(widget, [&] { listener(value); });
  }

 private:
  std::vector<std::function<void(Value)>> listeners_;
};

}  // namespace valley
