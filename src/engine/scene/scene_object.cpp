/*
 * Keeps an object's place in the tree, its components and its active state in step with the
 * scene's index and scripts. SetActive, SetParent and Scene::Insert settle that state through
 * RefreshActive, which walks the tree with SetTreeActive and only then has the newly waiting
 * scripts created. Places in the world are worked out on demand: a move marks the object and its
 * descendants stale, and World() computes again from the parent's place. Destroy only queues a
 * handle, and the object lives on until the scene empties that queue.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"

namespace valley {
namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  return std::find_if(owners.begin(), owners.end(), [&](const auto& owner) { return owner.get() == owned; });
}

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), creationOrder_(scene.NextCreationOrder()) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
  // The index finds an entry by its current name, so the object must leave under the old one and
  // return under the new.
  if (active_) scene_->index_.Remove(*this);
  name_ = std::move(name);
  if (active_) scene_->index_.Add(*this);
}

void SceneObject::SetTag(Tag tag) {
  if (active_) scene_->index_.Remove(*this);
  tag_ = tag;
  if (active_) scene_->index_.Add(*this);
}

void SceneObject::SetLayer(Layer layer) {
  if (layer == layer_) return;
  layer_ = layer;
  NoteRegrouped();
}

void SceneObject::SetLayerOfTree(Layer layer) {
  VisitTree([&](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObject::SetActive(bool on) {
  switchedOn_ = on;
  RefreshActive();
}

void SceneObject::Destroy() { scene_->doomedObjects_.emplace_back(this); }

void SceneObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

SceneObject& SceneObject::CreateChild(std::string name) {
  auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
  child->layer_ = layer_;
  return scene_->Insert(std::move(child), this);
}

SceneObject& SceneObject::Root() const {
  auto* root = const_cast<SceneObject*>(this);
  while (root->parent_) root = root->parent_;
  return *root;
}

void SceneObject::SetParent(ObjectHandle parent) {
  // IsWithin counts the object itself, so this also stops an object becoming its own parent. It
  // comes before any change, so a throw leaves the tree as it was.
  if (parent && parent->IsWithin(*this)) throw Error("\"{}\" cannot be put inside itself", name_);
  const Transform world = World();
  auto self = Detach();
  parent_ = parent.Get();
  authoredIndex_ = -1;
  GetSiblings().push_back(std::move(self));
  // A world scale of 6 under a parent of scale 2 becomes a local 3. Place keeps the local scale,
  // so it must be right by then.
  local_.scale = parent_ ? world.scale / parent_->World().scale : world.scale;
  Place(world.position, world.rotation);
  NoteMoved();
  VisitTree([](SceneObject& object) { object.NoteRegrouped(); });
  RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

ObjectHandle SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<ObjectHandle> SceneObject::Children() const {
  std::vector<ObjectHandle> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

ObjectHandle SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return {};
}

ObjectHandle SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (const ObjectHandle found = child->FindDescendant(name)) return found;
  }
  return {};
}

int SceneObject::SiblingIndex() const {
  if (authoredIndex_ >= 0) return authoredIndex_;
  Siblings& siblings = GetSiblings();
  return static_cast<int>(PlaceOf(siblings, this) - siblings.begin());
}

void SceneObject::SetLocal(const Transform& local) {
  local_ = local;
  NoteMoved();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->World().Undo(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // World rotation is parent times local, and the conjugate undoes a unit rotation, so this solves
  // for local.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::Place(Vec3 position, Quat rotation) {
  if (parent_) {
    position = parent_->World().Undo(position);
    rotation = glm::conjugate(parent_->Rotation()) * rotation;
  }
  SetLocal({position, rotation, local_.scale});
}

// Components are reached by index, since an added one may reallocate the vector, and the loop
// stops once a script switches the object off.
void SceneObject::TellScripts(const std::function<void(Script&)>& message) {
  // A script may add components as it listens; they hear the next message.
  for (size_t i = 0, count = components_.size(); i < count && active_; ++i) {
    if (auto* script = dynamic_cast<Script*>(components_[i].get()))
      script->Guarded([&] { message(*script); });
  }
}

void SceneObject::TellContactStay(const Contact& contact) {
  if (!hearsContactStay_) return;
  TellScripts([&](Script& script) { script.OnContactStay(contact); });
  // The flag stays up while a script still listens after the message. Once none does, later calls
  // return at the top until Adopt raises it for a new component.
  hearsContactStay_ = std::ranges::any_of(components_, [](const auto& component) {
    const Script* script = As<Script>(*component);
    return script && script->hearsContactStay_;
  });
}

void SceneObject::TellTriggerStay(Collider& other) {
  if (!hearsTriggerStay_) return;
  TellScripts([&](Script& script) { script.OnTriggerStay(other); });
  hearsTriggerStay_ = std::ranges::any_of(components_, [](const auto& component) {
    const Script* script = As<Script>(*component);
    return script && script->hearsTriggerStay_;
  });
}

void SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = Adopt(std::move(component));
  if (!active_) return;
  // Taken before activation, so that CreateSince can tell the scripts this adds from those already
  // waiting.
  const size_t waiting = scene_->scripts_.UncreatedCount();
  ActivateComponent(added);
  scene_->scripts_.CreateSince(waiting);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  hearsContactStay_ = hearsTriggerStay_ = true;
  component->object_ = this;
  component->creationOrder_ = scene_->NextCreationOrder();
  return *components_.emplace_back(std::move(component));
}

void SceneObject::EraseComponent(Component& component) {
  if (active_) DeactivateComponent(component);
  components_.erase(PlaceOf(components_, &component));
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(Scene& scene) const {
  // The copy starts inactive and is no template even if the original is; the switch is copied, so
  // a switched-off child stays off.
  auto copy = std::make_unique<SceneObject>(scene, name_);
  copy->tag_ = tag_;
  copy->layer_ = layer_;
  copy->switchedOn_ = switchedOn_;
  copy->local_ = local_;
  for (const auto& original : components_) {
    Component& component = copy->Adopt(original->copy_(*original));
    component.type_ = original->type_;
    component.copy_ = original->copy_;
  }
  // Children are attached directly, not through Insert, so nothing activates until the caller
  // inserts the whole copy.
  for (const auto& child : children_)
    copy->children_.emplace_back(child->CopyTree(scene))->parent_ = copy.get();
  return copy;
}

SceneObject::Siblings& SceneObject::GetSiblings() const {
  // Only a root is asked for the flag: a template's descendants lie in their parent's list and
  // need not carry it themselves.
  if (parent_) return parent_->children_;
  return isTemplate_ ? scene_->templates_ : scene_->roots_;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  Siblings& siblings = GetSiblings();
  const auto place = PlaceOf(siblings, this);
  // parent_ still names the old parent afterwards, so a caller that keeps the object must set it
  // before using GetSiblings again. A caller that drops the result destroys the object.
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Scripts are created only once the whole tree has changed, so that they find it in one piece.
void SceneObject::RefreshActive() {
  const size_t waiting = scene_->scripts_.UncreatedCount();
  SetTreeActive(switchedOn_ && !isTemplate_ && (!parent_ || parent_->active_));
  scene_->scripts_.CreateSince(waiting);
}

void SceneObject::SetTreeActive(bool active) {
  if (active == active_) return;
  active_ = active;
  active ? scene_->index_.Add(*this) : scene_->index_.Remove(*this);
  for (const auto& component : components_) {
    active ? ActivateComponent(*component) : DeactivateComponent(*component);
  }
  for (const auto& child : children_) child->SetTreeActive(active && child->switchedOn_);
}

void SceneObject::ActivateComponent(Component& component) {
  scene_->index_.Add(component);
  component.OnObjectActivated();
  component.SetLive(component.enabled_);
}

void SceneObject::DeactivateComponent(Component& component) {
  // Undoes ActivateComponent in reverse order, so that the index lets go of the component last.
  component.SetLive(false);
  component.OnObjectDeactivated();
  scene_->index_.Remove(component);
}

void SceneObject::RefreshWorld() const {
  world_ = parent_ ? parent_->World() * local_ : local_;
  worldIsStale_ = false;
}

void SceneObject::NoteMoved() {
  // Set before the calls below, so that a component asking for World() gets the new place.
  worldIsStale_ = true;
  for (const auto& component : components_) {
    if (component->live_) component->OnMoved();
  }
  // Goes down even to children already stale, since their live components must hear of every move.
  for (const auto& child : children_) child->NoteMoved();
}

void SceneObject::NoteRegrouped() {
  for (const auto& component : components_) {
    if (component->live_) component->OnRegrouped();
  }
}

}  // namespace valley
