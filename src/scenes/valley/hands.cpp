/*
 * Builds what the player sees of the hero: jointed arms, the held weapon or spell, and a body for
 * each class that starts hidden. AddHands fills two tables in Hands: `holds`, from an item's key
 * to the arm rigs and any extra object it needs, and `outfits`, from a class to its arms, sleeves
 * and body. Dress comes last because it needs the outfits in place.
 */
#include "scenes/valley/hands.h"

#include "art/effects/magic.h"
#include "art/hands/arms.h"
#include "art/hands/arms_rig.h"
#include "art/hands/stances.h"
#include "art/items/weapons.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/valley/effects.h"
#include "scenes/valley/figures.h"

namespace valley {
namespace {

using namespace art::hands;

constexpr Material kInHand{.inHand = true};
const Vec3 kBodyPlace{-0.4f, 0, 1.55f};  // from here it falls into the middle of the view from above

constexpr std::pair<const char*, art::Spell> kSpells[] = {
    {"Fireball", art::Spell::Fireball},
    {"Storm spell", art::Spell::Storm},
    {"Health recover", art::Spell::HealthRecover},
    {"Stamina recover", art::Spell::StaminaRecover},
    {"Summon melee", art::Spell::SummonMelee},
    {"Summon archer", art::Spell::SummonArcher},
};

SceneObject& AddHidden(SceneObject& parent, std::string name) {
  SceneObject& child = parent.CreateChild(std::move(name));
  child.SetActive(false);
  return child;
}

// The rules turn and scale a hand object as they please; its model keeps to the socket all the same.
SceneObject& AddHandObject(SceneObject& hands, std::string name, int arm) {
  // `arm` is an offset into the skeleton; adding kHeld picks the joint that holds things on that
  // arm.
  const std::string& joint = ArmsSkeleton()[arm + kHeld].name;
  SceneObject& socket = hands.CreateChild(joint);
  socket.Add<JointSocket>(joint);
  SceneObject& object = socket.CreateChild(std::move(name));
  object.Add<MeshRenderer>(Model(), kInHand).atParent = true;
  return object;
}

SceneObject& AddJointed(SceneObject& hands, const MeshRef& mesh) {
  SceneObject& object = AddHidden(hands, "Jointed " + mesh->name);
  object.Add<FigureRenderer>(mesh, kInHand);
  return object;
}

constexpr std::pair<const char*, Sleeves> kBodyArmors[] = {
    {"", Sleeves::Own},
    {"Militia armor", Sleeves::Militia},
    {"Iron armor", Sleeves::Iron},
    {"Cavalry armor", Sleeves::Cavalry},
    {"Soldier armor", Sleeves::Soldier},
};

void AddOutfits(Hands& hands, SceneObject& player) {
  FigureMaker maker;
  const auto add = [&](PlayerClass hero, Hero arms, art::Look look) {
    SceneObject& body = AddHidden(player, "Body");
    body.SetLocalPosition(kBodyPlace);
    // An archer's body carries the string of a bow that is not there.
    if (look.fighting == art::Fighting::Archer) look.fighting = art::Fighting::OneHanded;
    maker.AddPerson(body, look);
    body.DestroyChildren();  // a fighter's weapon, shield and markers
    Hands::Outfit& outfit = hands.outfits[hero];
    for (const auto& [key, sleeves] : kBodyArmors) outfit.sleeves[key] = HeroArms(arms, sleeves);
    // Must follow the loop that fills the sleeves, since operator[] would quietly insert an empty
    // model for a missing key.
    outfit.arms = AddJointed(hands.Object(), outfit.sleeves[""].Finest());
    outfit.body = body;
  };
  add(PlayerClass::Robber, Hero::Robber, art::kRobberHero);
  add(PlayerClass::Paladin, Hero::Paladin, art::kPaladinHero);
  add(PlayerClass::Mage, Hero::Mage, art::kMageHero);
}

Hands::Hold HoldOf(Wielding wielding) {
  // The first rig is for the item alone, the second for the item beside a shield. The second stays
  // null where no hand is left for one.
  return {MakeArmsRig(wielding, false),
          LeavesHandForShield(wielding) ? MakeArmsRig(wielding, true) : nullptr};
}

void AddMeleeHolds(Hands& hands) {
  const auto add = [&](Wielding wielding, std::initializer_list<const char*> keys) {
    // One hold is built per way of wielding and copied to each key, so the weapons of a group
    // share their rigs.
    const Hands::Hold hold = HoldOf(wielding);
    for (const char* key : keys) hands.holds[key] = hold;
  };
  add(Wielding::Dagger, {"Dagger"});
  add(Wielding::OneHand, {"Waraxe", "Militia sword", "Iron sword", "Soldier sword", "Artelit sword"});
  add(Wielding::TwoHand, {"Big waraxe", "Big militia sword", "Big iron sword", "Big soldier sword"});
}

void AddBowHolds(Hands& hands) {
  // The three bows share one rig, but each gets its own jointed model, hidden at first. The key is
  // the mesh's own name, so renaming a bow's mesh would also move its hold to another key.
  const RigRef rig = MakeArmsRig(Wielding::Bow, false);
  for (const MeshRef& bow : {art::Bow(), art::MilitiaBow(), art::ProfessionalBow()}) {
    hands.holds[bow->name] = {.alone = rig, .extra = AddJointed(hands.Object(), JointedBow(*bow))};
  }
}

void AddSpellHolds(Hands& hands, SceneObject& palm) {
  // `hold` is reused from spell to spell: the rigs stay the same, and `extra` is overwritten
  // before each copy goes into the table.
  Hands::Hold hold = HoldOf(Wielding::Spell);
  for (const auto& [key, spell] : kSpells) {
    hold.extra = AddEffect(palm, std::string(key) + " glow", art::HeldSpellEffect(spell), kInHand);
    hold.extra->SetActive(false);
    hands.holds[key] = hold;
  }
}

}  // namespace

Hands& AddHands(SceneObject& player, SceneObject& camera) {
  const Hands::Hold bare = HoldOf(Wielding::Fists);
  player.Add<Animator>(bare.alone);

  Hands& hands = camera.CreateChild("Hands").Add<Hands>();
  const SceneObject& rightHand = AddHandObject(hands.Object(), "PlayerWeapon", kRightArm);
  hands.leftHand = AddHandObject(hands.Object(), "BowWeapon", kLeftArm);
  hands.holds[""] = bare;
  AddMeleeHolds(hands);
  AddBowHolds(hands);
  // Passes the socket and not the hand object, so that turning or scaling the hand object leaves
  // the glows alone.
  AddSpellHolds(hands, *rightHand.Parent());
  AddOutfits(hands, player);
  hands.Dress(PlayerClass::Robber);
  return hands;
}

}  // namespace valley
