/*
 * Makes one template for each item in items.toml and files it in the Inventory under its key.
 * ReadKind fills in what the rules need, then AddBody gives the item its look, collider and sound
 * from the art of the same key. The keys of the file and of the art must match both ways, or
 * loading fails. Loot, laid items and the weapon display look these templates up, so this has to
 * run before them.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/arrow.h"
#include "game/dialogue/dialogue.h"
#include "game/items/inventory.h"
#include "names/items.h"
#include "names/layers.h"
#include "names/tags.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

constexpr float kSeenUpTo = 45;

// Content must spell these names exactly as they stand here, Ingridient included.
constexpr std::pair<std::string_view, ItemCategory> kCategories[] = {
    {"Weapon", ItemCategory::Weapon},     {"Armor", ItemCategory::Armor},
    {"Helmet", ItemCategory::Helmet},     {"Shield", ItemCategory::Shield},
    {"Spell", ItemCategory::Spell},       {"Potion", ItemCategory::Potion},
    {"Food", ItemCategory::Food},         {"Book", ItemCategory::Book},
    {"Quest", ItemCategory::Quest},       {"Ingridient", ItemCategory::Ingridient},
    {"Lockpick", ItemCategory::Lockpick}, {"Ammo", ItemCategory::Ammo}};

constexpr std::pair<std::string_view, WeaponType> kTypes[] = {{"OneHand", WeaponType::OneHand},
                                                              {"TwoHand", WeaponType::TwoHand},
                                                              {"Bow", WeaponType::Bow},
                                                              {"Arrow", WeaponType::Arrow},
                                                              {"HardArmor", WeaponType::HardArmor},
                                                              {"LightArmor", WeaponType::LightArmor},
                                                              {"Shield", WeaponType::Shield},
                                                              {"Health", WeaponType::Health},
                                                              {"Mana", WeaponType::Mana},
                                                              {"Stamina", WeaponType::Stamina},
                                                              {"OneOff", WeaponType::OneOff},
                                                              {"Permanent", WeaponType::Permanent},
                                                              {"Special", WeaponType::Special},
                                                              {"Ingridient", WeaponType::Ingridient}};

Item& ReadKind(SceneObject& object, const Content& entry) {
  Item& item = object.Add<Item>();
  // The item refers to itself, so that whoever finds a template can take this field and put it
  // into a loot slot, as ReadLoot does.
  item.item = item;
  // The template was created under its key, so this name is the key too. LayItem uses it to find
  // the art again.
  item.itemName = object.Name();
  item.otherNames = entry["names"].AsList<std::string>();
  item.itemInventoryTag = entry["tag"].OneOf(kCategories);
  // Without a type the item keeps the default of weaponType.
  if (entry.Has("type")) item.weaponType = entry["type"].OneOf(kTypes);
  item.itemDamage = entry.Or("value", 0);
  item.itemCost = entry["cost"].As<float>();
  item.amountInStack = entry.Or("stack", 1);
  // A missing stack counts as 1, so this fails only for a number that content really gives.
  if (item.amountInStack < 1) entry["stack"].Fail("expected 1 or more");
  // Only a book needs a text, and it becomes the single sentence of its Dialogue.
  if (item.itemInventoryTag == ItemCategory::Book)
    object.Add<Dialogue>().sentences = {entry["text"].As<std::string>()};
  return item;
}

void AddBody(Item& item, const art::ItemArt& look, const Assets& assets) {
  constexpr float kThinnest = 0.05f;
  SceneObject& object = item.Object();
  object.SetTag(tag::kItem);
  object.SetLayer(layer::kItem);
  item.icon = look.icon;
  object.Add<MeshRenderer>(Model(look.mesh, kSeenUpTo));
  const Bounds bounds = look.mesh->ComputeBounds();
  // Each side is kept to at least kThinnest, so that flat things still have a body: 0.3 by 0.01 by
  // 0.2 becomes 0.3 by 0.05 by 0.2. The centre stays, so the box thickens equally both ways.
  object.Add<BoxCollider>(glm::max(bounds.Size(), kThinnest), bounds.Center());
  object.Add<AudioSource>(art::ImpactSound(assets.sounds, look.material));
  // What grows gets no RigidBody, so physics does not move it from where it was laid. The item's
  // kind must be read before this question is asked.
  if (!item.Grows()) object.Add<RigidBody>();
  if (item.itemName == item_key::kArrow) object.Add<Arrow>();
}

}  // namespace

void AddItemTemplates(Scene& scene, const Assets& assets) {
  auto& bag = scene.The<Inventory>();
  Content::Read(ContentFolder() / "items.toml", [&](const Content& file) {
    for (const auto& [key, entry] : file.Fields()) {
      const auto look = assets.items.find(key);
      if (look == assets.items.end()) entry.Fail("there is no model of such an item");
      Item& item = ReadKind(scene.CreateTemplate(key), entry);
      AddBody(item, look->second, assets);
      bag.templates[key] = item;
    }
    // The loop above catches an entry without art; this one catches art without an entry.
    for (const auto& [key, look] : assets.items) {
      if (!file.Has(key)) file.Fail("missing item \"" + key + "\"");
    }
  });
}

}  // namespace valley
