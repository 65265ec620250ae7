/*
 * Makes the people of the world from cast.toml, and the templates of the two creatures the player
 * can summon. Each entry becomes an object whose tag decides its layer and whose fields decide its
 * brain: a warrior, a villager, or none for a neutral. Items, markers and the player must exist
 * before AddCast runs, since loot, places, patrols and summons refer to them. One CastMaker serves
 * the whole file, so its seeds run on from person to person.
 */
#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/decline_animation_script.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "game/items/loot.h"
#include "names/layers.h"
#include "scenes/valley/figures.h"
#include "scenes/valley/spot.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

constexpr float kSensesRadius = 10;

Layer LayerOf(Tag side) {
  const std::pair<Tag, Layer> layers[] = {
      {tag::kRoyalist, layer::kRoyalist}, {tag::kRepublican, layer::kRepublican},
      {tag::kBandit, layer::kBandit},     {tag::kUndead, layer::kUndead},
      {tag::kSummoned, layer::kSummoned}, {tag::kNeutral, layer::kNeutral}};
  const auto* found = std::ranges::find(layers, side, &std::pair<Tag, Layer>::first);
  // A side without a row above counts as a villager, so a new side with a layer of its own needs a
  // row.
  return found == std::end(layers) ? layer::kVillage : found->second;
}

art::Look ReadLook(const Content& entry, uint64_t seed, float pace) {
  return {
      .role = entry["role"].OneOf(art::kRoleNames),
      .fighting = entry.Has("fighting") ? entry["fighting"].OneOf(art::kFightingNames) : art::Fighting::None,
      .seed = seed,
      .leader = entry.Or("leader", false),
      .pace = pace};
}

int ReadAtLeast(const Content& number, int least) {
  if (number.As<int>() < least) number.Fail(fmt::format("expected {} or more", least));
  return number.As<int>();
}

GuardAI& AddWarrior(SceneObject& object, const Content& entry) {
  // This reads the object's tag, so the tag must be set before a warrior is added.
  if (!IsWarriorTag(object.GetTag())) entry["tag"].Fail("this side has no warriors");
  const art::Fighting fighting = entry["fighting"].OneOf(art::kFightingNames);
  if (fighting == art::Fighting::None) entry["fighting"].Fail("leave this out for one who does not fight");
  GuardAI& warrior = object.Add<GuardAI>();
  warrior.guardHP = ReadAtLeast(entry["health"], 1);
  warrior.damage = ReadAtLeast(entry["damage"], 0);
  warrior.armor = ReadAtLeast(entry["armor"], 0);
  warrior.experience = ReadAtLeast(entry["experience"], 0);
  // Any other way of fighting leaves all three flags as GuardAI sets them itself or false.
  warrior.twoHand = fighting == art::Fighting::TwoHanded;
  warrior.isArcher = fighting == art::Fighting::Archer;
  warrior.isMage = fighting == art::Fighting::Mage;
  return warrior;
}

void AddVillager(SceneObject& object, const Content& entry) {
  CivilianAI& villager = object.Add<CivilianAI>();
  villager.hpCivilian = ReadAtLeast(entry["health"], 1);
  villager.experience = ReadAtLeast(entry["experience"], 0);
  // Only a villager with escort_damage gets a second brain; the others keep CivilianAI alone.
  if (!entry.Has("escort_damage")) return;
  // The brain that takes over once he is arrested.
  SummonedAI& escort = object.Add<SummonedAI>();
  escort.SetEnabled(false);
  // Both values start at the health from content: a villager of 30 gives an escort 30 and 30.
  escort.guardHP = escort.currentHP = villager.hpCivilian;
  escort.damage = ReadAtLeast(entry["escort_damage"], 0);
}

void AddSenses(SceneObject& object) {
  object.Add<ConeOfView>();
  // The senses have a layer different from the body's, so they sit on a child.
  SceneObject& senses = object.CreateChild("Senses");
  senses.SetLayer(layer::kTriggerFraction);
  senses.Add<SphereCollider>(kSensesRadius).SetTrigger(true);
  senses.Add<FractionTrigger>();
}

