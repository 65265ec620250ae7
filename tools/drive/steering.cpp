#include "drive/steering.h"

#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/walking_body.h"
#include "engine/ui/desktop.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/player/camera_movement.h"
#include "game/player/player_controller.h"
#include "names/layers.h"
#include "scenes/assets.h"

namespace valley {
namespace {

constexpr float kArmsLength = 1.5f;

PlayerController& Player(const Driver& driver) { return driver.InGame<PlayerController>(); }

SceneObject& Eye(const Driver& driver) { return driver.GetScene().The<CameraMovement>().Object(); }

// Pitch and yaw, each from -180 to 180.
Vec2 Bearing(Vec3 direction) {
  const Vec3 euler = ToEuler(LookRotation(direction));
  return {AngleDelta(0, euler.x), AngleDelta(0, euler.y)};
}

// What a ray can hit of the object: the last of its live colliders, or of the first part that has any.
std::optional<Bounds> Hittable(SceneObject& object) {
  const auto live = [](const SceneObject& part) {
    std::vector<Handle<Collider>> colliders = part.GetAll<Collider>();
    std::erase_if(colliders, [](const auto& collider) { return !collider->IsLive(); });
    return colliders;
  };
  std::vector<Handle<Collider>> colliders = live(object);
  object.VisitTree([&](const SceneObject& part) {
    if (colliders.empty()) colliders = live(part);
  });
  if (colliders.empty()) return std::nullopt;
  return colliders.back()->WorldBounds();
}

// Of many things of one name that lie together, as a heap of loaves, any one in the way stands for the rest.
bool IsOrIsLike(const SceneObject& hit, const SceneObject& object) {
  return hit.IsWithin(object) || hit.Name() == object.Name();
}

bool Reaches(const Ray& ray, const SceneObject& object) {
  const auto hits = [&](bool hitTriggers) {
    const auto hit = object.GetScene().GetPhysics().Raycast(
        ray, {.layers = LayerMask::AllBut({layer::kPlayer, layer::kIgnoreRays}), .hitTriggers = hitTriggers});
    return hit && IsOrIsLike(hit->collider->Object(), object);
  };
  return !object.FindDownward<Collider>() || hits(false) || hits(true);
}

// The middle of what a ray can hit of the object, or of someone who stands, the chest.
Vec3 Middle(SceneObject& object) {
  constexpr float kStandingHeight = 1.5f, kChestAboveMiddle = 0.4f;
  const std::optional<Bounds> bounds = Hittable(object);
  if (!bounds) return object.Position();
  const bool stands = object.Get<Animator>() && bounds->Size().y > kStandingHeight;
  return bounds->Center() + kUp * (stands ? kChestAboveMiddle : 0);
}

// The middle, or where the eye cannot see it, as under another body, the first corner of the middle four
// fifths that it can, or else the first point that shows of any part of it, as a limb from under that body.
Vec3 Bullseye(SceneObject& object, Vec3 eye) {
  const Vec3 middle = Middle(object);
  const auto seen = [&](Vec3 point) { return Reaches({eye, Normalized(point - eye)}, object); };
  const std::optional<Bounds> bounds = Hittable(object);
  if (!bounds || seen(middle)) return middle;
  for (const float x : {-0.4f, 0.4f}) {
    for (const float z : {-0.4f, 0.4f}) {
      const Vec3 corner = middle + bounds->Size() * Vec3(x, 0.4f, z);
      if (seen(corner)) return corner;
    }
  }
  // Each part's middle, and then the corners of its middle four fifths.
  constexpr Vec3 kWithinAPart[] = {{0, 0, 0},         {-.4f, -.4f, -.4f}, {-.4f, -.4f, .4f},
                                   {-.4f, .4f, -.4f}, {-.4f, .4f, .4f},   {.4f, -.4f, -.4f},
                                   {.4f, -.4f, .4f},  {.4f, .4f, -.4f},   {.4f, .4f, .4f}};
  std::optional<Vec3> shown;
  for (const Vec3 within : kWithinAPart) {
    object.VisitTree([&](const SceneObject& part) {
      for (const Handle<Collider>& collider : part.GetAll<Collider>()) {
        if (shown || !collider->IsLive() || collider->IsTrigger()) continue;
        const Bounds bounds = collider->WorldBounds();
        if (seen(bounds.Center() + bounds.Size() * within)) shown = bounds.Center() + bounds.Size() * within;
      }
    });
  }
  return shown.value_or(middle);
}

ObjectHandle FindActive(const Driver& driver, std::string_view name) {
  SceneObject& object = driver.FindObject(name);
  if (!object.IsActive()) throw Error("\"{}\" is not active", name);
  return object;
}

// Dead, or held by a window, the player cannot be steered.
void CheckInControl(const Driver& driver) {
  if (Player(driver).currentHealth <= 0) {
    const Vec3 at = Player(driver).Position();
    throw Error("the player is dead at ({:.1f}, {:.1f})", at.x, at.z);
  }
  for (const auto& window : driver.GetScene().FindAll<FreesMouse>()) {
    if (IsShown(window->Object())) throw Error("interrupted by \"{}\"", window->Object().Name());
  }
}

}  // namespace

void WaitOutStun(Driver& driver) {
  constexpr int kLongestStun = 10 * kFramesPerSecond;
  const Handle<PlayerController> player = driver.GetScene().FindFirst<PlayerController>();
  for (int frame = 0; player && player->IsStunned() && !player->IsDead(); ++frame) {
    if (frame == kLongestStun) throw Error("the player is stunned for good");
    driver.RunFrame();
  }
}

namespace {

// Both thumbs for as long as one command lasts.
class Thumbs {
 public:
  explicit Thumbs(Driver& driver) : driver_(driver) {}
  ~Thumbs() {
    driver_.Stick(StickRole::Move, Vec2(0));
    driver_.Stick(StickRole::Look, Vec2(0));
  }

