#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/symbol.h"

namespace valley {

using ClipState = Symbol<struct ClipStateKind>;
using ClipBool = Symbol<struct ClipBoolKind>;
using ClipEvent = Symbol<struct ClipEventKind>;

// At rest no joint is turned, so a figure's mesh is simply modelled standing in that pose.
struct Joint {
  std::string name;
  int parent = -1;  // always an earlier joint
  Vec3 offset{0};   // from the parent, at rest
};
using Skeleton = std::vector<Joint>;

// One joint's departure from rest.
struct JointPose {
  Quat rotation{1, 0, 0, 0};
  Vec3 shift{0};
};

struct Clip {
  struct Key {
    float time;
    JointPose pose;
  };
  struct Event {
    float time;
    ClipEvent event;
  };

  float length = 1;
  bool loops = false;
  std::vector<std::vector<Key>> tracks;  // by joint, in time order; a joint without keys stays at rest
  std::vector<Event> events;
};

// A way out of a state that the animator takes by itself.
struct Transition {
  struct Condition {
    ClipBool name;
    bool value = true;
  };

  ClipState to;
  std::vector<Condition> when;  // all must hold
  bool atEnd = false;           // only once the clip has played through
};

struct AnimationState {
  ClipState name;
  std::shared_ptr<const Clip> clip;
  float fadeIn = 0.15f;                 // seconds
  std::vector<Transition> transitions;  // the first that applies is taken
};

// Everything that one kind of figure can do. It starts in the first state.
struct Rig {
  Skeleton skeleton;
  std::vector<AnimationState> states;
};
using RigRef = std::shared_ptr<const Rig>;

}  // namespace valley
