#include "game/items/item.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/guard_ai.h"
#include "game/combat/arrow.h"
#include "game/combat/fighting.h"
#include "game/core/audio_manager.h"
#include "game/core/save_load.h"
#include "game/items/inventory.h"
#include "game/items/item_data.h"
#include "names/clips.h"
#include "names/items.h"

namespace valley {
namespace {

using namespace item_key;

constexpr float kSettlingSeconds = 0.3f, kBodyThudOffset = 0.65f;

// The parts that an arrow can stick in, by the name of the figure and of the part; where names repeat, the
// last collider's part. Looked up once for a load, so that a body full of arrows costs no more than its rows.
class PartsByName {
 public:
  explicit PartsByName(Scene& scene) {
    for (const Handle<Collider>& collider : scene.FindAllIncludingInactive<Collider>()) {
      SceneObject& holder = collider->Object();
      if (holder.IsActive() && !holder.Get<Item>())
        parts_.insert_or_assign({holder.Root().Name(), holder.Name()}, holder);
    }
  }

  ObjectHandle Find(const NullableText& rootName, const NullableText& partName) const {
    if (!rootName || !partName) return {};
    const auto found = parts_.find({*rootName, *partName});
    return found == parts_.end() ? ObjectHandle() : found->second;
  }

 private:
  std::map<std::pair<std::string, std::string>, ObjectHandle> parts_;
};

void StickWhereItWas(SceneObject& arrow, const PartsByName& parts, const NullableText& parentName,
                     const NullableText& rootName) {
  if (const ObjectHandle parent = parts.Find(rootName, parentName)) arrow.SetParent(*parent);
  arrow.Get<RigidBody>()->SetKinematic(true);
}

// Where a part of a warrior lies with the warrior standing, or lying dead, as a load puts him. The stance he
// was in is not saved: an arrow saved where his raised shield held it would come back hanging in the air
// beside the lowered one.
Transform AsALoadPoses(const SceneObject& part, const GuardAI& warrior) {
  Transform local = part.Local();
  if (const auto socket = part.Get<JointSocket>()) {
    local = warrior.IsLiving() ? socket->LocalAt(warrior.Get<Animator>()->FirstState(), 0)
                               : socket->LocalAt(clip::kDeath, kFallenSeconds);
  }
  const ObjectHandle parent = part.Parent();
  return parent ? AsALoadPoses(*parent, warrior) * local : local;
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
    const Handle<GuardAI> warrior = spent ? item.FindUpward<GuardAI>() : nullptr;
    const bool inWarrior = bool(warrior);
    const Transform place = warrior ? AsALoadPoses(item.Object(), *warrior) : item.Object().World();
    data.itemName.emplace_back(item.itemName);
    data.itemPosition.push_back(place.position);
    data.itemRotation.push_back(ToEuler(place.rotation));
    data.canDamage.push_back(spent);
    data.rootName.push_back(inWarrior ? NullableText(item.Root().Name()) : std::nullopt);
    data.parentObject.push_back(inWarrior ? NullableText(item.Object().Parent()->Name()) : std::nullopt);
    data.hasRigidbody.push_back(item.Grows() && item.Get<RigidBody>());
  });
  return data;
}

bool MakeRoomForAnItem(Scene& scene, size_t most, Room from) {
  std::vector<Item*> spent;  // what may go
  size_t count = 0;
  scene.ForEach<Item>([&](Item& item) {
    ++count;
    const auto arrow = item.Get<Arrow>();
    const bool spentArrow = arrow && arrow->canDamage && from != Room::FromNothing;
    if (spentArrow || (from == Room::FromAnything && !item.IsForQuest())) spent.push_back(&item);
  });
  if (count < most) return true;
  const size_t over = count - most + 1;
  if (spent.size() < over) return false;
  std::ranges::partial_sort(spent, spent.begin() + ptrdiff_t(over), {},
                            [](const Item* item) { return item->CreationOrder(); });
  // Out of the count at once, though it goes only at the end of the frame.
  for (size_t i = 0; i < over; ++i) {
    spent[i]->Object().SetActive(false);
    spent[i]->Object().Destroy();
  }
  return true;
}

void LoadItems(Scene& scene, const ItemData& data) {
  for (const Handle<Item>& item : scene.FindAll<Item>()) item->Object().Destroy();
  std::optional<PartsByName> parts;
  for (size_t row = 0; row < data.itemName.size(); ++row) {
    const Handle<Item> kind = scene.The<Inventory>().ReturnItemByName(data.itemName[row]);
    if (!kind) continue;
    SceneObject& copy =
        scene.Instantiate(kind->Object(), data.itemPosition[row], FromEuler(data.itemRotation[row]));
    if (kind->Grows() && data.hasRigidbody[row]) copy.Add<RigidBody>();
    if (const auto arrow = copy.Get<Arrow>()) {
      arrow->canDamage = data.canDamage[row];
      if (!arrow->canDamage) continue;
      if (!parts) parts.emplace(scene);
      StickWhereItWas(copy, *parts, data.parentObject[row], data.rootName[row]);
    }
  }
}

}  // namespace valley
