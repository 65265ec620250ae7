#include "game/items/item.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/guard_ai.h"
#include "game/combat/arrow.h"
#include "game/core/audio_manager.h"
#include "game/core/save_load.h"
#include "game/items/inventory.h"
#include "game/items/item_data.h"
#include "names/items.h"

namespace valley {
namespace {

using namespace item_key;

constexpr float kSettlingSeconds = 0.3f, kBodyThudOffset = 0.65f;

void StickWhereItWas(SceneObject& arrow, const NullableText& parentName, const NullableText& rootName) {
  ObjectHandle parent;
  if (parentName) {
    for (const Handle<Collider>& collider : arrow.GetScene().FindAllIncludingInactive<Collider>()) {
      SceneObject& holder = collider->Object();
      if (holder.IsActive() && holder.Name() == parentName && holder.Root().Name() == rootName &&
          !holder.Get<Item>())
        parent = holder;
    }
  }
  if (parent) arrow.SetParent(parent);
  arrow.Get<RigidBody>()->SetKinematic(true);
}

}  // namespace

bool Item::IsForQuest() const {
  return itemInventoryTag == ItemCategory::Quest || itemName == kRoyalistsOrders ||
         itemName == kRepublicansOrders || itemName == kOldBook || itemName == kDragonScroll;
}

bool Item::Grows() const { return itemName == kHellMushroom || itemName == kDivivuMushroom; }

void Item::OnCreate() {
  isLoading = SaveLoad::Of(*this).isLoading;
  if (isLoading) StartRoutine(&Item::TurnSoundOn);
}

Routine Item::TurnSoundOn() {
  co_await Seconds(kSettlingSeconds);
  isLoading = false;
}

void Item::OnContactBegin(const Contact&) {
  const Handle<AudioSource> audio = Get<AudioSource>();
  if (isLoading || !audio) return;
  if (audio->Clip() == The<AudioManager>().fallSound) audio->SetOffset(kBodyThudOffset);
  audio->Play();
}

ItemData ItemData::Capture(Scene& scene) {
  ItemData data;
  scene.ForEach<Item>([&](const Item& item) {
    const auto arrow = item.Get<Arrow>();
    const bool spent = arrow && arrow->canDamage;
    const bool inWarrior = spent && item.FindUpward<GuardAI>();
    data.itemName.emplace_back(item.itemName);
    data.itemPosition.push_back(item.Position());
    data.itemRotation.push_back(item.Object().Euler());
    data.canDamage.push_back(spent);
    data.rootName.push_back(inWarrior ? NullableText(item.Root().Name()) : std::nullopt);
    data.parentObject.push_back(inWarrior ? NullableText(item.Object().Parent()->Name()) : std::nullopt);
    data.hasRigidbody.push_back(item.Grows() && item.Get<RigidBody>());
  });
  return data;
}

void LoadItems(Scene& scene, const ItemData& data) {
  for (const Handle<Item>& item : scene.FindAll<Item>()) item->Object().Destroy();
  for (size_t row = 0; row < data.itemName.size(); ++row) {
    const Handle<Item> kind = scene.The<Inventory>().ReturnItemByName(data.itemName[row]);
    if (!kind) continue;
    SceneObject& copy =
        scene.Instantiate(kind->Object(), data.itemPosition[row], FromEuler(data.itemRotation[row]));
    if (kind->Grows() && data.hasRigidbody[row]) copy.Add<RigidBody>();
    if (const auto arrow = copy.Get<Arrow>()) {
      arrow->canDamage = data.canDamage[row];
      if (arrow->canDamage) StickWhereItWas(copy, data.parentObject[row], data.rootName[row]);
    }
  }
}

}  // namespace valley
