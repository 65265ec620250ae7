#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace valley {

// The marches of the story.
enum class Regroup {
  RepublicansRally,
  RepublicansAttack,
  RoyalistsRally,
  RoyalistsAttack,
  // Against the bandits.
  GuardsMuster,
  GuardsAttack,
  RepublicansMuster,
  RepublicansJoinAttack,
  RoyalistsMuster,
  RoyalistsJoinAttack,
  Count,
};

struct SquadPost {
  std::string_view member;  // the warrior's object name
  Vec3 position;
  float yaw;
  bool leavesPatrol = false;
};

std::vector<SquadPost> PostsOf(Regroup regroup);

}  // namespace valley
