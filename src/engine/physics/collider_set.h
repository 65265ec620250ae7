#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace valley {

class ColliderSet;
class RigidBody;

// What the physics keeps about a collider. Its set brings it up to date in Refresh.
struct ColliderProxy {
  static ColliderProxy& Of(const Collider& collider) { return *collider.proxy_; }
  explicit ColliderProxy(Collider& collider) : collider(collider) {}

  // The shape, made if need be, where the object is now.
  const Shape& CurrentShape();
  // Part of a body that moves by itself, as of the last Refresh.
  bool IsLoose() const { return loose; }

  Collider& collider;
  std::unique_ptr<Shape> shape;
  std::vector<Handle<Collider>> ignored;

  ColliderSet* set = nullptr;  // while the collider is live
  btDbvt* tree = nullptr;
  btDbvtNode* leaf = nullptr;
  Bounds bounds;
  Bounds boundsBefore;  // as the round began, when it has changed in this one
  Layer layer = Layer::Default;
  ObjectHandle bodyObject;
  Handle<RigidBody> rigidBody;
  uint64_t changedInRound = 0;
  bool loose = false;
  bool queued = false;
  bool regrouped = false;
};

// The live colliders of a scene, found by place. Each layer has trees of its own, so that a search never
// meets what it ignores and the scenery's tree is not disturbed by those who walk; and the loose parts of
// bodies have theirs, which a search may pass by or cut short.
class ColliderSet {
 public:
  static constexpr size_t kNoLoose = 0;
  static constexpr size_t kEveryLoose = SIZE_MAX;

  ColliderSet();

  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  void NoteMoved(ColliderProxy& proxy);
  // Its layer, its body, its kind or what it ignores has changed.
  void NoteRegrouped(ColliderProxy& proxy);
  // Catches up with what was noted. The searches below see the colliders as of the last call.
  void Refresh();

  void IgnoreLayers(Layer a, Layer b, bool ignore);
  void HideTriggersFromRays(LayerMask layers) { hiddenTriggers_ |= layers.Bits(); }

  // Changes are counted in rounds, so that what was worked out in the last one need not be again.
  void BeginRound();
  bool HasChanged(const ColliderProxy& proxy) const { return proxy.changedInRound == round_; }
  uint32_t ChangedLayers() const { return changedLayers_; }
  // Whether a solid has changed or gone in this round that was, or is, somewhere around `region`: a coarse
  // look, so that what rests far from all that moves need not ask of each thing it touches.
  bool HasChangedNear(const Bounds& region) const;
  // Where the loose parts were that have gone in this round, or stopped being loose.
  const std::vector<Bounds>& GoneLoose() const { return goneLoose_; }
  // Bodies move one after another; so those that move as one are seen as one where each stood as it began.
  const Bounds& BoundsAsRoundBegan(const ColliderProxy& proxy) const {
    return HasChanged(proxy) && !proxy.boundsBefore.IsEmpty() ? proxy.boundsBefore : proxy.bounds;
  }
  // In creation order.
  const std::vector<ColliderProxy*>& Triggers() const { return triggers_; }

  // Visits the solids on `layers` whose bounds reach into `region`, and of the loose ones none, at most
  // `mostLoose` or kEveryLoose: what a body meets inside a heap is a few of its neighbours, however many
  // things lie there.
  template <class Visitor>
  void VisitSolids(const Bounds& region, uint32_t layers, size_t mostLoose, Visitor&& visit) const {
    VisitSolidsWhere(region, layers, mostLoose, [&](ColliderProxy& solid) {
      visit(solid);
      return true;
    });
  }
  // The same, leaving out those that `own` ignores and the other parts of its body.
  template <class Visitor>
  void VisitSolidsFor(const ColliderProxy& own, const Bounds& region, uint32_t layers, size_t mostLoose,
                      Visitor&& visit) const {
    VisitSolidsWhere(region, layers & ~ignoredLayers_[static_cast<int>(own.layer)], mostLoose,
                     [&](ColliderProxy& other) {
                       if (!CanMeet(own, other)) return false;
                       visit(other);
                       return true;
                     });
  }
  std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter) const;
  // For a point that has ended up beneath a height field with no floor under it, the ground's height there.
  std::optional<float> GroundAbove(Vec3 point) const;

 private:
  static constexpr int kLayers = 32;

  static bool CanMeet(const ColliderProxy& a, const ColliderProxy& b);
  // `visit` tells whether the solid counts against `mostLoose`, when it is loose.
  template <class Visitor>
  void VisitSolidsWhere(const Bounds& region, uint32_t layers, size_t mostLoose, Visitor&& visit) const {
    for (layers &= usedLayers_; layers != 0; layers &= layers - 1) {
      const int layer = std::countr_zero(layers);
      VisitNode(solidTrees_[layer].m_root, region, [&](ColliderProxy& solid) {
        visit(solid);
        return true;
      });
      if (mostLoose == 0) continue;
      VisitNode(looseTrees_[layer].m_root, region,
                [&](ColliderProxy& solid) { return !visit(solid) || --mostLoose > 0; });
    }
  }
  // False from `visit` ends the search.
  template <class Visitor>
  static bool VisitNode(const btDbvtNode* node, const Bounds& region, Visitor&& visit) {
    if (!node || !Intersect(region, {FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())}))
      return true;
    if (node->isinternal())
      return VisitNode(node->childs[0], region, visit) && VisitNode(node->childs[1], region, visit);
    auto& proxy = *static_cast<ColliderProxy*>(node->data);
    return !Intersect(region, proxy.bounds) || visit(proxy);
  }
  void Update(ColliderProxy& proxy);
  void NoteChangedPlace(const Bounds& bounds);
  void RebuildGrown();
  double RebuildCost() const;
  void Regroup(ColliderProxy& proxy);
  void Unlink(ColliderProxy& proxy);

  std::array<btDbvt, kLayers> solidTrees_;  // of what does not move by itself
  std::array<btDbvt, kLayers> looseTrees_;
  std::array<btDbvt, kLayers> triggerTrees_;
  std::array<uint32_t, kLayers> ignoredLayers_{};
  std::vector<ColliderProxy*> triggers_;
  std::vector<Bounds> goneLoose_;
  std::vector<Handle<Collider>> queue_;
  uint32_t usedLayers_ = 0;
  uint32_t hiddenTriggers_ = 0;
  uint32_t changedLayers_ = 0;
  std::unordered_set<uint64_t> changedPlaces_;  // squares of the map, in this round
  bool changedEverywhere_ = false;
  uint64_t round_ = 1;
  int insertions_ = 0;  // since the last rebuild, into the trees that have grown
  double walked_ = 0;   // by those insertions, from a tree's top down to their places
  std::vector<btDbvt*> grown_;
};

// The nearest object at or above `object` that has a live body.
ObjectHandle FindBodyObject(SceneObject& object);
// For a body that comes or goes: the colliders at and below `object` look for theirs again.
void RegroupCollidersOf(SceneObject& object);

}  // namespace valley
