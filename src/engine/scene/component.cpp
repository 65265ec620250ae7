/*
 * Keeps a component live only while it is enabled on an active object, and calls its hooks only
 * when that changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace valley {

Engine& Component::GetEngine() const { return GetScene().GetEngine(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SetLive(enabled && object_->IsActive());
}

void Component::Remove() { GetScene().doomedComponents_.emplace_back(this); }

void Component::SetLive(bool live) {
  if (live == live_) return;
  live_ = live;
  live ? OnEnabled() : OnDisabled();
}

}  // namespace valley
