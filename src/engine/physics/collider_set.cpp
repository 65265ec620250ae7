#include "engine/physics/collider_set.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/physics/walking_body.h"

namespace valley {
namespace {

// A collider that has moved gets this much room in its tree, so that most moves leave the tree alone.
constexpr float kRoomToMove = 0.5f;
constexpr int kInsertionsToRebuild = 500;

uint32_t BitOf(Layer layer) { return LayerMask{layer}.Bits(); }

// What has changed is noted by the squares of the map that its bounds cover, unless they cover many.
constexpr float kPlaceSide = 2;
constexpr int64_t kMostPlaces = 64;

// False when the bounds cover too many squares to visit.
template <class Visitor>
bool VisitPlaces(const Bounds& bounds, Visitor&& visit) {
  const Vec2 from = glm::floor(Flat(bounds.min) / kPlaceSide), to = glm::floor(Flat(bounds.max) / kPlaceSide);
  if (!std::isfinite(from.x + from.y + to.x + to.y)) return false;
  const auto x0 = int64_t(from.x), z0 = int64_t(from.y), x1 = int64_t(to.x), z1 = int64_t(to.y);
  if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMostPlaces) return false;
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t z = z0; z <= z1; ++z) {
      if (visit(uint64_t(uint32_t(int32_t(x))) << 32 | uint32_t(int32_t(z)))) return true;
    }
  }
  return true;
}

template <class Body>
Handle<Body> LiveBodyOf(const SceneObject& object) {
  const Handle<Body> body = object.Get<Body>();
  return body && body->IsEnabled() ? body : nullptr;
}

// Searches trees for the nearest hit, nearer branches first.
class RaySearch {
 public:
  RaySearch(const Ray& ray, float maxDistance) : ray_(ray), reach_(maxDistance) {
    // Finite even along an axis, so that no product below is undefined.
    constexpr float kHuge = 1e20f;
    inverse_ = glm::clamp(1.f / ray.direction, -kHuge, kHuge);
  }

  void Search(const btDbvt& tree) {
    if (tree.m_root && Entry(*tree.m_root) < kInfinity) Search(*tree.m_root);
  }
  const std::optional<RayHit>& Nearest() const { return nearest_; }

 private:
  float Entry(const btDbvtNode& node) const {
    const Vec3 a = (FromBullet(node.volume.Mins()) - ray_.origin) * inverse_;
    const Vec3 b = (FromBullet(node.volume.Maxs()) - ray_.origin) * inverse_;
    const Vec3 in = glm::min(a, b), out = glm::max(a, b);
    const float entry = std::max(std::max(in.x, in.y), std::max(in.z, 0.f));
    return entry <= std::min(std::min(out.x, out.y), std::min(out.z, reach_)) ? entry : kInfinity;
  }

  void Search(const btDbvtNode& node) {
    if (node.isleaf()) return Try(*static_cast<const ColliderProxy*>(node.data));
    const float entries[] = {Entry(*node.childs[0]), Entry(*node.childs[1])};
    const int nearer = entries[1] < entries[0];
    for (const int child : {nearer, 1 - nearer}) {
      if (entries[child] < kInfinity && entries[child] <= reach_) Search(*node.childs[child]);
    }
  }

  void Try(const ColliderProxy& proxy) {
    const std::optional<SurfaceHit> hit = proxy.shape->Raycast(ray_, reach_);
    if (!hit) return;
    reach_ = hit->distance;
    nearest_ = {proxy.collider, ray_.origin + ray_.direction * reach_, hit->normal, reach_};
  }

  Ray ray_;
  Vec3 inverse_;
  float reach_;
  std::optional<RayHit> nearest_;
};

}  // namespace

ObjectHandle FindBodyObject(SceneObject& object) {
  if (LiveBodyOf<RigidBody>(object) || LiveBodyOf<WalkingBody>(object)) return object;
  return object.Parent() ? FindBodyObject(*object.Parent()) : nullptr;
}

void RegroupCollidersOf(SceneObject& object) {
  object.VisitTree([](SceneObject& part) {
    for (const Handle<Collider>& collider : part.GetAll<Collider>()) {
      ColliderProxy& proxy = ColliderProxy::Of(*collider);
      if (proxy.set) proxy.set->NoteRegrouped(proxy);
    }
  });
}

