#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "game/dialogue/dialogue.h"
#include "game/items/loot.h"
#include "names/layers.h"
#include "scenes/valley/figures.h"
#include "scenes/valley/spot.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

Layer LayerOf(Tag side) {
  const std::pair<Tag, Layer> layers[] = {
      {tag::kRoyalist, layer::kRoyalist}, {tag::kRepublican, layer::kRepublican},
      {tag::kBandit, layer::kBandit},     {tag::kUndead, layer::kUndead},
      {tag::kSummoned, layer::kSummoned}, {tag::kNeutral, layer::kNeutral}};
  const auto* found = std::ranges::find(layers, side, &std::pair<Tag, Layer>::first);
  return found == std::end(layers) ? layer::kVillage : found->second;
}

art::Look ReadLook(const Content& entry, uint64_t seed) {
  return {
      .role = entry["role"].OneOf(art::kRoleNames),
      .fighting = entry.Has("fighting") ? entry["fighting"].OneOf(art::kFightingNames) : art::Fighting::None,
      .seed = seed,
      .leader = entry.Or("leader", false)};
}

class CastMaker {
 public:
  CastMaker(Scene& scene, const Assets& assets) : scene_(scene), assets_(assets) {}

  void AddCharacter(const Content& entry) {
    const Transform place = ReadPlace(entry, scene_, assets_);
    SceneObject& object = scene_.Create(entry["name"].As<std::string>(), place.position, place.rotation);
    object.SetActive(entry.Or("active", true));
    AddBody(object, ReadTag(entry["tag"]), entry);
    if (object.HasTag(tag::kNeutral)) return;
    object.Add<ConeOfView>();
    ReadLoot(entry, object.Add<Loot>());
    if (entry.Has("fighting")) {
      object.Add<GuardAI>().guardHP = entry["health"].As<int>();
    } else {
      object.Add<CivilianAI>().hpCivilian = entry["health"].As<int>();
    }
  }

  SceneObject& AddSummonTemplate(const Content& entry) {
    SceneObject& object = scene_.CreateTemplate(entry["name"].As<std::string>());
    AddBody(object, tag::kSummoned, entry);
    object.Add<Loot>();
    SummonedAI& summon = object.Add<SummonedAI>();
    summon.guardHP = entry["health"].As<int>();
    summon.damage = entry["damage"].As<int>();
    return object;
  }

 private:
  void AddBody(SceneObject& object, Tag side, const Content& entry) {
    object.SetTag(side);
    object.SetLayer(LayerOf(side));
    figures_.AddPerson(object, ReadLook(entry, ++seed_));
    object.Add<BoxCollider>(Vec3(0.7f, 1.8f, 0.6f), kUp * 0.9f);
    object.Add<NavAgent>();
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
    scene.The<GameManager>().stranger = scene.FindIncludingInactive("Stranger");
    if (!scene.The<GameManager>().stranger) file["characters"].Fail("missing character \"Stranger\"");
  });
}

void AddSpeakers(Scene& scene) {
  Content::Read(ContentFolder() / "speakers.toml", [&](const Content& file) {
    for (const std::string& pool : file["pools"].AsList<std::string>()) scene.Create(pool).Add<Dialogue>();
    for (const auto& [name, entry] : file["speakers"].Fields()) {
      const ObjectHandle object = scene.FindIncludingInactive(name);
      if (!object) entry.Fail("there is no such object");
      Dialogue& speaker = object->Add<Dialogue>();
      speaker.personName = entry["name"].As<std::string>();
      if (speaker.personName != kMerchantName) continue;
      speaker.sentences = entry["lines"].AsList<std::string>();
      if (speaker.sentences.empty()) entry["lines"].Fail("a merchant needs a greeting");
    }
  });
}

}  // namespace valley
