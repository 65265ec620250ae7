#include "game/core/save_load.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace valley {

SaveLoad& SaveLoad::Of(const Component& component) { return component.GetEngine().Shared<SaveLoad>(); }

std::string SaveId(const SceneObject& object) {
  const Vec3 at = object.Position();
  return fmt::format("{:.7G}-{}-{}", at.x * at.x + at.y * at.y + at.z * at.z, object.Name(),
                     object.SiblingIndex());
}

}  // namespace valley
