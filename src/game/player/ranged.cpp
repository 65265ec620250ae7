// The bow's shot and the spells, at the moment when they leave the hand.
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/sides.h"
#include "game/combat/arrow.h"
#include "game/combat/fireball.h"
#include "game/combat/summoned_ai.h"
#include "game/core/audio_manager.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/inventory.h"
#include "game/items/item_lines.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "game/skills/skill_manager.h"
#include "names/clips.h"
#include "names/items.h"
#include "names/layers.h"
#include "names/objects.h"

namespace valley {
namespace {

// Measured along the camera's own up direction, so the starting point tilts with the view.
constexpr float kCastBelowEyes = 0.2f;
constexpr float kSummoningRange = 5;

// The first of the smallest stacks, so that slots come free as soon as they can.
Handle<SlotInfo> FindQuiver(const Inventory& bag) {
  // Stacks of 12, 5 and 5 give the second slot, because an equal stack does not replace the one
  // already found. Without arrows the handle stays null.
  Handle<SlotInfo> smallest;
  for (const Handle<SlotInfo>& slot : bag.images) {
    const bool holdsArrows = slot->item && slot->item->itemName == item_key::kArrow;
    if (holdsArrows && (!smallest || slot->amountOfItems < smallest->amountOfItems)) smallest = slot;
  }
  return smallest;
}

// The member pointer lets the caller name the sound while the manager is looked up here.
void PlayExtraSound(const PlayerController& player, SoundRef AudioManager::*sound) {
  const Scene& scene = player.GetScene();
  scene.Find<AudioSource>(object_name::kExtraPlayerSounds)->PlayOnce(scene.The<AudioManager>().*sound);
}

// A spell's own numbers are those of its item, which the bag shows.
const Item& SpellInHand(const PlayerController& player) {
  // The weapon is dereferenced unchecked. SpawnSpell looks for a spell only when `hand.spell` is
  // set, so the casts below can count on it.
  return *player.GetScene().The<HandWeaponScript>().weapon;
}

// Each of these tells whether the spell has worked, for only then is it paid for.

bool Throw(PlayerController& player, const SceneObject& pattern) {
  const SceneObject& camera = player.main->Object();
  Fireball::Cast(pattern, player.Object(), camera.Position() - camera.Up() * kCastBelowEyes,
                 SpellPowerOf(SpellInHand(player)));
  // A throw has no way to fail here, so it is always paid for.
  return true;
}

// `current` refers to the player's own field. With 90 of 100 and a power of 25 it ends at 100, and
// the spell counts as worked even if nothing was missing.
bool Recover(PlayerController& player, int& current, int maximum) {
  player.GetScene().The<SkillManager>().Practise(Stat::RecoverSpells);
  current = std::min(maximum, current + SpellPowerOf(SpellInHand(player)));
  PlayExtraSound(player, &AudioManager::recoverSound);
  return true;
}

// The point must lie within range of the player, must not be on a character, and must be reachable
// on foot from where he stands. An empty result means that the spell fails.
std::optional<Vec3> SummoningPoint(const PlayerController& player) {
  const std::optional<RayHit> hit = player.CastCrosshair(CrosshairRay::PanelWithTriggers);
  if (!hit || Distance(hit->point, player.Position()) > kSummoningRange) return std::nullopt;
  const Tag side = hit->collider->Object().GetTag();
  const bool isCharacter = IsVillagerTag(side) || IsWarriorTag(side) || IsPlayerSide(side);
  if (isCharacter || !player.GetScene().GetNavigation().FindPath(player.Position(), hit->point).Exists())
    return std::nullopt;
  return hit->point;
}

bool CallAlly(PlayerController& player, const SceneObject& pattern, ObjectHandle& current) {
  // The place is settled before anything changes, so a bad aim costs no mana and leaves the former
  // ally standing.
  const std::optional<Vec3> point = SummoningPoint(player);
  if (!point) return false;
  Scene& scene = player.GetScene();
  if (current) {
    // The triggers keep lists of the objects near them. The old ally is taken out before it is
    // destroyed and before `current` changes, or the lists would go on holding a handle to it.
    scene.ForEach<FractionTrigger>(
        [&](FractionTrigger& trigger) { std::erase(trigger.objectsInRadius, current); });
    current->Destroy();
  }
  scene.The<SkillManager>().Practise(Stat::SummonSpells);
  // `current` is the player's field for this kind of ally, so the next cast of the same spell
  // finds this one and replaces it.
  current = player.Summon(pattern, *point, pattern.Rotation()).Object();
  PlayExtraSound(player, &AudioManager::summonSound);
  return true;
}

// The key is compared with the name of the item in hand, and the result of `cast` decides whether
// mana is taken.
struct Spell {
  std::string_view key;
  bool (*cast)(PlayerController&);
};
// The lambdas capture nothing, so they convert to plain function pointers. The two summoning rows
// pass different fields, which lets one melee ally and one archer stand at the same time.
constexpr Spell kSpells[] = {
    {item_key::kFireball, [](auto& p) { return Throw(p, *p.fireball); }},
    {item_key::kStormSpell, [](auto& p) { return Throw(p, *p.stormPrefab); }},
    {item_key::kHealthRecover, [](auto& p) { return Recover(p, p.currentHealth, p.hpPlayer); }},
    {item_key::kStaminaRecover, [](auto& p) { return Recover(p, p.currentStamina, p.staminaPlayer); }},
    {item_key::kSummonMelee, [](auto& p) { return CallAlly(p, *p.summonedMelee, p.currentSummonedMelee); }},
    {item_key::kSummonArcher,
     [](auto& p) { return CallAlly(p, *p.summonedArcher, p.currentSummonedArcher); }},
};

}  // namespace

void PlayerController::BowSimpleDamage() {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Panel);
  if (!hit) return;
  auto& bag = The<Inventory>();
  auto& hand = The<HandWeaponScript>();
  const Vec3 bow = hand.leftHand->Position();
  // The arrow leaves from the left hand but flies towards the point under the crosshair.
  // Normalizing first keeps its speed the same at any distance.
  const Arrow* shot = Arrow::Shoot(Object(), bow, Normalized(hit->point - bow) * Arrow::kSpeed,
                                   hand.weaponDamage, layer::kArrowPlayer);
  // No arrow leaves the bag unless one has really been shot.
  if (!shot) {
    bag.SayNoRoomInTheValley();
  } else if (const Handle<SlotInfo> quiver = FindQuiver(bag)) {
    bag.Remove(*quiver, 1);
  }
  hand.PutArrowAway();
  GetAnimator().SetBool(clip::kIsDrawingArrow, false);
}

// Mana is checked before the cast and taken after it. At a cost of 30, a player with 30 casts and
// is left with 0, while one with 29 gets the notice instead.
void PlayerController::SpawnSpell() {
  const auto& hand = The<HandWeaponScript>();
  // An empty hand or an ordinary weapon ends the search at once, before `weapon` is dereferenced.
  const Spell* spell =
      hand.spell ? std::ranges::find(kSpells, hand.weapon->itemName, &Spell::key) : std::end(kSpells);
  if (spell == std::end(kSpells)) return;
  const int mana = ManaCostOf(*hand.weapon);
  if (currentMana < mana) {
    // The running notice is stopped first, or its end would hide the new one too early.
    Notices().StopRoutines(&PlayerNotices::EnoughMana);
    Notices().StartRoutine(&PlayerNotices::EnoughMana);
  } else if (spell->cast(*this)) {
    currentMana -= mana;
  }
}

}  // namespace valley
