/*
 * Grows a save to its bounds: MakeWorstSave works on its own copy and fills the record that the
 * kind picks, or seven of them for EveryRecordAtOnce. Crowd puts made-up rows before the real
 * ones, while clouds and items are appended. FillItems takes a warrior's part from the scene and
 * the place of a loaf from the save, so it needs both to exist. A row is one index across the
 * columns of a record, so the columns have to grow together.
 */
#include "drive/worst_saves.h"

#include <fmt/core.h>

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "game/characters/guard_ai.h"
#include "game/items/item.h"
#include "names/items.h"

namespace valley {
namespace {

// One loaf fewer than the number of things made in one place that the physics parts into a heap.
constexpr size_t kLoavesInAHeap = 47;
constexpr float kHandApart = 0.7f, kHeapsApart = 3;

// Rows of `data` that answer to nobody, each an ID of its own, before its own, up to `rows` in all.
template <class Data>
void Crowd(Data& data, size_t rows) {
  // `rows` must be no less than what is there, as the difference is unsigned. With 3 own rows and
  // 10 asked for, 7 strangers take rows 0 to 6 and the own rows move to 7 to 9.
  const size_t own = data.ID.size(), strangers = rows - own;
  const auto grow = [&](std::string_view, auto& member) {
    // Picks out the columns by whether they take such an insertion. A string takes it too, as so
    // many null characters, and is therefore ruled out by type.
    if constexpr (requires { member.insert(member.begin(), strangers, {}); } &&
                  !std::is_same_v<decltype(member), std::string&>)
      member.insert(member.begin(), strangers, {});
  };
  data.Members(grow);
  for (size_t row = 0; row < strangers; ++row) data.ID[row] = fmt::format("{}-Stranger-{}", row, row);
}

struct ItemRow {
  std::string_view name;
  Vec3 at;
  bool spent = false;
  NullableText root, part;
};

void AddItem(ItemData& items, const ItemRow& row) {
  items.itemName.emplace_back(row.name);
  items.itemPosition.push_back(row.at);
  items.itemRotation.emplace_back(0);
  items.rootName.push_back(row.root);
  items.canDamage.push_back(row.spent);
  items.parentObject.push_back(row.part);
  items.hasRigidbody.push_back(false);
}

// The first part of the first warrior of the valley that can hold an arrow, and where it is.
struct Part {
  std::string root, name;
  Vec3 at;
};
// The visit goes on after a match, so `found` is tested to keep the first one. The warrior's own
// object is passed over even if it has a collider.
Part PartOfAWarrior(const Scene& scene) {
  const GuardAI& warrior = *scene.FindFirst<GuardAI>();
  std::optional<Part> found;
  warrior.Object().VisitTree([&](SceneObject& part) {
    if (!found && &part != &warrior.Object() && part.Get<Collider>())
      found = {warrior.Object().Name(), part.Name(), part.Position()};
  });
  if (!found) throw Error("{} has no part that holds an arrow", warrior.Object().Name());
  return *found;
}

void FillItems(const Scene& scene, ItemData& items, WorstSave kind, size_t rows) {
  // Without a loaf in the save the index equals the size, and at() below throws.
  const size_t loaf =
      std::ranges::find(items.itemName, NullableText(item_key::kBread)) - items.itemName.begin();
  const Vec3 spot = items.itemPosition.at(loaf);
  const Part part = PartOfAWarrior(scene);
  // Side of the smallest square grid that has room for `rows`: 10 rows give 4.
  const size_t side = size_t(std::ceil(std::sqrt(double(rows))));
  for (size_t row = items.itemName.size(), added = 0; row < rows; ++row, ++added) {
    switch (kind) {
      case WorstSave::ArrowsInOneBody:
        AddItem(items, {item_key::kArrow, part.at, true, part.root, part.name});
        break;
      case WorstSave::LooseArrowsAtOnePoint: AddItem(items, {item_key::kArrow, spot}); break;
      case WorstSave::LoavesSpread: {
        // On a grid with a side of 4, the loaf added as number 6 has across 2 and along 1, so it
        // lies 1.4 and 0.7 from the spot.
        const size_t across = added % side, along = added / side;
        const Vec3 at = spot + Vec3(float(across), 0, float(along)) * kHandApart;
        AddItem(items, {item_key::kBread, at + Vec3(0, 1, 0)});
        break;
      }
      case WorstSave::HeapsUnderThePile: {
        // Loaves 0 to 46 share heap 0, and loaf 47 starts heap 1. For 470 rows, 10 heaps give 3 +
        // 1 to a side, so heap 5 lies one step of kHeapsApart along both axes.
        const size_t heap = added / kLoavesInAHeap,
                     heapsToASide = size_t(std::sqrt(double(rows) / kLoavesInAHeap)) + 1;
        const size_t across = heap % heapsToASide, along = heap / heapsToASide;
        const Vec3 at = spot + Vec3(float(across), 0, float(along)) * kHeapsApart;
        AddItem(items, {item_key::kBread, at});
        break;
      }
      // Reached for LoavesAtOnePoint, the one item kind without a case that MakeWorstSave passes
      // on.
      default: AddItem(items, {item_key::kBread, spot}); break;
    }
  }
}

}  // namespace

std::string_view NameOf(WorstSave kind) {
  // Indexed by the enum's value, so the names must keep the order of WorstSave.
  constexpr std::string_view kNames[] = {"guards",
                                         "villagers",
                                         "crates",
                                         "rabbits",
                                         "birds",
                                         "clouds",
                                         "arrows in one body",
                                         "loose arrows at one point",
                                         "loaves at one point",
                                         "loaves a hand apart",
                                         "heaps just under the pile",
                                         "every record at once"};
  return kNames[static_cast<size_t>(kind)];
}

AllDatasType MakeWorstSave(const Scene& scene, AllDatasType save, WorstSave kind, size_t past) {
  const bool all = kind == WorstSave::EveryRecordAtOnce;
  if (all || kind == WorstSave::Guards) Crowd(save.guardData, GuardData::kMostRows + past);
  if (all || kind == WorstSave::Villagers) Crowd(save.civilianData, CivilianData::kMostRows + past);
  if (all || kind == WorstSave::Crates) Crowd(save.lootCrateData, LootCrateData::kMostRows + past);
  if (all || kind == WorstSave::Rabbits) Crowd(save.animalData, AnimalData::kMostRows + past);
  if (all || kind == WorstSave::Birds) Crowd(save.birdsData, BirdsData::kMostRows + past);
  if (all || kind == WorstSave::Clouds) {
    CloudData& clouds = save.cloudData;
    for (size_t row = clouds.ID.size(); row < CloudData::kMostRows + past; ++row) {
      clouds.position.emplace_back(sky::kNearestStart - float(row), 170, 0);
      clouds.rotation.emplace_back(0);
      clouds.ID.emplace_back(fmt::format("{}-Cloud-{}", row, row));
    }
  }
  // The comparison relies on the item kinds being declared after the others. EveryRecordAtOnce is
  // passed on as ArrowsInOneBody, since FillItems would otherwise drop to its default and add
  // loaves.
  if (all || kind >= WorstSave::ArrowsInOneBody)
    FillItems(scene, save.itemData, all ? WorstSave::ArrowsInOneBody : kind, ItemData::kMostRows + past);
  return save;
}

}  // namespace valley
