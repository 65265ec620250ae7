#include "engine/physics/meetings.h"

#include <algorithm>

#include "engine/physics/body_motion.h"
#include "engine/scene/script.h"

namespace valley {
namespace {

enum class Phase { Begin, Stay, End };

// Walks two sorted lists side by side. A meeting ends unheard when one of its colliders has been destroyed.
template <class Entry, class Listener>
void Compare(const std::vector<Entry>& before, const std::vector<Entry>& now, Listener&& listener) {
  auto old = before.begin();
  const auto endOld = [&] {
    if (old->first && old->second) listener(*old, Phase::End);
    ++old;
  };
  for (const Entry& entry : now) {
    while (old != before.end() && old->order < entry.order) endOld();
    if (old == before.end() || old->order != entry.order) {
      listener(entry, Phase::Begin);
      continue;
    }
    ++old;
    if (entry.first->IsLive() && entry.second->IsLive()) listener(entry, Phase::Stay);
  }
  while (old != before.end()) endOld();
}

// The collider's object hears of its meetings, and so does the object of its body.
template <class Visitor>
void VisitListeners(const Collider& collider, Visitor&& visit) {
  SceneObject* body = ColliderProxy::Of(collider).bodyObject.Get();
  visit(collider.Object());
  if (body && body != &collider.Object()) visit(*body);
}

void TellContact(const Contact& contact, Phase phase) {
  VisitListeners(contact.own, [&](SceneObject& object) {
    if (phase == Phase::Stay) return object.TellContactStay(contact);
    object.TellScripts([&](Script& script) {
      phase == Phase::Begin ? script.OnContactBegin(contact) : script.OnContactEnd(contact);
    });
  });
}

void TellOverlap(const Collider& own, Collider& other, Phase phase) {
  VisitListeners(own, [&](SceneObject& object) {
    if (phase == Phase::Stay) return object.TellTriggerStay(other);
    object.TellScripts([&](Script& script) {
      phase == Phase::Begin ? script.OnTriggerEnter(other) : script.OnTriggerExit(other);
    });
  });
}

}  // namespace

void Contacts::Add(Collider& own, Collider& other, const Gap& gap, const RigidBody* sleeper) {
  const Handle<const RigidBody> held(sleeper);
  if (own.CreationOrder() < other.CreationOrder()) {
    now_.push_back({{own, other}, gap.point, gap.normal, held});
  } else {
    now_.push_back({{other, own}, gap.point, -gap.normal, held});
  }
}

void Contacts::Tell() {
  std::ranges::stable_sort(now_, {}, &Meeting::order);
  KeepWhatSleepersHold();
  Compare(before_, now_, [](const Entry& entry, Phase phase) {
    if (entry.sleeper && phase == Phase::Stay) return;
    TellContact({*entry.first, *entry.second, entry.point, entry.normal}, phase);
    TellContact({*entry.second, *entry.first, entry.point, -entry.normal}, phase);
  });
  before_.swap(now_);
  now_.clear();
  ++round_;
}

// A body that has slept through the step has added nothing: its contacts are those of the last step, which
// are in order already, so that a heap at rest costs no sorting. Two bodies that touch may both have said so;
// the contact sleeps while either holds it asleep.
void Contacts::KeepWhatSleepersHold() {
  merged_.clear();
  merged_.reserve(now_.size() + before_.size());
  const auto keep = [&](Entry&& entry) {
    if (merged_.empty() || merged_.back().order != entry.order) {
      merged_.push_back(std::move(entry));
    } else if (!merged_.back().sleeper) {
      merged_.back().sleeper = entry.sleeper;
    }
  };
  auto added = now_.begin();
  for (const Entry& entry : before_) {
    const RigidBody* sleeper = entry.sleeper.Get();
    if (!sleeper || !BodyMotion::SleptThrough(*sleeper, round_)) continue;
    for (; added != now_.end() && added->order <= entry.order; ++added) keep(std::move(*added));
    keep(Entry(entry));
  }
  for (; added != now_.end(); ++added) keep(std::move(*added));
  now_.swap(merged_);
}

void Overlaps::Find(const ColliderSet& colliders) {
  before_.swap(now_);
  now_.clear();
  for (const ColliderProxy* trigger : colliders.Triggers()) {
    if (!trigger->shape->Convex()) continue;
    inside_.clear();
    FindInside(*trigger, colliders);
    std::ranges::sort(inside_, {}, &std::pair<uint64_t, Collider*>::first);
    for (const auto& [order, solid] : inside_) now_.emplace_back(trigger->collider, *solid);
  }
}

// While a trigger stands still, only what has changed around it is looked at again.
void Overlaps::FindInside(const ColliderProxy& trigger, const ColliderSet& colliders) {
  const bool standsStill = !colliders.HasChanged(trigger);
  if (standsStill) {
    const auto triggerOf = [](const Meeting& meeting) { return meeting.order.first; };
    for (const Meeting& old :
         std::ranges::equal_range(before_, trigger.collider.CreationOrder(), {}, triggerOf)) {
      Collider* solid = old.second.Get();
      if (solid && solid->IsLive() && !colliders.HasChanged(ColliderProxy::Of(*solid)))
        inside_.emplace_back(old.order.second, solid);
    }
  }
  const uint32_t layers = standsStill ? colliders.ChangedLayers() : LayerMask::All().Bits();
  colliders.VisitSolidsFor(
      trigger, trigger.bounds, layers, ColliderSet::kEveryLoose, [&](const ColliderProxy& solid) {
        if ((!standsStill || colliders.HasChanged(solid)) && Overlap(*trigger.shape, *solid.shape))
          inside_.emplace_back(solid.collider.CreationOrder(), &solid.collider);
      });
}

void Overlaps::Tell() {
  Compare(before_, now_, [](const Meeting& meeting, Phase phase) {
    TellOverlap(*meeting.first, *meeting.second, phase);
    TellOverlap(*meeting.second, *meeting.first, phase);
  });
}

}  // namespace valley
