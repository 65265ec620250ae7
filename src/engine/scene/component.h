#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace valley {

class Engine;

// A member that a copy of its component starts without: a body in the physics world, a playing voice.
template <class T>
struct NotCopied {
  T value{};

  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) = delete;
};

// One part of a scene object. Copying an object copies its components with their copy constructors; handles
// in the copy go on referring to what they referred to. Declare component classes `final`: they are then
// found without a dynamic cast.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Scene& GetScene() const { return object_->GetScene(); }
  Engine& GetEngine() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool IsLive() const { return live_; }
  // Takes the component off its object at the end of the frame.
  void Remove();
  // Grows with every object and component that a scene makes.
  uint64_t CreationOrder() const { return creationOrder_; }

  // The object's own lookups and place, for short.
  template <class T>
  Handle<T> Get() const {
    return object_->Get<T>();
  }
  template <class T>
  Handle<T> FindUpward() const {
    return object_->FindUpward<T>();
  }
  template <class T>
  Handle<T> FindDownward() const {
    return object_->FindDownward<T>();
  }
  SceneObject& Root() const { return object_->Root(); }
  Vec3 Position() const { return object_->Position(); }

 protected:
  Component() = default;
  Component(const Component& other) : Referable(other), enabled_(other.enabled_) {}

  // For the engine's own components. These may run on the worker that builds the scene: they may touch the
  // scene and its physics and navigation, but not the engine, and must not run scripts.
  virtual void OnEnabled() {}    // became live
  virtual void OnDisabled() {}   // stopped being live; always comes before a live component is destroyed
  virtual void OnMoved() {}      // live, and the object or an ancestor moved, turned or was scaled
  virtual void OnRegrouped() {}  // live, and the object's layer or chain of parents changed

 private:
  friend class Scene;
  friend class SceneObject;

  virtual void OnObjectActivated() {}
  virtual void OnObjectDeactivated() {}
  void SetLive(bool live);

  SceneObject* object_ = nullptr;
  const std::type_info* type_ = nullptr;
  std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
  uint64_t creationOrder_ = 0;
  bool enabled_ = true;
  bool live_ = false;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  Component& base = component;
  base.type_ = &typeid(T);
  base.copy_ = [](const Component& original) -> std::unique_ptr<Component> {
    return std::make_unique<T>(static_cast<const T&>(original));
  };
  AddComponent(std::move(owned));
  return component;
}

template <class T>
T* SceneObject::As(Component& component) {
  if constexpr (std::is_final_v<T>) {
    return component.type_ == &typeid(T) ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

}  // namespace valley
