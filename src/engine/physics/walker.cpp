#include "engine/physics/walker.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btMultiSphereShape.h>

#include <algorithm>

namespace valley {
namespace {

constexpr float kLongestWalkedMove = 1.5f;
// Short strides keep the torso's axis out of walls, and let round things be taken for flat.
constexpr float kStrideInRadii = 0.1f;
constexpr float kFastestFall = 50;
constexpr float kYieldSpeed = 3;      // out of someone who walks into the body
constexpr float kEasingSpeed = 2.5f;  // up or down a step
constexpr float kContactGap = 0.03f;
constexpr float kSoleRadius = 0.12f;  // cracks narrower than the sole are walked over
constexpr float kSlack = 0.001f;
// A surface whose normal has less than this to the side is a floor or a ceiling.
constexpr float kLeastSideways = 0.2f;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

// The shortest shift that gets out of every wall it has been told of.
class WayOut {
 public:
  Vec3 Shift() const { return shift_; }

  // A wall that the shift so far is still `depth` inside.
  void AddWall(Vec3 normal, float depth) {
    constexpr int kPasses = 32;
    walls_.push_back({normal, glm::dot(shift_, normal) + depth});
    for (int pass = 0; pass < kPasses; ++pass) {
      for (Wall& wall : walls_) {
        // A wall takes back its push where another has done the work.
        const float more = std::max(wall.needed - glm::dot(shift_, wall.normal), -wall.pushed);
        wall.pushed += more;
        shift_ += wall.normal * more;
      }
    }
  }

 private:
  struct Wall {
    Vec3 normal;
    float needed;
    float pushed = 0;
  };