  // One frame of walking one way while turning to look another.
  void Step(Vec3 walk, Vec3 look) {
    WaitOutStun(driver_);
    CheckInControl(driver_);
    const Vec2 now = Bearing(Eye(driver_).Forward()), wanted = Bearing(look);
    const Vec2 turn = Vec2(AngleDelta(now.y, wanted.y), now.x - wanted.x) /
                      (Player(driver_).mouseSensitivity * kFrameSeconds);
    driver_.Stick(StickRole::Look, turn / std::max(1.f, glm::length(turn)));
    driver_.Stick(StickRole::Move,
                  Flat(Normalized(glm::conjugate(Player(driver_).Object().Rotation()) * walk)));
    driver_.RunFrame();
  }

 private:
  Driver& driver_;
};

// Tells when the player has stopped getting anywhere.
class Headway {
 public:
  int FramesWithout(Vec3 position) {
    constexpr float kSomewhere = 1.2f;
    if (Distance(position, mark_) < kSomewhere) return ++frames_;
    mark_ = position;
    return frames_ = 0;
  }

 private:
  Vec3 mark_{kInfinity};
  int frames_ = 0;
};

}  // namespace

int Approach::FramesWithoutCloser(float away) {
  if (away >= kNear || away < closest_ - kCloser) {
    closest_ = std::min(away, kNear);
    return frames_ = 0;
  }
  return ++frames_;
}

namespace {

// Whether the front of the player's body, which reaches out under his eye, has come up against the object.
bool Touches(const Driver& driver, const SceneObject& object) {
  constexpr float kHeights[] = {0.3f, 0.9f, 1.5f}, kSlack = 0.2f;
  const PlayerController& player = Player(driver);
  const BoxCollider& body = *player.Get<BoxCollider>();
  const Vec3 towards = Normalized((object.Position() - player.Position()) * Vec3(1, 0, 1));
  return std::ranges::any_of(kHeights, [&](float height) {
    const auto hit =
        driver.GetScene().GetPhysics().Raycast({player.Position() + kUp * height, towards},
                                               {.layers = LayerMask::AllBut({layer::kPlayer}),
                                                .maxDistance = body.Center().z + body.Size().z / 2 + kSlack,
                                                .hitTriggers = false});
    return hit && hit->collider->Object().IsWithin(object);
  });
}

// A villager whom the player has bumped once too often stops him to complain; he says goodbye and walks on.
bool SayGoodbye(Driver& driver) {
  if (!driver.GetScene().The<DialogueManager>().dialogueIsOpen) return false;
  try {
    driver.Click(kBye);
  } catch (const Error&) {
    return false;  // a talk that cannot be left so easily interrupts the walk
  }
  return true;
}

// Walks until the goal, which may move, is within `near`, or within `farthest` where the way ends short of
// it, or where the body has come up against `object`, when it is given.
void Walk(Driver& driver, const std::function<Vec3()>& goal, float near, float farthest,
          const SceneObject* object = nullptr) {
  constexpr int kFramesToReplan = 30, kFramesToSidestep = 50, kFramesToGiveUp = 8 * kFramesPerSecond;
  constexpr int kLongestWalk = 900 * kFramesPerSecond;
  constexpr float kAtCorner = 0.12f;
  constexpr int kMostGoodbyes = 3;
  int goodbyes = 0;
  Thumbs thumbs(driver);
  Headway headway;
  Approach approach;
  std::vector<Vec3> corners;
  size_t next = 0;
  for (int frame = 0;; ++frame) {
    const Vec3 position = Player(driver).Position();
    const auto away = [&](Vec3 point) { return glm::distance(Flat(position), Flat(point)); };
    if (away(goal()) <= near) return;
    if (frame % kFramesToReplan == 0) {
      corners = driver.GetScene().GetNavigation().FindPath(position, goal()).corners;
      next = 1;
    }
    while (next < corners.size() && away(corners[next]) < kAtCorner) ++next;
    if (next >= corners.size()) {
      if (away(goal()) <= farthest) return;
      throw Error("there is no way on from ({:.1f}, {:.1f})", position.x, position.z);
    }
    const int idle = headway.FramesWithout(position);
    if (object && idle > kFramesToSidestep && away(goal()) <= farthest && Touches(driver, *object)) return;
    if (idle > kFramesToGiveUp || frame > kLongestWalk)
      throw Error("stuck at ({:.1f}, {:.1f})", position.x, position.z);
    // Someone who is followed may walk on ahead; a place stays where it is.
    if (!object && approach.FramesWithoutCloser(away(goal())) > kFramesToGiveUp) {
      throw Error("stuck at ({:.1f}, {:.1f}), going round the goal {:.1f} m away", position.x, position.z,
                  away(goal()));
    }
    if (frame > 0 && goodbyes < kMostGoodbyes && SayGoodbye(driver)) {
      ++goodbyes;
      continue;
    }
    // People are not on the navigation mesh: go round them, trying each side in turn.
    const Vec3 ahead = (corners[next] - position) * Vec3(1, 0, 1);
    const int attempt = idle / kFramesToSidestep;
    thumbs.Step(Yaw(attempt == 0 ? 0 : attempt % 2 ? 75 : -75) * ahead, ahead);
  }
}

void Face(Driver& driver, Vec3 position, Vec3 target) {
  // The eye is before the face and looks a little aside, so the body turns until the eye looks at the target.
  float yaw = Bearing(target - position).y;
  for (int turn = 0; turn < 3; ++turn) {
    PlacePlayer(driver, position, yaw);
    yaw += AngleDelta(Bearing(Eye(driver).Forward()).y, Bearing(target - Eye(driver).Position()).y);
  }
  PlacePlayer(driver, position, yaw);
  const float pitch = Bearing(target - Eye(driver).Position()).x;
  driver.GetScene().The<CameraMovement>().rotationX = pitch;
  const Vec3 angles = Eye(driver).LocalEuler();
  Eye(driver).SetLocalEuler({pitch, angles.y, angles.z});
}

}  // namespace

void WalkTo(Driver& driver, Vec2 place) {
  // On the land if one can walk there, and otherwise on the player's own floor.
  const Vec3 onLand{place.x, GetAssets().valley.landscape.ground->HeightAt(place), place.y};
  const bool outdoors = driver.GetScene().GetNavigation().NearestPoint(onLand, 3).has_value();
  const Vec3 goal = outdoors ? onLand : Vec3(place.x, Player(driver).Position().y, place.y);
  Walk(
      driver, [=] { return goal; }, 0.15f, 1);
}

void WalkUpTo(Driver& driver, std::string_view name) {
  const ObjectHandle object = FindActive(driver, name);
  Walk(
      driver, [=] { return object->Position(); }, kArmsLength, 2 * kArmsLength, &*object);
}

namespace {

// Turns until the crosshair is on the object, for a few seconds at most; tells whether it is.
bool TurnTowards(Driver& driver, SceneObject& object) {
  constexpr float kCloseEnough = 0.05f, kCloseEnoughOnTheMove = 3;  // degrees
  constexpr int kPatience = 5 * kFramesPerSecond;
  Thumbs thumbs(driver);
  Vec3 last = Bullseye(object, Eye(driver).Position());
  for (int frame = 0; frame < kPatience; ++frame) {
    const Ray crosshair{Eye(driver).Position(), Eye(driver).Forward()};
    const Vec3 target = Bullseye(object, crosshair.origin);
    const float tolerance = target == std::exchange(last, target) ? kCloseEnough : kCloseEnoughOnTheMove;
    const bool onTarget = AngleBetween(crosshair.direction, target - crosshair.origin) <= tolerance;
    if (frame > 0 && onTarget && Reaches(crosshair, object)) return true;
    thumbs.Step(Vec3(0), target - crosshair.origin);
  }
  return Reaches({Eye(driver).Position(), Eye(driver).Forward()}, object);
}

}  // namespace

void AimAt(Driver& driver, std::string_view name) {
  // Metres along the way round the object, to one side and then the other.
  constexpr float kSidesteps[] = {1.5f, -1.5f, 3, -3, 4.5f, -4.5f};
  constexpr float kNearest = 1;  // metres from the object's middle, to look down on it from close by
  const ObjectHandle object = FindActive(driver, name);
  if (TurnTowards(driver, *object)) return;
  // Something stands or lies in between, as another body on this one: the player steps round the object, no
  // farther from it than he is, and looks again from each side in turn; then from close by.
  const Vec2 middle = Flat(object->Position()), from = Flat(Player(driver).Position());
  const float away = std::max(glm::distance(from, middle), kNearest);
  const Vec2 out = glm::distance(from, middle) > 0 ? glm::normalize(from - middle) : Vec2(0, 1);
  for (const float radius : {away, kNearest}) {
    if (radius == kNearest && away < 1.3f * kNearest) continue;
    for (const float sidestep : kSidesteps) {
      const float turn = std::clamp(sidestep / radius, -glm::pi<float>(), glm::pi<float>());
      const Vec2 spot = middle + radius * Vec2(std::cos(turn) * out.x - std::sin(turn) * out.y,
                                               std::sin(turn) * out.x + std::cos(turn) * out.y);
      try {
        WalkTo(driver, spot);
      } catch (const Error&) {
        CheckInControl(driver);  // only a way that is blocked is reason to try the next
        continue;
      }
      if (TurnTowards(driver, *object)) return;
    }
  }
  const auto hit = driver.GetScene().GetPhysics().Raycast(
      {Eye(driver).Position(), Eye(driver).Forward()},
      {.layers = LayerMask::AllBut({layer::kPlayer, layer::kIgnoreRays}), .hitTriggers = false});
  if (!hit) throw Error("\"{}\" is out of sight", name);
  throw Error("\"{}\" is out of sight, behind \"{}\"", name, hit->collider->BodyObject().Name());
}

// Without its body, which would take a short move for a step and stop at whatever is in the way.
void PlacePlayer(Driver& driver, Vec3 position, float yaw) {
  WalkingBody& body = *Player(driver).Get<WalkingBody>();
  body.SetEnabled(false);
  body.Object().Place(position, Yaw(yaw));
  body.SetEnabled(true);
}

void PlacePlayerBefore(Driver& driver, std::string_view name) {
  const ObjectHandle object = FindActive(driver, name);
  // The eye is before the face: it comes to be the length of an arm from the object.
  const float away = kArmsLength + Eye(driver).LocalPosition().z;
  const Vec3 front = Yaw(object->Euler().y) * kForward * away, target = Middle(*object);
  for (const float turn : {0, 45, -45, 90, -90, 135, -135, 180}) {
    const Vec3 wanted = object->Position() + Yaw(turn) * front;
    const auto footing = driver.GetScene().GetNavigation().NearestPoint(wanted, 2);
    if (!footing) continue;
    const auto ground =
        driver.GetScene().GetPhysics().Raycast({*footing + kUp * 0.5f, -kUp}, {{layer::kDefault}, 2, false});
    Face(driver, ground ? ground->point : *footing, target);
    // A rock or a trunk close by pushes the body aside.
    driver.Wait(0.1f);
    Face(driver, Player(driver).Position(), target);
    if (Reaches({Eye(driver).Position(), Eye(driver).Forward()}, *object)) return;
  }
  throw Error("there is no place to see \"{}\" from", name);
}

}  // namespace valley
