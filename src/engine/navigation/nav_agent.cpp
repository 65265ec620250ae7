/*
 * Holds an agent's destination and leaves the walking to an AgentWalker. SeatedWalker makes that
 * walker on first need and is asked again for each distance, while Velocity reads whatever walker
 * there is.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/navigation/agent_walker.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

constexpr float kLeastRemainingDistance = 0.02f;

}  // namespace

// Defined here because the header only declares AgentWalker, and a unique_ptr needs the whole type
// to destroy it.
NavAgent::NavAgent() = default;
NavAgent::NavAgent(const NavAgent&) = default;
NavAgent::~NavAgent() = default;

Vec3 NavAgent::Destination() const { return destination_ ? *destination_ : Position(); }

// The way is found when it is first needed, so only the last destination of a frame is paid for.
void NavAgent::SetDestination(Vec3 destination) { destination_ = destination; }

float NavAgent::RemainingDistance() const {
  if (!destination_) return 0;
  AgentWalker* walker = SeatedWalker();
  return std::max(kLeastRemainingDistance,
                  walker ? walker->DistanceTo(*destination_) : Distance(Position(), *destination_));
}

Vec3 NavAgent::Velocity() const { return walker_.value ? walker_.value->Velocity() : Vec3(0); }

Path NavAgent::FindPath(Vec3 to) const { return GetScene().GetNavigation().FindPath(Position(), to); }

void NavAgent::OnDisabled() { walker_.value.reset(); }

AgentWalker* NavAgent::SeatedWalker() const {
  NavQuery* query = GetScene().GetNavigation().query_.get();
  if (!IsLive() || !query) return nullptr;
  // The walker holds on to this query, so it must be dropped before the query is replaced.
  if (!walker_.value) walker_.value = std::make_unique<AgentWalker>(*this, *query);
  return walker_.value->FollowObject() ? walker_.value.get() : nullptr;
}

}  // namespace valley
