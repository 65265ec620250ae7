/*
 * Shows the equipped weapon and shield in the player's hands and keeps the damage they fight with.
 * ChangeWeaponInHand reads the inventory into the fields first, because the damage rule and the
 * posing work from them. The right hand shows a melee weapon or a drawn arrow, the left hand a
 * shield or, with a bow, the bow itself. Poses come from tables looked up by item name.
 */
#include "game/items/hand_weapon_script.h"

#include "engine/render/mesh_renderer.h"
#include "game/items/inventory.h"
#include "game/items/item_lines.h"
#include "game/player/hands.h"
#include "names/clips.h"
#include "names/items.h"

namespace valley {
namespace {

// These are the hand objects' own transforms. The models are drawn by their grips, whatever stands here.
struct HandPose {
  // Matched against the item's name. It is empty in the general poses, which are applied directly
  // and never looked up.
  std::string_view key;
  Vec3 euler, scale;
  std::optional<Vec3> position;
};

constexpr HandPose kOneHanded{"", {165, 24, 171}, Vec3(1), Vec3(-0.011f, 0.004f, -0.004f)};
constexpr HandPose kTwoHanded{"", {147, 5, -16}, {1, 0.7f, 1}, Vec3(0.071f, 0.08f, 0.045f)};
constexpr HandPose kDrawnArrow{"", {-190, 90, 90}, Vec3(0.2f)};
constexpr HandPose kRightHandPoses[] = {
    {"Iron sword", {131, -72, 76}, Vec3(0.2f)},
    {"Big iron sword", {116, -55, 314}, Vec3(0.3f), Vec3(0.001f, 0.01f, 0.041f)},
    {"Militia sword", {165, 24, 317}, Vec3(40)},
    {"Big militia sword", {147, 5, 317}, Vec3(60)},
    {"Soldier sword", {219, -61, -15}, Vec3(0.6f)},
    {"Big waraxe", {147, 6, 511}, {2, 2, 2.5f}, Vec3(0.046f, 0.067f, 0.053f)},
};
constexpr HandPose kLeftHandPoses[] = {
    {"Militia bow", {15, 90, 90}, Vec3(0.15f)},
    {"Professional bow", {15, 90, 90}, Vec3(40)},
    {item_key::kMilitiaShield, {-20, -180, 160}, Vec3(40)},
    {item_key::kCheapShield, {-48, -294, 120}, Vec3(0.3f)},
};
constexpr HandPose kRaisedShieldPoses[] = {
    {item_key::kMilitiaShield, {-146, 120, -120}, Vec3(40)},
    {item_key::kCheapShield, {-35, 213, 112}, Vec3(0.3f)},
};

void Apply(SceneObject& hand, const HandPose& pose) {
  // A pose without a position leaves the hand where it is; rotation and scale are always replaced.
  hand.SetLocal({pose.position.value_or(hand.LocalPosition()), FromEuler(pose.euler), pose.scale});
}

void Apply(SceneObject& hand, std::span<const HandPose> poses, const Item& held) {
  const auto pose = std::ranges::find(poses, held.itemName, &HandPose::key);
  if (pose != poses.end()) Apply(hand, *pose);
}

void Hold(SceneObject& hand, const Item* item) {
  // Null empties the hand by giving it a model with nothing in it.
  hand.Get<MeshRenderer>()->model = item ? item->Get<MeshRenderer>()->model : Model();
}

}  // namespace

void HandWeaponScript::OnFrame() {
  FindUpward<Animator>()->SetBool(clip::kTwoHand, weapon && weapon->weaponType == WeaponType::TwoHand);
}

void HandWeaponScript::ChangeWeaponInHand() {
  const auto& bag = The<Inventory>();
  weapon = bag.weaponImage->item;
  // Bare hands and spells count as melee too; only a bow does not.
  melee = !weapon || weapon->weaponType != WeaponType::Bow;
  spell = weapon && weapon->itemInventoryTag == ItemCategory::Spell;
  // Set here because ApplyDamageRule skips bare hands, which would otherwise keep the damage of
  // the last weapon.
  if (!weapon) weaponDamage = 1;
  ApplyDamageRule();
  PoseRightHand();
  PoseLeftHand();
  FindUpward<Hands>()->Wield(weapon ? weapon->itemName : "", static_cast<bool>(bag.shieldImage->item));
}

void HandWeaponScript::ApplyDamageRule() {
  if (weapon && !spell) weaponDamage = WeaponDamageOf(*weapon);
}

void HandWeaponScript::PoseRightHand() {
  // A change of any equipment slot leads here, so without this test putting on a helmet would wipe
  // the arrow off a drawn bow.
  if (!melee && ShowsArrow()) return;
  Hold(Object(), melee && !spell ? weapon.Get() : nullptr);
  if (!weapon || !melee) return;
  // The general pose goes first and the item's own over it. "Iron sword" names no position and so
  // keeps the one from kOneHanded, while "Big waraxe" replaces everything.
  Apply(Object(), weapon->weaponType == WeaponType::TwoHand ? kTwoHanded : kOneHanded);
  Apply(Object(), kRightHandPoses, *weapon);
}

void HandWeaponScript::PoseLeftHand() {
  // The bow takes the left hand, so a shield is shown only with other weapons, spells or bare
  // hands.
  const Handle<Item> held = melee ? The<Inventory>().shieldImage->item : weapon;
  Hold(*leftHand, held.Get());
  if (held) Apply(*leftHand, kLeftHandPoses, *held);
}

void HandWeaponScript::PoseShield(bool raised) {
  const Handle<Item> shield = The<Inventory>().shieldImage->item;
  if (shield)
    Apply(*leftHand, raised ? std::span<const HandPose>(kRaisedShieldPoses) : kLeftHandPoses, *shield);
}

void HandWeaponScript::DrawArrow() {
  Hold(Object(), &The<Inventory>().Template(item_key::kArrow));
  Apply(Object(), kDrawnArrow);
}

void HandWeaponScript::PutArrowAway() {
  // Anything else in the right hand is left alone, so a weapon taken up in the meantime does not
  // vanish.
  if (ShowsArrow()) Hold(Object(), nullptr);
}

bool HandWeaponScript::ShowsArrow() const {
  // Judged by the model on display rather than by a flag, so the answer cannot disagree with what
  // the hand shows.
  return Get<MeshRenderer>()->model.Finest() ==
         The<Inventory>().Template(item_key::kArrow).Get<MeshRenderer>()->model.Finest();
}

}  // namespace valley