void AddPatrol(SceneObject& object, const Content& route) {
  std::vector<ObjectHandle>& points = object.Add<CitizenAIPatrol>().walkingPoints;
  const auto name = route.As<std::string>();
  // Markers are numbered from 1, and the list's size gives the next number. The search ends at the
  // first gap: with "Road 1", "Road 2" and "Road 4" the patrol has two points.
  while (const ObjectHandle next = object.GetScene().Find(fmt::format("{} {}", name, points.size() + 1)))
    points.push_back(next);
  if (points.empty()) route.Fail("there is no marker \"" + name + " 1\"");
}

class CastMaker {
 public:
  CastMaker(Scene& scene, const Assets& assets) : scene_(scene), assets_(assets) {}

  void AddCharacter(const Content& entry) {
    const Transform place = ReadPlace(entry, scene_, assets_);
    SceneObject& object = scene_.Create(entry["name"].As<std::string>(), place.position, place.rotation);
    object.SetActive(entry.Or("active", true));
    // The tag goes on before anything else is added, because the branch below, AddWarrior and the
    // layer in AddBody all depend on it.
    object.SetTag(ReadTag(entry["tag"]));
    // A neutral gets a body and no more: no brain, senses, loot or patrol, and such fields in the
    // entry are not read.
    if (object.HasTag(tag::kNeutral)) return AddBody(object, entry);
    if (entry.Has("fighting")) {
      // The argument is worked out before the call, so GuardAI has its flags by the time it is
      // asked for its speed. That speed sets both the figure's pace and the NavAgent; others take
      // the default.
      AddBody(object, entry, AddWarrior(object, entry).RunningSpeed());
    } else {
      AddVillager(object, entry);
      AddBody(object, entry);
    }
    AddSenses(object);
    ReadLoot(entry, object.Add<Loot>());
    if (entry.Has("patrol")) AddPatrol(object, entry["patrol"]);
  }

  // A template to be copied at each summoning. It gets an empty Loot and no senses, and unlike a
  // character it must say how it fights.
  SceneObject& AddSummonTemplate(const Content& entry) {
    SceneObject& object = scene_.CreateTemplate(entry["name"].As<std::string>());
    object.SetTag(tag::kSummoned);
    AddBody(object, entry);
    object.Add<Loot>();
    SummonedAI& summon = object.Add<SummonedAI>();
    summon.isArcher = entry["fighting"].OneOf(art::kFightingNames) == art::Fighting::Archer;
    summon.guardHP = ReadAtLeast(entry["health"], 1);
    summon.damage = ReadAtLeast(entry["damage"], 0);
    return object;
  }

 private:
  void AddBody(SceneObject& object, const Content& entry, float pace = GameManager::stableLightRunningSpeed) {
    object.SetLayer(LayerOf(object.GetTag()));
    // The first person gets seed 1, the next 2, and the summons come last. An entry inserted in
    // the middle therefore shifts the seeds, and with them the looks, of everyone after it.
    figures_.AddPerson(object, ReadLook(entry, ++seed_, pace));
    object.Add<DeclineAnimationScript>();
    // The box is 1.8 high with its centre at 0.9, so it reaches from the feet up.
    object.Add<BoxCollider>(Vec3(0.7f, 1.8f, 0.6f), kUp * 0.9f);
    object.Add<NavAgent>().speed = pace;
    object.Add<AudioSource>().maxDistance = 20;
  }

  Scene& scene_;
  const Assets& assets_;
  FigureMaker figures_;
  uint64_t seed_ = 0;
};

}  // namespace

void AddCast(Scene& scene, const Assets& assets) {
  Content::Read(ContentFolder() / "cast.toml", [&](const Content& file) {
    CastMaker maker(scene, assets);
    for (const Content& entry : file["characters"].Elements()) maker.AddCharacter(entry);
    auto& player = scene.The<PlayerController>();
    player.summonedMelee = maker.AddSummonTemplate(file["melee_summon"]);
    player.summonedArcher = maker.AddSummonTemplate(file["archer_summon"]);
    // An entry may start inactive, so the search has to include such objects.
    scene.The<GameManager>().stranger = scene.FindIncludingInactive("Stranger");
    if (!scene.The<GameManager>().stranger) file["characters"].Fail("missing character \"Stranger\"");
  });
}

}  // namespace valley
