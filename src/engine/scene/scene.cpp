/*
 * Owns the trees of objects and moves them in and out. The creating methods set up an object while
 * it is still inactive, then hand it to Insert, which puts it among its siblings and may activate
 * it and create its scripts. Destruction is put off: doomed objects and components gather in two
 * lists that DestroyDoomed empties.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace valley {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      scripts_(engine.GetScriptOrder()),
      physics_(std::make_unique<Physics>()),
      navigation_(std::make_unique<Navigation>(*this)) {}

Scene::~Scene() {
  // With the index emptied first, lookups in it find nothing while the roots shut down, and each
  // Remove on the way meets no list and returns.
  index_.Clear();
  for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) (*root)->SetTreeActive(false);
}

SceneObject& Scene::Create(std::string name, Vec3 position, Quat rotation) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  object->local_ = {position, rotation};
  return Insert(std::move(object), nullptr);
}

SceneObject& Scene::CreateTemplate(std::string name) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  object->isTemplate_ = true;
  return Insert(std::move(object), nullptr);
}

SceneObject& Scene::Instantiate(const SceneObject& original, ObjectHandle parent) {
  return Insert(original.CopyTree(*this), parent.Get());
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                ObjectHandle parent) {
  auto copy = original.CopyTree(*this);
  // Place needs the parent to turn the world position into a local one, so it is set here ahead of
  // Insert.
  copy->parent_ = parent.Get();
  copy->Place(position, rotation);
  return Insert(std::move(copy), parent.Get());
}

ObjectHandle Scene::Find(std::string_view name) const {
  const auto named = index_.Named(name);
  return named.empty() ? nullptr : named.front();
}

std::vector<ObjectHandle> Scene::FindTagged(Tag tag) const {
  const auto tagged = index_.Tagged(tag);
  return {tagged.begin(), tagged.end()};
}

ObjectHandle Scene::FindIncludingInactive(std::string_view name) const {
  ObjectHandle found = Find(name);
  if (found) return found;
  VisitEverything([&](SceneObject& object) {
    if (!found && object.Name() == name) found = object;
  });
  return found;
}

SceneObject& Scene::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& inserted = *object;
  inserted.parent_ = parent;
  inserted.GetSiblings().push_back(std::move(object));
  inserted.RefreshActive();
  return inserted;
}

void Scene::VisitEverything(const std::function<void(SceneObject&)>& visit) const {
  for (const auto& root : roots_) root->VisitTree(visit);
  for (const auto& root : templates_) root->VisitTree(visit);
}

void Scene::FixAuthoredIndices() {
  const auto number = [](const SceneObject::Siblings& siblings) {
    for (size_t i = 0; i < siblings.size(); ++i) siblings[i]->authoredIndex_ = static_cast<int>(i);
  };
  number(roots_);
  VisitEverything([&](SceneObject& object) { number(object.children_); });
}

// The kept objects change scenes without a script noticing: their routines go on and no creation step
// repeats.
void Scene::TakeKeptObjects(Scene& previous) {
  for (auto& root : previous.roots_) {
    if (!root->keptAcrossLoads_) continue;
    root->authoredIndex_ = -1;
    // The whole tree changes scene before the second pass brings a component to life, so that none
    // meets a relative still in the old scene.
    root->VisitTree([&](SceneObject& object) {
      for (const auto& component : object.components_) component->SetLive(false);
      object.scene_ = this;
    });
    root->VisitTree([&](SceneObject& object) {
      // Each scene counts from 1, so old numbers could tie with those given here and upset the
      // index, which searches its lists by creation order.
      object.creationOrder_ = NextCreationOrder();
      for (const auto& component : object.components_) component->creationOrder_ = NextCreationOrder();
      if (!object.active_) return;
      index_.Add(object);
      for (const auto& component : object.components_) object.ActivateComponent(*component);
    });
    roots_.push_back(std::move(root));
  }
  std::erase(previous.roots_, nullptr);
}

void Scene::DestroyDoomed() {
  for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
    if (component) component->Object().EraseComponent(*component);
  }
  // Taking the list leaves an empty one for whatever is doomed during this loop, which waits for
  // the next call. An object doomed twice, or gone with its parent, reads as none by its turn.
  for (const ObjectHandle& object : std::exchange(doomedObjects_, {})) {
    if (!object) continue;
    object->SetTreeActive(false);
    object->Detach();
  }
}

}  // namespace valley