  std::vector<Wall> walls_;
  Vec3 shift_{0};
};

}  // namespace

Walker::~Walker() = default;

void Walker::Settle() {
  if (placed_ == body_.Position() || !Prepare()) return;
  Retrace();
  PlaceObject();
}

void Walker::Step(float seconds) {
  if (!Prepare()) return;
  Retrace();
  Stride(Vec3(0), body_.yields ? kYieldSpeed * seconds : 0);
  if (!onGround_) Fall(seconds);
  lag_ -= std::clamp(lag_, -kEasingSpeed * seconds, kEasingSpeed * seconds);
  PlaceObject();
  ReportContacts();
}

bool Walker::Prepare() {
  const Handle<BoxCollider> box = body_.Get<BoxCollider>();
  if (!box || !box->IsLive()) return false;
  world_.colliders.Refresh();
  own_ = &ColliderProxy::Of(*box);
  const Transform& world = body_.Object().World();
  const Vec3 scale = glm::abs(world.scale), size = box->Size() * scale, center = box->Center() * scale;
  height_ = center.y + size.y / 2;
  radius_ = std::min({size.x, size.z, height_}) / 2;
  // A footprint longer than it is wide is the line between two rounded ends.
  const Vec3 reach = size.z >= size.x ? kForward * (size.z / 2 - radius_) : kRight * (size.x / 2 - radius_);
  turn_ = world.rotation;
  back_ = turn_ * (Level(center) - reach);
  front_ = turn_ * (Level(center) + reach);
  torsoBottom_ = std::min(body_.stepHeight, height_ - 2 * radius_);
  if (radius_ <= kSlack) return false;
  torso_ = MakeTorso(torsoBottom_);
  whole_ = MakeTorso(0);
  return true;
}

void Walker::Retrace() {
  const Vec3 asked = body_.Position();
  if (placed_ && Distance(asked, *placed_) <= kLongestWalkedMove) {
    const Vec3 move = asked - *placed_;
    Travel(Level(move));
    if (move.y > 0 || !onGround_) Travel(kUp * move.y);
    return;
  }
  feet_ = asked;
  onGround_ = false;
  if (const auto ground = world_.colliders.GroundAbove(feet_ + kUp * torsoBottom_)) feet_.y = *ground;
  Stride(Vec3(0), 0);
  lag_ = fallSpeed_ = 0;
}

void Walker::Fall(float seconds) {
  if (feet_.y < kAbyssY) return;
  fallSpeed_ = std::min(fallSpeed_ + kGravity * seconds, kFastestFall);
  Travel(-kUp * fallSpeed_ * seconds);
  if (const auto ground = world_.colliders.GroundAbove(feet_ + kUp * torsoBottom_)) feet_.y = *ground;
}

void Walker::Travel(Vec3 move) {
  const float strides = std::ceil(glm::length(move) / (radius_ * kStrideInRadii));
  for (int i = 0; i < strides; ++i) Stride(move / strides, 0);
}

// Scenery has the last word, so that nobody can push the body through a wall.
void Walker::Stride(Vec3 move, float yield) {
  const Vec3 from = feet_;
  LookAround(from + move);
  if (const std::optional<Vec3> free = Unblock(GiveWay(from + move, move, yield))) {
    feet_ = *free;
  } else if (move.y < 0) {
    fallSpeed_ = 0;  // wedged
  }
  Land(from);
}

// Loose things are not in the way, nor are those that have stuck somewhere.
void Walker::LookAround(Vec3 feet) {
  scenery_.clear();
  others_.clear();
  const float farthest = std::max(glm::length(back_), glm::length(front_));
  const Bounds region =
      Grown({feet, feet + kUp * height_}, std::max(farthest + 2 * radius_, body_.stepHeight));
  world_.colliders.VisitSolidsFor(*own_, region, LayerMask::All().Bits(), ColliderSet::kNoLoose,
                                  [&](const ColliderProxy& solid) {
                                    if (body_.sceneryLayers.Has(solid.layer)) {
                                      scenery_.push_back(&solid);
                                    } else if (!solid.rigidBody) {
                                      others_.push_back(&solid);
                                    }
                                  });
}

// The body's own move into someone is taken back in full; of any other overlap, only `yield`.
Vec3 Walker::GiveWay(Vec3 feet, Vec3 move, float yield) const {
  constexpr float kOnTop = 0.7f;
  for (const ColliderProxy* other : others_) {
    const std::optional<Gap> gap = GapTo(torso_, *other, feet, 0);
    if (!gap) continue;
    const bool onTop = std::abs(gap->normal.y) > kOnTop;
    Vec3 away = Normalized(Level(onTop ? feet - other->bounds.Center() : gap->normal));
    if (away == Vec3(0)) away = kForward;
    feet += away * std::min(onTop ? radius_ : -gap->width, std::max(-glm::dot(move, away), 0.f) + yield);
  }
  return feet;
}

// The nearest place clear of scenery; none when all that can be found is worse than where the feet are.
// Taking the deepest overlap first hides the seams of a flat wall, and keeping to all that were found so far
// brings the body to rest in a corner.
std::optional<Vec3> Walker::Unblock(Vec3 feet) const {
  constexpr int kMostWalls = 5;
  WayOut way;
  Push push = StrongestPush(feet);
  for (int walls = 0; walls < kMostWalls && push.length > kSlack / 2; ++walls) {
    way.AddWall(push.direction, push.length);
    push = StrongestPush(feet + way.Shift());
  }
  // Walls that nearly face each other have their way out far off.
  const float longestShift = radius_ / 4;
  const bool isLeap = glm::length(way.Shift()) > longestShift;
  if (isLeap && StrongestPush(feet_).length <= kSlack) return std::nullopt;
  if (push.length > kSlack && push.length >= StrongestPush(feet_).length) return std::nullopt;
  return MoveTowards(feet, feet + way.Shift(), longestShift);  // what is caught inside something eases out
}

Walker::Push Walker::StrongestPush(Vec3 feet) const {
  Push strongest;
  const auto consider = [&](Vec3 normal, float depth) {
    const float sideways = glm::length(Flat(normal));
    if (sideways < kLeastSideways && normal.y < 0) return;
    const Push push =
        sideways < kLeastSideways ? Push{kUp, depth} : Push{Level(normal) / sideways, depth / sideways};
    if (push.length > strongest.length) strongest = push;
  };
  for (const ColliderProxy* solid : scenery_) {
    if (const auto gap = GapTo(torso_, *solid, feet, 0)) consider(gap->normal, -gap->width);
  }
  // A slope that is too steep is a wall to the feet.
  if (const auto footing = FindFooting(feet); footing && !footing->holds)
    consider(footing->normal, (footing->height - feet.y) * footing->normal.y + kSlack);
  return strongest;
}

void Walker::Land(Vec3 from) {
  const std::optional<Footing> footing = FindFooting(feet_);
  const bool wasOnGround = onGround_;
  onGround_ = footing && footing->holds && (wasOnGround || footing->height >= feet_.y - kSlack);
  if (!onGround_) return;
  feet_.y = footing->height;
  fallSpeed_ = 0;
  if (!wasOnGround && feet_.y <= from.y) return;
  // Whatever is more sudden than a slope is a step, and is spread over the frames that follow.
  const float bySlope =
      glm::length(Flat(feet_ - from)) * std::tan(glm::radians(body_.steepestSlope)) + kSlack;
  const float rise = feet_.y - from.y;
  lag_ = std::clamp(lag_ - rise + std::clamp(rise, -bySlope, bySlope), -body_.stepHeight, body_.stepHeight);
}

std::optional<Walker::Footing> Walker::FindFooting(Vec3 feet) const {
  const float hips = torsoBottom_ + radius_;
  const auto canStepOn = [&](const std::optional<Footing>& footing) {
    return footing && footing->holds && footing->height <= feet.y + body_.stepHeight;
  };
  std::optional<Footing> footing = CastDown(feet, hips);
  if (!footing) {
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
      if (const auto beside = CastDown(feet + side * kSoleRadius, hips); canStepOn(beside)) return beside;
    }
  } else if (!footing->holds) {
    // From high up, since a ray that started inside the slope would find the ground beneath it.
    const Vec3 uphill = -Normalized(Level(footing->normal));
    footing->holds = canStepOn(CastDown(feet + uphill * radius_, 3 * hips));
  }
  return footing;
}

