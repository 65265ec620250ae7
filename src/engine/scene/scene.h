#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/script_runner.h"

namespace valley {

class Navigation;
class Physics;

// A tree of objects with its own physics and navigation. A scene is built first, perhaps on a worker, and
// runs no script until the engine starts it.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }
  Physics& GetPhysics() const { return *physics_; }
  Navigation& GetNavigation() const { return *navigation_; }

  SceneObject& Create(std::string name, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
  // An object that is never active, there to be read and copied.
  SceneObject& CreateTemplate(std::string name);

  // Copies a template, or any other object, under the same name. In a running scene the copy's scripts run
  // OnCreate before this returns and OnReady before their first frame.
  SceneObject& Instantiate(const SceneObject& original, ObjectHandle parent = {});
  SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                           ObjectHandle parent = {});

  // Lookups among the active objects, in creation order. Disabled components count.
  ObjectHandle Find(std::string_view name) const;
  std::vector<ObjectHandle> FindTagged(Tag tag) const;
  template <class T>
  Handle<T> Find(std::string_view name) const {
    const ObjectHandle object = Find(name);
    return object ? object->Get<T>() : nullptr;
  }
  template <class T>
  Handle<T> FindFirst() const {
    const auto all = Indexed<T>();
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }
  // For what a scene has exactly one of. Throws where there is none.
  template <class T>
  T& The() const {
    return *FindFirst<T>();
  }
  template <class T>
  std::vector<Handle<T>> FindAll() const {
    std::vector<Handle<T>> all;
    all.reserve(Indexed<T>().size());
    ForEach<T>([&](T& component) { all.emplace_back(component); });
    return all;
  }
  // FindAll without the list, for a visitor that neither adds a T nor switches one's object on or off.
  template <class T, class Visitor>
  void ForEach(Visitor&& visit) const {
    for (Component* component : Indexed<T>()) visit(static_cast<T&>(*component));
  }

  // Lookups that also see inactive objects and templates. They walk the whole scene, and T may be a base.
  ObjectHandle FindIncludingInactive(std::string_view name) const;
  template <class T>
  std::vector<Handle<T>> FindAllIncludingInactive() const {
    std::vector<Handle<T>> all;
    VisitEverything([&](SceneObject& object) {
      for (const Handle<T>& component : object.GetAll<T>()) all.push_back(component);
    });
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a->CreationOrder() < b->CreationOrder(); });
    return all;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;
  friend class Script;

  template <class T>
  std::span<Component* const> Indexed() const {
    static_assert(std::is_final_v<T>, "components are indexed by their exact type");
    return index_.OfType(typeid(T));
  }
  uint64_t NextCreationOrder() { return ++creations_; }
  SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
  void VisitEverything(const std::function<void(SceneObject&)>& visit) const;
  void FixAuthoredIndices();
  void TakeKeptObjects(Scene& previous);
  void DestroyDoomed();

  Engine& engine_;
  std::string name_;
  uint64_t creations_ = 0;
  SceneIndex index_;
  ScriptRunner scripts_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Navigation> navigation_;
  SceneObject::Siblings templates_;
  SceneObject::Siblings roots_;
  std::vector<ObjectHandle> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace valley
