#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/symbol.h"
#include "engine/scene/handle.h"
#include "engine/scene/layer.h"

namespace valley {

class Collider;
struct Contact;
class Component;
class Scene;
class SceneObject;
class Script;

using Tag = Symbol<struct TagKind>;
using ObjectHandle = Handle<SceneObject>;

// A named place in a scene's tree, carrying components. Plain references to objects and components are good
// until the end of the frame; keep a Handle for longer.
class SceneObject final : public Referable {
 public:
  SceneObject(Scene& scene, std::string name);  // use Scene::Create or CreateChild
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  Scene& GetScene() const { return *scene_; }
  uint64_t CreationOrder() const { return creationOrder_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  Tag GetTag() const { return tag_; }
  bool HasTag(Tag tag) const { return tag_ == tag; }
  void SetTag(Tag tag);
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);
  void SetLayerOfTree(Layer layer);

  // Switched on, as are all its ancestors, and not part of a template.
  bool IsActive() const { return active_; }
  bool IsSwitchedOn() const { return switchedOn_; }
  void SetActive(bool on);
  bool IsTemplate() const { return Root().isTemplate_; }

  // The object and its descendants go at the end of the frame.
  void Destroy();
  void DestroyChildren();
  // A root object so marked moves on to every scene that follows.
  void KeepAcrossLoads() { keptAcrossLoads_ = true; }

  // The tree. A new child starts at its parent's place and on its layer.
  SceneObject& CreateChild(std::string name);
  ObjectHandle Parent() const { return parent_; }
  SceneObject& Root() const;
  // Becomes the last child of `parent`, or with none the last root, and stays where it is in the world.
  void SetParent(ObjectHandle parent);
  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  ObjectHandle Child(int index) const;
  std::vector<ObjectHandle> Children() const;
  // These two see inactive objects as well.
  ObjectHandle FindChild(std::string_view name) const;
  ObjectHandle FindDescendant(std::string_view name) const;
  // For an object placed by the scene, the index it was placed at, whatever became of its siblings.
  int SiblingIndex() const;

  // The place relative to the parent.
  const Transform& Local() const { return local_; }
  void SetLocal(const Transform& local);
  Vec3 LocalPosition() const { return local_.position; }
  void SetLocalPosition(Vec3 position) { SetLocal({position, local_.rotation, local_.scale}); }
  Quat LocalRotation() const { return local_.rotation; }
  void SetLocalRotation(Quat rotation) { SetLocal({local_.position, rotation, local_.scale}); }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocal({local_.position, local_.rotation, scale}); }

  // The place in the world.
  const Transform& World() const {
    if (worldIsStale_) RefreshWorld();
    return world_;
  }
  Vec3 Position() const { return World().position; }
  void SetPosition(Vec3 position);
  Quat Rotation() const { return World().rotation; }
  void SetRotation(Quat rotation);
  void Place(Vec3 position, Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  // Components. The lookups give the first match, disabled or not.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) return match;
    }
    return {};
  }
  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> all;
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) all.emplace_back(match);
    }
    return all;
  }
  // Visits each match, as GetAll lists them, without the list.
  template <class T, class Visitor>
  void VisitAll(Visitor&& visit) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) visit(*match);
    }
  }
  // On this object or else its nearest ancestor that has one.
  template <class T>
  Handle<T> FindUpward() const {
    const Handle<T> own = Get<T>();
    return own || !parent_ ? own : parent_->FindUpward<T>();
  }
  // On this object or else a descendant, depth first, inactive ones included.
  template <class T>
  Handle<T> FindDownward() const {
    Handle<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindDownward<T>();
    return found;
  }

  // Visits this object and then its descendants, depth first. The visitor must leave the tree as it is.
  template <class Visitor>
  void VisitTree(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children_) child->VisitTree(visit);
  }
  // Calls every script of an active object, disabled ones too, each behind the script boundary.
  void TellScripts(const std::function<void(Script&)>& message);
  // The same for OnContactStay and OnTriggerStay. A crowd or a heap makes thousands of these a frame, so they
  // cost nothing where no script listens.
  void TellContactStay(const Contact& contact);
  void TellTriggerStay(Collider& other);

 private:
  friend class Scene;
  using Siblings = std::vector<std::unique_ptr<SceneObject>>;

  template <class T>
  static T* As(Component& component);

  void AddComponent(std::unique_ptr<Component> component);
  Component& Adopt(std::unique_ptr<Component> component);
  void EraseComponent(Component& component);
  std::unique_ptr<SceneObject> CopyTree(Scene& scene) const;
  Siblings& GetSiblings() const;
  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void SetTreeActive(bool active);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void RefreshWorld() const;
  void NoteMoved();
  void NoteRegrouped();

  Scene* scene_;
  std::string name_;
  uint64_t creationOrder_;
  Tag tag_;
  Layer layer_ = Layer::Default;
  bool switchedOn_ = true;
  bool active_ = false;
  bool isTemplate_ = false;
  bool keptAcrossLoads_ = false;
  bool hearsContactStay_ = true;
  bool hearsTriggerStay_ = true;
  mutable bool worldIsStale_ = true;
  int authoredIndex_ = -1;
  Transform local_;
  mutable Transform world_;
  SceneObject* parent_ = nullptr;
  Siblings children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace valley