// A part that has moved out of its room goes back near its old place in the tree, a few branches up, not
// from the top: many parts in one place, loose or carried along by a figure, would go down one branch, each
// to its end, and make it longer.
ColliderSet::ColliderSet() {
  constexpr int kBranchesUp = 2;
  for (btDbvt& tree : looseTrees_) tree.m_lkhd = kBranchesUp;
  for (btDbvt& tree : solidTrees_) tree.m_lkhd = kBranchesUp;
}

void ColliderSet::Add(ColliderProxy& proxy) {
  proxy.set = this;
  proxy.queued = false;
  NoteRegrouped(proxy);
}

void ColliderSet::Remove(ColliderProxy& proxy) {
  Unlink(proxy);
  proxy.set = nullptr;
}

void ColliderSet::NoteMoved(ColliderProxy& proxy) {
  if (!std::exchange(proxy.queued, true)) queue_.emplace_back(proxy.collider);
}

void ColliderSet::NoteRegrouped(ColliderProxy& proxy) {
  proxy.regrouped = true;
  NoteMoved(proxy);
}

// Trees grown leaf by leaf are lopsided, and many leaves in one place grow into one long branch that each new
// leaf walks down to its end. So a batch of new leaves, as a load makes, is built afresh as it doubles.
void ColliderSet::Refresh() {
  int inserted = 0;
  for (const Handle<Collider>& collider : queue_) {
    if (collider && ColliderProxy::Of(*collider).set == this) Update(ColliderProxy::Of(*collider));
    if (insertions_ >= kInsertionsToRebuild && (insertions_ >= inserted || walked_ >= RebuildCost())) {
      inserted += insertions_;
      RebuildGrown();
    }
  }
  queue_.clear();
  if (insertions_ >= kInsertionsToRebuild) RebuildGrown();
  insertions_ = 0;
  walked_ = 0;
  grown_.clear();
}

void ColliderSet::RebuildGrown() {
  constexpr int kLeavesPairedBottomUp = 8;
  for (btDbvt* tree : grown_) tree->optimizeTopDown(kLeavesPairedBottomUp);
  insertions_ = 0;
  walked_ = 0;
  grown_.clear();
}

// New leaves in one place each go down one branch to its end and make it longer, so that what their way down
// costs grows with their number; once it has cost as much as building the trees afresh, they are.
double ColliderSet::RebuildCost() const {
  double cost = 0;
  for (const btDbvt* tree : grown_) cost += tree->m_leaves * std::log2(std::max(tree->m_leaves, 2));
  return cost;
}

void ColliderSet::Update(ColliderProxy& proxy) {
  proxy.queued = false;
  if (std::exchange(proxy.regrouped, false)) Regroup(proxy);
  if (!HasChanged(proxy)) proxy.boundsBefore = proxy.bounds;
  const Bounds before = proxy.bounds;
  proxy.bounds = proxy.CurrentShape().WorldBounds();
  proxy.changedInRound = round_;
  if (!proxy.collider.IsTrigger()) {
    changedLayers_ |= BitOf(proxy.layer);
    NoteChangedPlace(before);
    NoteChangedPlace(proxy.bounds);
  }
  if (proxy.bounds.IsEmpty()) return;

  const Bounds padded = Grown(proxy.bounds, kEdgeRounding);
  btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(padded.min), ToBullet(padded.max));
  if (proxy.leaf) {
    proxy.tree->update(proxy.leaf, volume, kRoomToMove);
  } else {
    proxy.leaf = proxy.tree->insert(volume, &proxy);
    ++insertions_;
    for (const btDbvtNode* node = proxy.leaf; node->parent; node = node->parent) ++walked_;
    if (std::ranges::find(grown_, proxy.tree) == grown_.end()) grown_.push_back(proxy.tree);
  }
}

void ColliderSet::Regroup(ColliderProxy& proxy) {
  Unlink(proxy);
  const Collider& collider = proxy.collider;
  proxy.layer = collider.Object().GetLayer();
  proxy.bodyObject = FindBodyObject(collider.Object());
  proxy.rigidBody = proxy.bodyObject ? LiveBodyOf<RigidBody>(*proxy.bodyObject) : nullptr;
  proxy.loose = proxy.rigidBody && !proxy.rigidBody->IsKinematic();
  auto& trees = collider.IsTrigger() ? triggerTrees_ : proxy.loose ? looseTrees_ : solidTrees_;
  proxy.tree = &trees[static_cast<int>(proxy.layer)];
  usedLayers_ |= BitOf(proxy.layer);
  if (!collider.IsTrigger()) return;
  const auto orderOf = [](const ColliderProxy* trigger) { return trigger->collider.CreationOrder(); };
  triggers_.insert(std::ranges::upper_bound(triggers_, collider.CreationOrder(), {}, orderOf), &proxy);
}

