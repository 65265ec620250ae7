/*
 * Owns the query on a scene's mesh and moves the agents over it. Bake makes a mesh and passes it
 * to Use, which replaces the query that the path questions and the walkers rely on. Step first
 * gathers agents and walking bodies into one crowd, then lets each seated agent walk against it.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/agent_walker.h"
#include "engine/navigation/bake_geometry.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_query.h"
#include "engine/physics/collider.h"
#include "engine/physics/walking_body.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

constexpr float kLongestStep = 1;  // a body that went farther was put there, and is not on its way

}  // namespace

float Path::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

Navigation::Navigation(Scene& scene) : scene_(scene) {}
Navigation::~Navigation() = default;

std::shared_ptr<const NavMesh> Navigation::Bake(const NavMeshSettings& settings) {
  auto mesh = std::make_shared<const NavMesh>(BakeGeometry(scene_, settings), settings);
  Use(mesh);
  return mesh;
}

void Navigation::Use(std::shared_ptr<const NavMesh> mesh) {
  // Walkers refer to the query they were made with, so they go before it does. New ones are made
  // when next needed.
  scene_.ForEach<NavAgent>([](NavAgent& agent) { agent.walker_.value.reset(); });
  query_ = mesh ? std::make_unique<NavQuery>(std::move(mesh)) : nullptr;
}

Path Navigation::FindPath(Vec3 from, Vec3 to) const { return query_ ? query_->FindPath(from, to) : Path{}; }

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) const {
  const std::optional<NavPoint> nearest = query_ ? query_->Nearest(point, maxDistance) : std::nullopt;
  // The search makes light of height: 1 above the ground counts as 0.2 there. The plain distance
  // is therefore checked as well.
  if (!nearest || Distance(nearest->position, point) > maxDistance) return {};
  return nearest->position;
}

void Navigation::Step(float seconds) {
  // The crowd is complete before anyone moves, so the order of the agents does not change what
  // they see of each other.
  crowd_.clear();
  scene_.ForEach<NavAgent>([&](NavAgent& agent) {
    const AgentWalker* walker = agent.SeatedWalker();
    // An agent of radius 0 is left out of the crowd but still walks.
    if (walker && agent.radius > 0) crowd_.push_back(walker->AsNeighbor());
  });
  LookAtBodies(seconds);
  scene_.ForEach<NavAgent>([&](NavAgent& agent) {
    if (AgentWalker* walker = agent.SeatedWalker()) walker->Step(agent.destination_, crowd_, seconds);
  });
}

// Walking bodies join the crowd as round footprints over their boxes, going as fast as they went since the
// last step, so that agents give way to them as to one another.
void Navigation::LookAtBodies(float seconds) {
  std::vector<BodySeen> seen;
  scene_.ForEach<WalkingBody>([&](WalkingBody& body) {
    const Handle<BoxCollider> box = body.Get<BoxCollider>();
    if (!body.IsLive() || !box || !box->IsLive()) return;
    const Transform& world = body.Object().World();
    const Vec3 size = box->Size() * glm::abs(world.scale);
    const Vec3 feet = world.position;
    const Vec3 middle = world.Apply(box->Center());
    const Vec3 position{middle.x, feet.y, middle.z};
    const auto before =
        std::ranges::find_if(bodies_, [&](const BodySeen& one) { return one.body.Get() == &body; });
    Vec2 velocity{0};
    // A body that is new or was put elsewhere counts as standing. Otherwise 0.05 in a step of 0.02
    // seconds makes 2.5 a second, so the step must not be zero.
    if (before != bodies_.end() && Distance(before->position, position) <= kLongestStep)
      velocity = Flat(position - before->position) / seconds;
    crowd_.push_back({nullptr, position, velocity, std::max(size.x, size.z) / 2});
    seen.push_back({body, position});
  });
  // Replacing the list forgets bodies that are gone; one that comes back starts from rest.
  bodies_ = std::move(seen);
}

}  // namespace valley
