/*
 * Sets out the crates, loose items, patches and weapon display listed in things.toml. Items are
 * found through the Inventory, so AddItemTemplates must run first, as must whatever creates the
 * objects that an entry's place names.
 */
#include "art/props/everyday.h"
#include "game/core/scene_effects.h"
#include "game/items/loot.h"
#include "names/objects.h"
#include "names/tags.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

void AddCrate(Scene& scene, const Assets& assets, const Content& entry) {
  // Built once, at the first crate, and shared by all. The index is isClose: 0 picks Chest(false),
  // 1 picks Chest(true).
  static const art::Prop chests[] = {art::Chest(false), art::Chest(true)};
  const Transform place = ReadPlace(entry, scene, assets);
  SceneObject& object = scene.Create(std::string(object_name::kCrate), place.position, place.rotation);
  object.SetTag(tag::kCrate);
  LootCrate& crate = object.Add<LootCrate>();
  crate.isClose = entry.Or("locked", false);
  ReadLoot(entry, crate);
  AddProp(object, chests[crate.isClose]);
}

// A few mushrooms of a kind around one point, each turned its own way.
void AddPatch(Scene& scene, const Assets& assets, const Content& entry, Random& random) {
  const HeightField& ground = *assets.valley.landscape.ground;
  const Item& kind = ReadItem(entry["item"], scene);
  const int count = entry["count"].As<int>();
  for (const Vec2 middle : entry["around"].AsList<Vec2>()) {
    for (int i = 0; i < count; ++i) {
      // Even steps with a random turn on top: three of them start from 0, 120 and 240 degrees, and
      // each gains up to 60.
      const Quat turn = Yaw(360.f * i / count + random.Real(0, 60));
      const Vec2 at = middle + Flat(turn * kForward) * random.Real(0.4f, 1.1f);
      LayItem(scene, assets, kind, {{at.x, ground.HeightAt(at), at.y}, turn});
    }
  }
}

void AddWeaponDisplay(Scene& scene, const Assets& assets, const Content& entry) {
  constexpr float kSpread = 0.36f;
  SceneObject& stand = scene.Create("Weapons on show", ReadPlace(entry, scene, assets).position);
  const std::vector<Content> keys = entry["items"].Elements();
  for (const Content& key : keys) {
    const Model& model = ReadItem(key, scene).Get<MeshRenderer>()->model;
    SceneObject& weapon = stand.CreateChild("Weapon on show");
    // The new child is counted already, so the first of four stands at 90 degrees and the last at
    // 360. Subtracting the mesh's lowest y puts its lowest point level with the stand.
    weapon.SetLocalPosition(Yaw(360.f * stand.ChildCount() / keys.size()) * kForward * kSpread -
                            kUp * model.Finest()->ComputeBounds().min.y);
    weapon.Add<MeshRenderer>(model);
  }
  stand.Add<Rotator>();
}

}  // namespace

SceneObject& LayItem(Scene& scene, const Assets& assets, const Item& kind, const Transform& place) {
  // A missing key would throw, but AddItemTemplates has made sure that each template has its art.
  const art::ItemArt& look = assets.items.at(kind.itemName);
  // The place is where the item touches down, so it is raised by its resting height. The lying
  // pose is applied first, then the turn of the place.
  return scene.Instantiate(kind.Object(), place.position + kUp * look.RestingHeight(),
                           place.rotation * look.lying);
}

void AddThings(Scene& scene, const Assets& assets) {
  Content::Read(ContentFolder() / "things.toml", [&](const Content& file) {
    // All patches draw from this one sequence, so a change to one patch's count also moves the
    // patches after it.
    Random random(1);
    for (const Content& entry : file.List("crates")) AddCrate(scene, assets, entry);
    for (const Content& entry : file.List("items"))
      LayItem(scene, assets, ReadItem(entry["item"], scene), ReadPlace(entry, scene, assets));
    for (const Content& entry : file.List("patches")) AddPatch(scene, assets, entry, random);
    AddWeaponDisplay(scene, assets, file["display"]);
  });
}

}  // namespace valley
