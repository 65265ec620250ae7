/*
 * Turns a table of item names into finished art: a mesh, the way it lies, an icon and an impact
 * material. MakeItemArt takes the rows from Recipes, sets up a blank map entry for each, and then
 * has Make fill the entries in parallel. Make builds the model once and uses it twice, as it is
 * for the world and, for slender things, in a stouter copy for the icon. RestingHeight works from
 * the stored mesh and lying turn, and ImpactSound from the stored material.
 */
#include "art/items/item_art.h"

#include <optional>
#include <string_view>
#include <vector>

#include "art/items/armor.h"
#include "art/items/lockpicks.h"
#include "art/items/potions.h"
#include "art/items/provisions.h"
#include "art/items/shields.h"
#include "art/items/weapons.h"
#include "art/items/writings.h"
#include "art/kit/palette.h"
#include "engine/base/parallel.h"
#include "engine/render/icon.h"

namespace valley::art {
namespace {

using enum ImpactMaterial;

// How a sort of item lies, and how it sits for its picture.
struct Pose {
  Quat lying;
  Quat portrait;
  // Factors along the model's own x, y and z, applied before the portrait turn; empty leaves shape
  // and colours alone.
  std::optional<Vec3> girth{};  // for slender things: how much stouter they are drawn
};

// Turned about the upright, seen from `above` degrees up, and then leant over in the picture.
Quat Portrait(float yaw, float above, float lean = 0) {
  // The rightmost turn acts first, so the lean comes last and tips the view already chosen. A lean
  // of 45 carries an upright +y axis halfway towards +x.
  return FromEuler({0, 0, -lean}) * FromEuler({-above, 0, 0}) * Yaw(yaw);
}

// Takes +y to -z and +z to +y, so that a model's front faces the sky. The poses below are built
// from it in order of definition, so it has to stay ahead of them.
const Quat kOnItsBack = FromEuler({-90, 0, 0});

const Pose kBlade{kOnItsBack, Portrait(30, 0, 45), Vec3{1.9f, 1, 1.9f}};
const Pose kAxe{kOnItsBack, Portrait(210, 0, 45), Vec3{1.7f, 1, 1.7f}};
const Pose kBow{kOnItsBack, Portrait(215, 0, 45), Vec3{1.9f, 1, 3.5f}};
// The arrow runs along z, hence no lying turn and a girth that spares z. For the picture it is
// first swung up to +y, so that the lean acts on it as on an upright blade.
const Pose kArrow{kNoRotation, Portrait(15, 0, 45) * kOnItsBack, Vec3{3, 3, 1}};
const Pose kShield{FromEuler({90, 180, 0}), Portrait(20, 8)};
const Pose kUpright{kNoRotation, Portrait(170, 14)};
const Pose kHelmet{kNoRotation, Portrait(150, 8)};
const Pose kCrestedHelmet{kNoRotation, Portrait(132, 6)};
const Pose kArmor{kOnItsBack, Portrait(170, 10)};
const Pose kDish{kNoRotation, Portrait(160, 42)};
const Pose kLongFood{kNoRotation, Portrait(0, 48, -32)};
const Pose kPage{Yaw(180), Portrait(-12, 62)};
const Pose kRolledPage{Yaw(180), Portrait(0, 55, -35)};
const Pose kTool{kOnItsBack, Portrait(10, 0, 40)};

struct Recipe {
  std::string_view key;
  // Called once for each row, on whichever thread ParallelFor gives it, so a maker must not write
  // to shared state.
  std::function<MeshRef()> model;
  ImpactMaterial material;
  Pose pose;
  float iconFill = 0.92f;  // share of the picture; the lesser of two siblings looks it
};

// Keys must differ: a repeated one would share a single map entry, which two workers might then
// write at once.
std::vector<Recipe> Recipes() {
  using namespace palette;
  constexpr float kSmall = 0.66f, kMiddling = 0.78f;
  // Binds the argument, so that a maker with one parameter fits the empty signature of `model`.
  // Both are captured by value because the lambda outlives this call.
  const auto with = [](auto model, auto argument) { return [=] { return model(argument); }; };
  return {
      {"Dagger", Dagger, Metal, kBlade, kSmall},
      {"Militia sword", MilitiaSword, Metal, kBlade, kMiddling},
      {"Iron sword", IronSword, Metal, kBlade, kMiddling},
      {"Soldier sword", SoldierSword, Metal, kBlade, kMiddling},
      {"Artelit sword", ArtelitSword, Metal, kBlade},
      {"Big militia sword", BigMilitiaSword, Metal, kBlade},
      {"Big iron sword", BigIronSword, Metal, kBlade},
      {"Big soldier sword", BigSoldierSword, Metal, kBlade},
      {"Waraxe", Waraxe, Metal, kAxe, kMiddling},
      {"Big waraxe", BigWaraxe, Metal, kAxe},
      {"Bow", Bow, Wood, kBow},
      {"Militia bow", MilitiaBow, Wood, kBow},
      {"Professional bow", ProfessionalBow, Wood, kBow},
      {"Arrow", ArrowMesh, Wood, kArrow},
      {"Cheap shield", CheapShield, Wood, kShield, kMiddling},
      {"Militia shield", MilitiaShield, Wood, kShield},

      {"Militia helmet", MilitiaHelmetMesh, Soft, kHelmet, kMiddling},
      {"Iron helmet", IronHelmetMesh, Metal, kHelmet},
      {"Cavalry helmet", CavalryHelmetMesh, Metal, kCrestedHelmet},
      {"Soldier helmet", SoldierHelmetMesh, Metal, kHelmet},
      {"Militia armor", MilitiaArmorMesh, Soft, kArmor},
      {"Iron armor", IronArmorMesh, Metal, kArmor},
      {"Cavalry armor", CavalryArmorMesh, Metal, kArmor},
      {"Soldier armor", SoldierArmorMesh, Metal, kArmor},

      {"Fireball", with(SpellBookMesh, Spell::Fireball), Paper, kPage},
      {"Health recover", with(SpellBookMesh, Spell::HealthRecover), Paper, kPage},
      {"Stamina recover", with(SpellBookMesh, Spell::StaminaRecover), Paper, kPage},
      {"Summon melee", with(SpellBookMesh, Spell::SummonMelee), Paper, kPage},
      {"Summon archer", with(SpellBookMesh, Spell::SummonArcher), Paper, kPage},
      {"Storm spell", with(SpellBookMesh, Spell::Storm), Paper, kPage},

      {"Small health potion", with(VialMesh, kHealth), Glass, kUpright, kSmall},
      {"Simple health potion", with(FlaskMesh, kHealth), Glass, kUpright, kMiddling},
      {"Huge health potion", with(CarboyMesh, kHealth), Glass, kUpright},
      {"Small stamina potion", with(VialMesh, kStamina), Glass, kUpright, kSmall},
      {"Simple stamina potion", with(FlaskMesh, kStamina), Glass, kUpright, kMiddling},
      {"Huge stamina potion", with(CarboyMesh, kStamina), Glass, kUpright},
      {"Small mana potion", with(VialMesh, kMana), Glass, kUpright, kSmall},
      {"Simple mana potion", with(FlaskMesh, kMana), Glass, kUpright, kMiddling},
      {"Huge mana potion", with(CarboyMesh, kMana), Glass, kUpright},
      {"Berserk potion", BerserkPotionMesh, Glass, kUpright},
      {"Paladin potion", PaladinPotionMesh, Glass, kUpright},
      {"Robber potion", RobberPotionMesh, Glass, kUpright},
      {"Breaker potion", BreakerPotionMesh, Glass, kUpright},
      {"Warrior potion", WarriorPotionMesh, Glass, kUpright},
      {"Archimage potion", ArchimagePotionMesh, Glass, kUpright},
      {"Runner potion", RunnerPotionMesh, Glass, kUpright},

      {"Meat", MeatMesh, Soft, kDish},
      {"Roasted meat", RoastedMeatMesh, Soft, kLongFood},
      {"Wine", WineMesh, Glass, kUpright},
      {"Beer", BeerMesh, Wood, kUpright, kMiddling},
      {"Bread", BreadMesh, Soft, kLongFood},
      {"Meat pie", MeatPieMesh, Soft, kDish},
      {"Egg", EggMesh, Soft, kUpright, kSmall},
      {"Omelette", OmeletteMesh, Soft, kDish},
      {"Divivu mushroom", DivivuMushroomMesh, Soft, kUpright, kMiddling},
      {"Hell mushroom", HellMushroomMesh, Soft, kUpright, kMiddling},
      {"Artelis mushroom", ArtelisMushroomMesh, Soft, kUpright},

      {"One-off lockpick", OneOffLockpickMesh, Metal, kTool, kMiddling},
      {"Professional lockpick", ProfessionalLockpickMesh, Metal, kTool},
      {"Head note", HeadNoteMesh, Paper, kPage, kMiddling},
      {"Royalists orders", RoyalistOrdersMesh, Paper, kRolledPage},
      {"Republican's orders", RepublicanOrdersMesh, Paper, kPage},
      {"Old book", OldBookMesh, Paper, kPage},
      {"Dragon scroll", DragonScrollMesh, Paper, kPage},
  };
}

// Stouter, and lighter in its dark parts: as it is, a bow would be a brown line on a brown slot.
Mesh Emboldened(Mesh mesh, Vec3 girth) {
  constexpr float kGreatestLift = 0.8f;
  for (Vertex& vertex : mesh.vertices) {
    const Color color = vertex.color.ToColor();
    // Judged by the brightest channel, so a full red counts as light. If that channel is 0.25,
    // darkness is 0.75 and the shading factor 1 + 0.8 * 0.75 = 1.6; at full brightness it is 1.
    const float darkness = 1 - std::max({color.r, color.g, color.b});
    vertex.color = Rgba8::From(color.Shaded(1 + kGreatestLift * darkness));
    vertex.position *= girth;
  }
  return mesh;
}

ItemArt Make(const Recipe& recipe) {
  const MeshRef mesh = recipe.model();
  const Mesh sitter = recipe.pose.girth ? Emboldened(*mesh, *recipe.pose.girth) : *mesh;
  // What the item leaves free is split between two sides: a fill of 0.92 gives margins of 0.04,
  // kSmall gives 0.17.
  const IconView view{.turn = recipe.pose.portrait, .margin = (1 - recipe.iconFill) / 2};
  return {mesh, recipe.pose.lying, std::make_shared<const Bitmap>(RenderIcon(sitter, view)), recipe.material};
}

}  // namespace

SoundRef ImpactSound(const SoundLibrary& sounds, ImpactMaterial material) {
  switch (material) {
    case Metal: return sounds.metalImpact;
    case Wood: return sounds.woodImpact;
    case Glass: return sounds.glassImpact;
    case Soft: return sounds.softImpact;
    case Paper: return sounds.paperImpact;
  }
  return nullptr;
}

float ItemArt::RestingHeight() const {
  Bounds bounds;
  // Each call walks the whole mesh, which must be set. A lowest turned vertex at y = -0.05 gives a
  // height of 0.05; a mesh wholly above its origin gives a negative one.
  for (const Vertex& vertex : mesh->vertices) bounds.Add(lying * vertex.position);
  return -bounds.min.y;
}

ItemArtByKey MakeItemArt() {
  const std::vector<Recipe> recipes = Recipes();
  ItemArtByKey items;
  // All entries are inserted before the workers start, because a map must not grow while other
  // threads search it. After that each worker only looks up its own entry and assigns to it, which
  // needs no lock.
  for (const Recipe& recipe : recipes) items.emplace(recipe.key, ItemArt());
  ParallelFor(recipes.size(), [&](size_t i) { items.find(recipes[i].key)->second = Make(recipes[i]); });
  return items;
}

}  // namespace valley::art
