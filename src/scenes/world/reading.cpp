/*
 * Reads places, items and loot for the other makers of the world. What an entry names must exist
 * already: a marker in the scene, an item in the Inventory's templates.
 */
#include "game/items/inventory.h"
#include "game/items/loot.h"
#include "scenes/valley/spot.h"
#include "scenes/world/world.h"

namespace valley {

Transform ReadPlace(const Content& entry, const Scene& scene, const Assets& assets) {
  const Content at = entry["at"];
  if (at.IsList()) return ReadSpot(entry, *assets.valley.landscape.ground);
  const ObjectHandle marker = scene.Find(at.As<std::string>());
  if (!marker) at.Fail("unknown name \"" + at.As<std::string>() + "\"");
  // The entry's yaw is applied after the marker's own rotation, so it turns about the world's
  // vertical even if the marker is tilted.
  return {marker->Position() + kUp * entry.Or("lift", 0.f), Yaw(entry.Or("yaw", 0.f)) * marker->Rotation()};
}

const Item& ReadItem(const Content& key, const Scene& scene) {
  return *key.OneOf(scene.The<Inventory>().templates, [](const auto& entry) { return entry.first; }).second;
}

void ReadLoot(const Content& entry, LootContainer& container) {
  size_t index = 0;
  for (const Content& stack : entry.List("loot")) {
    const std::vector<Content> parts = stack.Elements();
    if (parts.size() != 2 || parts[1].As<int>() < 1) stack.Fail("expected an item and a count of 1 or more");
    // Checked before the write, so the index never passes the end of the arrays. Slots after the
    // last entry stay untouched.
    if (index == kLootEntries) stack.Fail("there is room for six entries only");
    container.loot[index] = ReadItem(parts[0], container.GetScene()).item;
    container.amountOfItems[index++] = parts[1].As<int>();
  }
  container.amountOfGold = entry.Or("gold", 0);
}

}  // namespace valley
