/*
 * Fills QuestManager for a scene that already holds its people, items and places. ReadQuests turns
 * a content file into one Quest per row of QuestTable and puts a marker on the target of each
 * stage; AddQuests runs it on quests.toml and then hands the manager the objects it refers to
 * directly. Objects are looked up by name, inactive ones included, and a missing one is reported
 * as an error.
 */
#include "scenes/quests/quests.h"

#include "engine/base/error.h"
#include "engine/storage/content.h"
#include "game/items/inventory.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_table.h"
#include "names/items.h"
#include "names/objects.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

using namespace object_name;

SceneObject& Named(Scene& scene, std::string_view name) {
  const ObjectHandle object = scene.FindIncludingInactive(name);
  if (!object) throw Error("the quests need an object \"{}\"", name);
  return *object;
}

// Reuses a marker that is already there, so stages or quests that name the same object share one,
// and reading the quests again adds no second.
QuestMarker& Mark(SceneObject& target) {
  const auto marker = target.Get<QuestMarker>();
  return marker ? *marker : target.Add<QuestMarker>();
}

std::string ReadText(const Content& text) {
  if (text.As<std::string>().empty()) text.Fail("is empty");
  return text.As<std::string>();
}

void ReadRewards(Scene& scene, const Content& terms, Quest& quest) {
  quest.goldReward = terms.Or("gold", 0);
  quest.experienceReward = terms.Or("experience", 0);
  quest.prestigeReward = terms.Or("prestige", 0);
  // Without an item the quest keeps the default objectReward it was made with, while missing
  // numbers become 0.
  if (!terms.Has("item")) return;
  quest.objectReward = ReadItem(terms["item"], scene).item;
}

Quest ReadQuest(Scene& scene, const Content& terms, const QuestRow& row) {
  Quest quest;
  quest.key = row.key;
  quest.questName = row.title;
  quest.description = ReadText(terms["description"]);
  ReadRewards(scene, terms, quest);
  const std::vector<Content> stages = terms["stages"].Elements();
  // QuestTable fixes the number of stages, so the content file may reword them but not add or drop
  // any.
  if (stages.size() != row.stages) terms["stages"].Fail(fmt::format("this quest has {} stages", row.stages));
  for (const Content& stage : stages) {
    const ObjectHandle target = scene.FindIncludingInactive(stage["marker"].As<std::string>());
    if (!target) stage["marker"].Fail("there is no such object");
    quest.targets.emplace_back(Mark(*target));
    quest.goal.push_back(ReadText(stage["goal"]));
  }
  // `targets` and `goal` run in parallel, one of each per stage. The first target is where the
  // quest starts, so a quest needs at least one stage.
  quest.currentQuestMarker = quest.targets.front();
  return quest;
}

// The marker is on the spot and not on the mushroom, because a load makes all loose items anew.
SceneObject& PlantMushroom(Scene& scene, const Assets& assets) {
  const Item& kind = scene.The<Inventory>().Template(item_key::kArtelisMushroom);
  SceneObject& mushroom = LayItem(scene, assets, kind, Named(scene, "Spot Mushroom").World());
  mushroom.SetActive(false);
  return mushroom;
}

}  // namespace

void ReadQuests(Scene& scene, const std::filesystem::path& file) {
  Content::Read(file, [&](const Content& root) {
    // row.quest is a pointer to a member of QuestManager, so each row overwrites one whole Quest
    // with a newly read one.
    for (const QuestRow& row : QuestTable())
      scene.The<QuestManager>().*row.quest = ReadQuest(scene, root[row.key], row);
  });
}

void AddQuests(Scene& scene, const Assets& assets) {
  ReadQuests(scene, ContentFolder() / "quests.toml");
  for (const std::string_view name : {kCryptMage, kLibrarian}) Mark(Named(scene, name));

  auto& quests = scene.The<QuestManager>();
  quests.bensDiary = Named(scene, "Ben's diary");
  quests.strangeBook = Named(scene, "Strange book");
  quests.bob = Named(scene, kBob);
  quests.solovey = Named(scene, kSolovey);
  quests.soloveyBandit = Named(scene, kSoloveyBandit);
  quests.artelitStone = Named(scene, "ArtelitStone");
  quests.finishDialog = Named(scene, "FinishDialog");
  quests.royalistPatrol = {Named(scene, kPatrolRoyalist1), Named(scene, kPatrolRoyalist2)};
  quests.watchTowerBandits = {Named(scene, "WatchtowerBandit"), Named(scene, "WatchtowerBandit2"),
                              Named(scene, "WatchtowerBandit3")};
  quests.specialMushroom = PlantMushroom(scene, assets);
}

}  // namespace valley