void ColliderSet::Unlink(ColliderProxy& proxy) {
  if (!proxy.tree) return;
  if (proxy.tree == &triggerTrees_[static_cast<int>(proxy.layer)]) {
    std::erase(triggers_, &proxy);
  } else {
    if (proxy.tree == &looseTrees_[static_cast<int>(proxy.layer)] && !proxy.bounds.IsEmpty())
      goneLoose_.push_back(proxy.bounds);
    changedLayers_ |= BitOf(proxy.layer);
    NoteChangedPlace(proxy.bounds);
  }
  if (proxy.leaf) proxy.tree->remove(proxy.leaf);
  proxy.tree = nullptr;
  proxy.leaf = nullptr;
}

void ColliderSet::IgnoreLayers(Layer a, Layer b, bool ignore) {
  if (((ignoredLayers_[static_cast<int>(a)] & BitOf(b)) != 0) == ignore) return;
  ignoredLayers_[static_cast<int>(a)] ^= BitOf(b);
  if (a != b) ignoredLayers_[static_cast<int>(b)] ^= BitOf(a);
  for (ColliderProxy* trigger : triggers_) NoteMoved(*trigger);
}

void ColliderSet::BeginRound() {
  ++round_;
  changedLayers_ = 0;
  changedPlaces_.clear();
  changedEverywhere_ = false;
  goneLoose_.clear();
}

void ColliderSet::NoteChangedPlace(const Bounds& bounds) {
  if (bounds.IsEmpty() || changedEverywhere_) return;
  changedEverywhere_ = !VisitPlaces(bounds, [&](uint64_t place) {
    changedPlaces_.insert(place);
    return false;
  });
}

bool ColliderSet::HasChangedNear(const Bounds& region) const {
  if (changedEverywhere_) return true;
  if (changedPlaces_.empty()) return false;
  bool changed = false;
  const bool visited =
      VisitPlaces(region, [&](uint64_t place) { return changed = changedPlaces_.contains(place); });
  return changed || !visited;
}

bool ColliderSet::CanMeet(const ColliderProxy& a, const ColliderProxy& b) {
  if (&a == &b || (a.bodyObject && a.bodyObject == b.bodyObject)) return false;
  return std::ranges::none_of(a.ignored, [&](const auto& ignored) { return ignored.Get() == &b.collider; });
}

std::optional<RayHit> ColliderSet::Raycast(const Ray& ray, const RayFilter& filter) const {
  const Vec3 direction = Normalized(ray.direction);
  if (direction == Vec3(0) || !std::isfinite(glm::dot(ray.origin, direction))) return std::nullopt;
  RaySearch search({ray.origin, direction}, filter.maxDistance);
  for (uint32_t layers = filter.layers.Bits() & usedLayers_; layers != 0; layers &= layers - 1) {
    const int layer = std::countr_zero(layers);
    search.Search(solidTrees_[layer]);
    search.Search(looseTrees_[layer]);
    if (filter.hitTriggers && !(hiddenTriggers_ >> layer & 1)) search.Search(triggerTrees_[layer]);
  }
  return search.Nearest();
}

std::optional<float> ColliderSet::GroundAbove(Vec3 point) const {
  std::optional<float> height;
  VisitSolids({point, {point.x, kInfinity, point.z}}, usedLayers_, kNoLoose, [&](const ColliderProxy& solid) {
    if (!solid.shape->IsGround()) return;
    const Vec3 sky{point.x, solid.bounds.max.y + 1, point.z};
    if (const auto hit = solid.shape->Raycast({sky, -kUp}, sky.y - point.y)) height = sky.y - hit->distance;
  });
  if (!height) return std::nullopt;
  bool hasFloor = false;
  VisitSolids({{point.x, -kInfinity, point.z}, point}, usedLayers_, kNoLoose,
              [&](const ColliderProxy& solid) {
                hasFloor = hasFloor || (!solid.bodyObject && solid.shape->Raycast({point, -kUp}, kInfinity));
              });
  return hasFloor ? std::nullopt : height;
}

}  // namespace valley
