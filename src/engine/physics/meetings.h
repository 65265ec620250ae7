#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/proximity.h"

namespace valley {

// Two colliders that touch, or a trigger and what is inside it.
struct Meeting {
  Meeting(Collider& first, Collider& second)
      : order(first.CreationOrder(), second.CreationOrder()), first(first), second(second) {}

  std::pair<uint64_t, uint64_t> order;
  Handle<Collider> first;
  Handle<Collider> second;
};

// Collects a step's contacts and tells scripts how they differ from the last step's.
class Contacts {
 public:
  // The gap's normal points towards `own`. The contacts of a body that has fallen asleep last without
  // scripts hearing of them, and without being added again while it sleeps (see BodyMotion::SleptThrough).
  void Add(Collider& own, Collider& other, const Gap& gap, const RigidBody* sleeper = nullptr);
  void Tell();
  // Counts the steps told.
  uint64_t Round() const { return round_; }

 private:
  struct Entry : Meeting {
    Vec3 point;
    Vec3 normal;  // towards the first
    Handle<const RigidBody> sleeper;
  };

  void KeepWhatSleepersHold();

  std::vector<Entry> before_;
  std::vector<Entry> now_;
  std::vector<Entry> merged_;  // of the step's and those held asleep, each once
  uint64_t round_ = 0;
};

// Finds what is inside each trigger and tells scripts how that differs from the last step.
class Overlaps {
 public:
  void Find(const ColliderSet& colliders);
  void Tell();

 private:
  void FindInside(const ColliderProxy& trigger, const ColliderSet& colliders);

  std::vector<Meeting> before_;
  std::vector<Meeting> now_;
  std::vector<std::pair<uint64_t, Collider*>> inside_;  // of one trigger, by creation order
};

}  // namespace valley
