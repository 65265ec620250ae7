#include "engine/physics/body_motion.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <numbers>
#include <ranges>

namespace valley {
namespace {

// A touch lasts until the gap is this wide.
constexpr float kPartingGap = 0.02f;
constexpr float kFriction = 0.8f;
// Turning is not swept, so a tumbling body moves in slices in which no corner swings through a table top.
constexpr float kLongestSwing = 0.008f;
constexpr int kMostSlices = 8;
constexpr float kSmallestSize = 0.05f;
// A body heeds this many of its loose neighbours at most, all its parts together. In a heap a thing touches
// a few; where many more lie in one place, it is still held up, and the heap costs what its things do.
constexpr size_t kMostLooseNeighbours = 12;
// Around each of its parts, a body looks through this many loose things at most. Where all of them were made
// in one place with it, they are a pile that no heap could hold, and it goes through them as they go through
// it: the pile falls as one thing.
constexpr size_t kMostMadeWithIt = 48;
// And it meets this many fixed things at most around each part, so that a body that lies on many more, as
// on a load's heap of things without bodies, costs what it would on a few.
constexpr size_t kMostFixedNeighbours = 48;
// Two loose things that are this far in each other along every axis, as a share of the smaller, were made so.
// They slide apart, this fast at most, until they can meet as things do; so a pile made in one place becomes
// a heap and throws nothing.
constexpr float kMadeInside = 0.9f;
// Once parting, they part until they are no further in each other than this, so that what is left for the
// contacts to answer is shallow.
constexpr float kPartedInside = 0.6f;
constexpr float kPartingSpeed = 0.6f;
// Where things made in one place crowd each other against a wall, some could part for ever; after this long
// they lie as they are.
constexpr float kLongestParting = 1;
// One that parts over something fixed slides on it, moved by nothing else, and looks around again only every
// few steps: it goes slowly, and those it parts from go the other way.
constexpr int kSlidStepsBetweenLooks = 4;

// What moves less than this in a step goes unswept over the ground: its touches take it in the next, and
// nothing goes through the ground.
constexpr float kStepOnGround = 0.02f;

// A body on the ground is braked harder and harder, so that even a ball on a hill comes to rest.
constexpr float kSupportingNormalY = 0.5f;
// A loose neighbour that goes away matters to one at rest only where it held it up at all.
constexpr float kHoldingNormalY = 0.2f;
constexpr float kSecondsToRest = 3;
constexpr float kFullBraking = 20;  // per second
constexpr float kStillSpeed = 0.04f;
constexpr float kStillSecondsToSleep = 0.25f;
// One that jostles among others, held by them, sleeps once it has kept this close to one place for as long.
constexpr float kKeptNear = 0.02f;
constexpr float kKeptSecondsToSleep = 0.75f;

const uint32_t kAllLayers = LayerMask::All().Bits();

// Each of two loose bodies is immovable to the other, so neither could push the other out of it, and where
// they lie in the same place no side is nearer the way out.
bool MadeOneInTheOther(const ColliderSet& colliders, const ColliderProxy& own, const ColliderProxy& other,
                       float share) {
  if (!other.IsLoose()) return false;
  const Bounds &a = colliders.BoundsAsRoundBegan(own), &b = colliders.BoundsAsRoundBegan(other);
  const Vec3 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return glm::all(glm::greaterThanEqual(common, glm::min(a.Size(), b.Size()) * share));
}

// A touch on a fixed thing that is still there and holds the body up.
bool IsHeldByFixed(const Handle<Collider>& other, const Gap& narrowest) {
  const Collider* fixed = other.Get();
  return fixed && !ColliderProxy::Of(*fixed).IsLoose() && narrowest.normal.y > kSupportingNormalY;
}

// Level, away from the other's middle; where the middles are one, the way is set by the two's order of
// making, which a game keeps from one run to the next, and the later goes one way and the earlier the other.
Vec3 WayApart(const ColliderSet& colliders, const ColliderProxy& own, const ColliderProxy& other) {
  const Vec2 apart =
      Flat(colliders.BoundsAsRoundBegan(own).Center() - colliders.BoundsAsRoundBegan(other).Center());
  if (glm::length(apart) > kTouchingGap) return glm::normalize(Vec3(apart.x, 0, apart.y));
  const uint64_t ownOrder = own.collider.CreationOrder(), otherOrder = other.collider.CreationOrder();
  uint64_t mixed = std::min(ownOrder, otherOrder) * 0x9E3779B97F4A7C15u ^ std::max(ownOrder, otherOrder);
  mixed = (mixed ^ mixed >> 31) * 0xBF58476D1CE4E5B9u;
  mixed ^= mixed >> 29;
  const float angle =
      static_cast<float>(mixed >> 40) / static_cast<float>(1u << 24) * 2 * std::numbers::pi_v<float>;
  return Vec3(std::cos(angle), 0, std::sin(angle)) * (ownOrder > otherOrder ? 1.f : -1.f);
}

}  // namespace

void BodyMotion::SetVelocity(Vec3 velocity) {
  mass_.velocity = velocity;
  Wake();
}

void BodyMotion::Wake() {
  asleep_ = false;
  stillSeconds_ = supportedSeconds_ = keptSeconds_ = 0;
}

void BodyMotion::NoteMoved() {
  if (placing_) return;
  displaced_ = true;
  Wake();
}

void BodyMotion::ForgetTouches() {
  touches_.clear();
  mass_.spin = Vec3(0);
  NoteMoved();
}

void BodyMotion::Step(float seconds) {
  if (body_.kinematic_) return;
  PhysicsWorld& world = PhysicsWorld::Of(body_);
  world.colliders.Refresh();
  if (IsRestDisturbed(world.colliders)) NoteMoved();
  if (asleep_) {
    heldInRound_ = world.contacts.Round();
    return;
  }
  Move(world, seconds);
  reachedBounds_ = Bounds{};
  for (const ColliderProxy* part : parts_) {
    const Bounds reached = Grown(part->bounds, kPartingGap);
    reachedBounds_.Add(reached.min);
    reachedBounds_.Add(reached.max);
  }
  for (const Touch& touch : touches_)
    world.contacts.Add(*touch.own, *touch.other, touch.narrowest, asleep_ ? &body_ : nullptr);
}

// True when something that the body touches has gone or has been moved. A loose neighbour counts once it has
// gone from about the body, and only where it held it up at all: one that only shifts about does not, or two
// of them would keep each other awake, nor one beside it that parts from it.
bool BodyMotion::IsRestDisturbed(const ColliderSet& colliders) const {
  if (inPile_ && IsPileThinned(colliders)) return true;
  if ((colliders.ChangedLayers() & touchedLayers_) == 0 || !colliders.HasChangedNear(reachedBounds_))
    return false;
  return std::ranges::any_of(touches_, [&](const Touch& touch) {
    if (!touch.own || !touch.other || !touch.own->IsLive() || !touch.other->IsLive()) return true;
    const ColliderProxy &own = ColliderProxy::Of(*touch.own), &other = ColliderProxy::Of(*touch.other);
    if (asleep_ && colliders.HasChanged(own)) return true;
    if (!colliders.HasChanged(other)) return false;
    return !other.IsLoose() || (touch.narrowest.normal.y > kHoldingNormalY &&
                                !Intersect(Grown(own.bounds, kPartingGap), other.bounds));
  });
}

// Those that lie in a pile touch none of the others; when some of them are taken, the rest look again
// whether they are few enough to part into a heap.
bool BodyMotion::IsPileThinned(const ColliderSet& colliders) const {
  if (colliders.GoneLoose().empty()) return false;
  bool thinned = false;
  body_.Object().VisitTree([&](const SceneObject& part) {
    for (const Handle<Collider>& collider : part.GetAll<Collider>()) {
      const Bounds& bounds = ColliderProxy::Of(*collider).bounds;
      thinned = thinned || std::ranges::any_of(colliders.GoneLoose(),
                                               [&](const Bounds& gone) { return Intersect(bounds, gone); });
    }
  });
  return thinned;
}

void BodyMotion::Move(PhysicsWorld& world, float seconds) {
  Weigh();
  if (std::exchange(displaced_, false)) {
    for (Touch& touch : touches_) touch.manifold.clearManifold();
    if (FindTouches(world.colliders)) {
      // Made lying on something, as a load makes what was saved at rest, it lies as it was made.
      if (std::exchange(newborn_, false) && IsHeldUp() && parting_ == Vec3(0)) asleep_ = true;
      return;
    }
  }
  newborn_ = false;
  const bool wasParting = parting_ != Vec3(0);
  if (wasParting && IsOnFixed()) {
    mass_.velocity = mass_.spin = Vec3(0);
    Travel(world.colliders, seconds);
    if (++slidSteps_ == kSlidStepsBetweenLooks) {
      slidSteps_ = 0;
      FindTouches(world.colliders);
      LiftOut(world.colliders);
    }
  } else {
    slidSteps_ = 0;
    Accelerate(seconds);
    float left = seconds;
    for (int i = 0; i < kMostSlices && left > 0; ++i) {
      AnswerTouches(world.solver, seconds);
      const float swingSpeed = glm::length(mass_.spin) * reach_;
      const float slice = swingSpeed * left > kLongestSwing ? kLongestSwing / swingSpeed : left;
      const bool wentFreely = Travel(world.colliders, slice);
      if (FindTouches(world.colliders) || !wentFreely) break;
      left -= slice;
    }
  }
  Tire(seconds);
  // One that has parted from those it was made in, and lies on something, lies as it parted, or the heap
  // would jostle for seconds among neighbours it still reaches into.
  if (wasParting && parting_ == Vec3(0) && IsHeldUp()) {
    LiftOut(world.colliders);
    asleep_ = true;
    mass_.velocity = mass_.spin = Vec3(0);
  }
}

// The body weighs as an even box around its colliders.
void BodyMotion::Weigh() {
  SceneObject& object = body_.Object();
  parts_.clear();
  object.VisitTree([&](SceneObject& part) {
    part.VisitAll<Collider>([&](Collider& collider) {
      const ColliderProxy& proxy = ColliderProxy::Of(collider);
      if (collider.IsLive() && !collider.IsTrigger() && proxy.rigidBody.Get() == &body_ &&
          proxy.shape->Convex())
        parts_.push_back(&proxy);
    });
  });

  const btTransform origin = ToBullet(object.Position(), object.Rotation());
  Bounds box = parts_.empty() ? Bounds{Vec3(0), Vec3(0)} : Bounds{};
  for (const ColliderProxy* part : parts_) {
    btVector3 min, max;
    part->shape->Convex()->getAabb(origin.inverseTimes(part->shape->Pose()), min, max);
    box.Add(FromBullet(min));
    box.Add(FromBullet(max));
  }
  const Vec3 size = glm::max(box.Size(), kSmallestSize), squared = size * size;
  center_ = box.Center();
  reach_ = glm::length(size) / 2;
  mass_.pose = origin * ToBullet(center_, kNoRotation);
  mass_.amount = body_.mass_;
  mass_.inertia = (glm::dot(size, size) - squared) * (body_.mass_ / 12);
}

bool BodyMotion::FindTouches(const ColliderSet& colliders) {
  // The touches of the last search are kept beside the new ones, so that neither list is made anew.
  touchesBefore_.swap(touches_);
  touches_.clear();
  const std::vector<Touch>& before = touchesBefore_;
  bool anyNew = false;
  const auto meet = [&](const ColliderProxy& part, const ColliderProxy& other) {
    const auto old = std::ranges::find_if(before, [&](const Touch& touch) {
      return touch.own.Get() == &part.collider && touch.other.Get() == &other.collider;
    });
    const bool isNew = old == before.end();
    Touch touch =
        isNew ? Touch{part.collider, other.collider, {nullptr, nullptr, 0, kPartingGap, kPartingGap}} : *old;
    const btTransform& otherPose = other.shape->Pose();
    touch.narrowest.width = kInfinity;
    touch.manifold.refreshContactPoints(mass_.pose, otherPose);
    // A loose thing does not push another down: the one above gets out of the way, or a heap would push its
    // lowest through the ground.
    VisitGaps(Probe::Of(*part.shape), *other.shape, kPartingGap, [&](Gap gap) {
      if (other.IsLoose() && gap.normal.y < 0) {
        gap.normal.y = 0;
        if (glm::length(gap.normal) < kSupportingNormalY) return;
        gap.normal = glm::normalize(gap.normal);
      }
      AddPoint(touch, gap, otherPose);
    });
    if (touch.narrowest.width > (isNew ? kTouchingGap : kPartingGap)) return;
    // Each unmoved by the others as it moves, a cluster of loose things in the air would hold each other up:
    // what holds one up is at rest, or has just been made and not yet moved. The lowest of things made in
    // the air has nothing under it, and as it falls those above it wake.
    if (other.IsLoose() && touch.narrowest.normal.y > kSupportingNormalY && !Of(*other.rigidBody).HoldsUp())
      return;
    touches_.push_back(touch);
    anyNew |= isNew;
  };

  Vec3 apart(0);
  size_t inside = 0;
  const float share = parting_ == Vec3(0) ? kMadeInside : kPartedInside;
  looseNeighbours_.clear();
  for (const ColliderProxy* part : parts_) {
    size_t fixed = 0;
    colliders.VisitSolidsFor(*part, Grown(part->bounds, kPartingGap), kAllLayers, kMostMadeWithIt,
                             [&](const ColliderProxy& other) {
                               if (!other.IsLoose()) {
                                 if (fixed++ < kMostFixedNeighbours) meet(*part, other);
                               } else if (MadeOneInTheOther(colliders, *part, other, share)) {
                                 apart += WayApart(colliders, *part, other);
                                 ++inside;
                               } else {
                                 looseNeighbours_.emplace_back(part, &other);
                               }
                             });
  }
  // In a pile bigger than it looks through, it stays where it is.
  inPile_ = !parts_.empty() && inside >= kMostMadeWithIt * parts_.size();
  if (inPile_) apart = Vec3(0);
  if (inside == 0) partedSeconds_ = 0;
  if (partedSeconds_ >= kLongestParting) apart = Vec3(0);
  if (inside > 0) looseNeighbours_.clear();
  for (const auto& [part, other] : looseNeighbours_ | std::views::take(kMostLooseNeighbours))
    meet(*part, *other);
  // It parts level, and not into what it touches, or it would climb whoever stands by.
  for (const Touch& touch : touches_)
    apart -= touch.narrowest.normal * std::min(glm::dot(apart, touch.narrowest.normal), 0.f);
  parting_ = glm::length(apart) > kTouchingGap ? glm::normalize(apart) * kPartingSpeed : Vec3(0);
  touchedLayers_ = 0;
  for (const Touch& touch : touches_) {
    touchedLayers_ |= LayerMask{ColliderProxy::Of(*touch.own).layer}.Bits() |
                      LayerMask{ColliderProxy::Of(*touch.other).layer}.Bits();
  }
  return anyNew;
}

// Each step finds one point; the manifold remembers enough of them for a body to lie flat.
void BodyMotion::AddPoint(Touch& touch, const Gap& gap, const btTransform& otherPose) const {
  if (gap.width < touch.narrowest.width) touch.narrowest = gap;
  const btVector3 onOther = ToBullet(gap.point), onOwn = ToBullet(gap.point + gap.normal * gap.width);
  btManifoldPoint point(mass_.pose.invXform(onOwn), otherPose.invXform(onOther), ToBullet(gap.normal),
                        gap.width);
  point.m_positionWorldOnA = onOwn;
  point.m_positionWorldOnB = onOther;
  point.m_combinedFriction = kFriction;
  if (const int known = touch.manifold.getCacheEntry(point); known >= 0) {
    touch.manifold.replaceContactPoint(point, known);
  } else {
    touch.manifold.addManifoldPoint(point);
  }
}

void BodyMotion::Accelerate(float seconds) {
  const float tiredness = supportedSeconds_ / kSecondsToRest;
  const float kept = std::exp(-kFullBraking * tiredness * tiredness * seconds);
  mass_.velocity *= kept;
  mass_.spin *= kept;
  // In the air, a spin that the slices cannot keep up with would slow the fall.
  if (touches_.empty())
    mass_.spin = MoveTowards(Vec3(0), mass_.spin, kMostSlices * kLongestSwing / (reach_ * seconds));
  if (body_.usesGravity_) mass_.velocity.y -= kGravity * seconds;
  if (mass_.pose.getOrigin().y() < kAbyssY) mass_.velocity = Vec3(0);
}

void BodyMotion::AnswerTouches(ContactSolver& solver, float seconds) {
  if (touches_.empty()) return;
  std::vector<btPersistentManifold*> manifolds;
  for (Touch& touch : touches_) manifolds.push_back(&touch.manifold);
  solver.Solve(mass_, manifolds, seconds);
}

bool BodyMotion::Travel(ColliderSet& colliders, float seconds) {
  // Parting moves the body but gives it no speed, so that nothing leaves a heap faster than it parts.
  const Vec3 velocity = mass_.velocity + parting_, move = velocity * seconds;
  float reached = 1;
  if (glm::length(move) > kTouchingGap) {
    for (const ColliderProxy* part : parts_) {
      colliders.VisitSolidsFor(
          *part, Swept(part->bounds, move), kAllLayers,
          body_.continuous_ ? kMostLooseNeighbours : ColliderSet::kNoLoose, [&](const ColliderProxy& other) {
            if (other.bodyObject && !body_.continuous_) return;
            if (other.shape->IsGround() && glm::length(move) < kStepOnGround) return;
            reached = std::min(reached, Sweep(Probe::Of(*part->shape), move, *other.shape));
          });
    }
  }
  const btTransform from = mass_.pose;
  btTransformUtil::integrateTransform(from, ToBullet(velocity), ToBullet(mass_.spin), seconds * reached,
                                      mass_.pose);

  btVector3& center = mass_.pose.getOrigin();
  if (const std::optional<float> ground = colliders.GroundAbove(FromBullet(center));
      ground && !parts_.empty()) {
    center.setY(*ground + kSmallestSize / 2);
    mass_.velocity = Vec3(0);
  }
  PlaceObject(colliders);
  return reached == 1;
}

void BodyMotion::PlaceObject(ColliderSet& colliders) {
  placing_ = true;
  body_.Object().Place(FromBullet(mass_.pose * ToBullet(-center_)),
                       glm::normalize(FromBullet(mass_.pose.getRotation())));
  placing_ = false;
  colliders.Refresh();
}

// Out of the fixed things that hold it up, by as much as it is in them.
void BodyMotion::LiftOut(ColliderSet& colliders) {
  float sunk = 0;
  for (const Touch& touch : touches_) {
    if (IsHeldByFixed(touch.other, touch.narrowest))
      sunk = std::max(sunk, -touch.narrowest.width / touch.narrowest.normal.y);
  }
  if (sunk == 0) return;
  mass_.pose.getOrigin() += btVector3(0, sunk, 0);
  PlaceObject(colliders);
}

bool BodyMotion::IsOnFixed() const {
  return std::ranges::any_of(touches_,
                             [](const Touch& touch) { return IsHeldByFixed(touch.other, touch.narrowest); });
}

bool BodyMotion::IsHeldUp() const {
  return std::ranges::any_of(
      touches_, [](const Touch& touch) { return touch.narrowest.normal.y > kSupportingNormalY; });
}

void BodyMotion::Tire(float seconds) {
  const bool supported = IsHeldUp();
  const bool still = !touches_.empty() && parting_ == Vec3(0) &&
                     glm::length(mass_.velocity) + glm::length(mass_.spin) * reach_ < kStillSpeed;
  supportedSeconds_ = std::max(supportedSeconds_ + (supported ? seconds : -seconds), 0.f);
  stillSeconds_ = still ? stillSeconds_ + seconds : 0;
  const Vec3 at = FromBullet(mass_.pose.getOrigin());
  const bool kept = !touches_.empty() && parting_ == Vec3(0) && Distance(at, keptAt_) < kKeptNear;
  keptSeconds_ = kept ? keptSeconds_ + seconds : 0;
  if (!kept) keptAt_ = at;
  if (parting_ != Vec3(0)) partedSeconds_ += seconds;
  asleep_ =
      parting_ == Vec3(0) && (stillSeconds_ >= kStillSecondsToSleep || keptSeconds_ >= kKeptSecondsToSleep ||
                              supportedSeconds_ >= kSecondsToRest);
  if (asleep_) mass_.velocity = mass_.spin = Vec3(0);
}

}  // namespace valley