// Looks as far down as a step below the feet.
std::optional<Walker::Footing> Walker::CastDown(Vec3 feet, float fromHeight) const {
  const Ray ray{feet + kUp * fromHeight, -kUp};
  const float leastNormalY = std::cos(glm::radians(body_.steepestSlope));
  float reach = fromHeight + body_.stepHeight;
  std::optional<Footing> footing;
  for (const ColliderProxy* solid : scenery_) {
    if (const std::optional<SurfaceHit> hit = solid->shape->Raycast(ray, reach)) {
      reach = hit->distance;
      footing = {ray.origin.y - reach, hit->normal, hit->normal.y >= leastNormalY};
    }
  }
  return footing;
}

// A capsule, or the hull of one at each end of a long footprint.
Walker::Torso Walker::MakeTorso(float bottom) const {
  const float low = bottom + radius_, high = height_ - radius_;
  Torso torso{
      .bounds = Grown({glm::min(back_, front_) + kUp * low, glm::max(back_, front_) + kUp * high}, radius_)};
  if (back_ == front_) {
    torso.shape = std::make_unique<btCapsuleShape>(radius_, high - low);
    torso.center = torso.bounds.Center();
    return torso;
  }
  const Quat undo = glm::inverse(turn_);
  const Vec3 back = undo * back_, front = undo * front_;
  const btVector3 centres[] = {ToBullet(back + kUp * low), ToBullet(front + kUp * low),
                               ToBullet(back + kUp * high), ToBullet(front + kUp * high)};
  const btScalar radii[] = {radius_, radius_, radius_, radius_};
  torso.shape = std::make_unique<btMultiSphereShape>(centres, radii, 4);
  torso.turn = turn_;
  return torso;
}

std::optional<Gap> Walker::GapTo(const Torso& torso, const ColliderProxy& solid, Vec3 feet,
                                 float within) const {
  const Bounds bounds{feet + torso.bounds.min, feet + torso.bounds.max};
  if (!Intersect(Grown(bounds, within), solid.bounds)) return std::nullopt;
  return NarrowestGap({*torso.shape, ToBullet(feet + torso.center, torso.turn), bounds}, *solid.shape,
                      within);
}

void Walker::ReportContacts() {
  for (const auto* solids : {&scenery_, &others_}) {
    for (const ColliderProxy* solid : *solids) {
      if (const auto gap = GapTo(whole_, *solid, feet_, kContactGap))
        world_.contacts.Add(own_->collider, solid->collider, *gap);
    }
  }
}

void Walker::PlaceObject() {
  const Vec3 place = feet_ + kUp * lag_;
  if (place != body_.Position()) body_.Object().SetPosition(place);
  placed_ = body_.Position();
}

}  // namespace valley
