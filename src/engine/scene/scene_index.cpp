/*
 * Keeps lists of raw pointers, each sorted by creation order, so that adding and removing find
 * their place by binary search. An entry must be removed under the same key and creation order it
 * was added with, and a returned span holds only until its list changes.
 */
#include "engine/scene/scene_index.h"

#include <algorithm>

namespace valley {
namespace {

template <class T>
auto PlaceFor(std::vector<T*>& list, const T& entry) {
  // In a list with orders 3, 7 and 9, order 7 gives index 1, its own place for Erase; order 8
  // gives index 2, where Insert puts it ahead of 9.
  return std::partition_point(list.begin(), list.end(),
                              [&](const T* other) { return other->CreationOrder() < entry.CreationOrder(); });
}

template <class T>
void Insert(std::vector<T*>& list, T& entry) {
  list.insert(PlaceFor(list, entry), &entry);
}

template <class Map, class Key, class T>
void Erase(Map& lists, const Key& key, const T& entry) {
  const auto found = lists.find(key);
  // Normal for an untagged object, which Add left out, and after Clear.
  if (found == lists.end()) return;
  found->second.erase(PlaceFor(found->second, entry));
  if (found->second.empty()) lists.erase(found);
}

template <class Map, class Key>
std::span<const typename Map::mapped_type::value_type> Lookup(const Map& lists, const Key& key) {
  const auto found = lists.find(key);
  if (found == lists.end()) return {};
  return found->second;
}

}  // namespace

void SceneIndex::Add(SceneObject& object) {
  Insert(byName_[object.Name()], object);
  if (object.GetTag()) Insert(byTag_[object.GetTag().Hash()], object);
}

void SceneIndex::Remove(SceneObject& object) {
  Erase(byName_, object.Name(), object);
  Erase(byTag_, object.GetTag().Hash(), object);
}

void SceneIndex::Add(Component& component) { Insert(byType_[&typeid(component)], component); }

void SceneIndex::Remove(Component& component) { Erase(byType_, &typeid(component), component); }

void SceneIndex::Clear() { *this = {}; }

std::span<SceneObject* const> SceneIndex::Named(std::string_view name) const { return Lookup(byName_, name); }

std::span<SceneObject* const> SceneIndex::Tagged(Tag tag) const { return Lookup(byTag_, tag.Hash()); }

std::span<Component* const> SceneIndex::OfType(const std::type_info& type) const {
  return Lookup(byType_, &type);
}

}  // namespace valley
