#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace valley {

// The active objects of a scene by name and by tag, and their components by exact type, each list in
// creation order.
class SceneIndex {
 public:
  void Add(SceneObject& object);
  void Remove(SceneObject& object);
  void Add(Component& component);
  void Remove(Component& component);
  void Clear();

  std::span<SceneObject* const> Named(std::string_view name) const;
  std::span<SceneObject* const> Tagged(Tag tag) const;
  std::span<Component* const> OfType(const std::type_info& type) const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  std::unordered_map<std::string, std::vector<SceneObject*>, TextHash, std::equal_to<>> byName_;
  std::unordered_map<uint64_t, std::vector<SceneObject*>> byTag_;
  std::unordered_map<const std::type_info*, std::vector<Component*>> byType_;
};

}  // namespace valley
