/*
 * Reads the files that say where props stand, makes those props, and puts them into a scene.
 * MakePlaces runs one PlaceReader over the files: a placement with a kind gets a shared, still
 * empty Prop, and MakeProps fills them all once reading is done. The result holds the placements,
 * the merged scenery and the underground regions. AddPlaces then creates an object per placement,
 * while a single SceneryRenderer draws the models of those marked as scenery.
 */
#include "scenes/valley/places.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/effects/fire.h"
#include "art/props/catalogue.h"
#include "engine/base/error.h"
#include "engine/base/parallel.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "names/tags.h"
#include "scenes/valley/spot.h"

namespace valley {
namespace {

// Reads placements, and makes each variant of each kind once however often it stands.
class PlaceReader {
 public:
  explicit PlaceReader(const HeightField& ground) : ground_(ground) {}

  std::vector<PlacedThing> ReadFile(const Content& file);
  // Call it after the last ReadFile. Props handed out before then are empty, though their
  // addresses are final.
  void MakeProps();
  const std::vector<Bounds>& Interiors() const { return interiors_; }

 private:
  PlacedThing ReadNamed(const Content& entry);
  PlacedThing ReadProp(const Content& entry, const Transform& place, int variant);
  void ReadRow(const Content& row, std::vector<PlacedThing>& placements);
  void ReadInterior(const Content& entry, std::vector<PlacedThing>& placements);

  const HeightField& ground_;
  const std::vector<art::PropKind> kinds_ = art::AllPropKinds();
  // The keys point into `kinds_`, so that list must not change while the reader is in use.
  std::map<std::pair<const art::PropKind*, int>, std::shared_ptr<art::Prop>> props_;
  std::vector<Bounds> interiors_;
};

// The variant of a row piece or interior part follows from how many placements this file has given
// so far. Adding an entry, or reading the lists in another order, can change the look of later
// ones.
std::vector<PlacedThing> PlaceReader::ReadFile(const Content& file) {
  std::vector<PlacedThing> placements;
  for (const Content& entry : file.List("props")) {
    placements.push_back(ReadProp(entry, ReadSpot(entry, ground_), entry.Or("variant", 0)));
  }
  for (const Content& row : file.List("rows")) ReadRow(row, placements);
  for (const Content& entry : file.List("interiors")) ReadInterior(entry, placements);
  for (const Content& entry : file.List("named")) placements.push_back(ReadNamed(entry));
  return placements;
}

void PlaceReader::MakeProps() {
  // A map cannot be indexed, so its entries are copied to a vector for the parallel loop. The
  // copies share the placements' props, and each step writes to a prop of its own, so the writes
  // need no lock.
  const std::vector wanted(props_.begin(), props_.end());
  ParallelFor(wanted.size(), [&](size_t i) {
    const auto [kind, variant] = wanted[i].first;
    *wanted[i].second = kind->make(variant);
  });
}

PlacedThing PlaceReader::ReadNamed(const Content& entry) {
  const Transform place = ReadSpot(entry, ground_);
  PlacedThing placement =
      entry.Has("kind") ? ReadProp(entry, place, entry.Or("variant", 0)) : PlacedThing{.place = place};
  placement.name = entry["name"].As<std::string>();
  // Keeps it out of the merged scenery, so that AddProp gives the object a renderer of its own.
  placement.isScenery = false;
  placement.active = entry.Or("active", true);
  if (entry.Has("tag")) placement.tag = ReadTag(entry["tag"]);
  if (entry.Has("trigger")) placement.trigger = entry["trigger"].As<Vec3>();
  return placement;
}

PlacedThing PlaceReader::ReadProp(const Content& entry, const Transform& place, int variant) {
  const art::PropKind& kind = entry["kind"].OneOf(kinds_, &art::PropKind::name);
  if (variant < 0) entry["variant"].Fail("expected 0 or more");
  const float scale = entry.Or("scale", 1.f);
  if (scale <= 0) entry["scale"].Fail("expected more than 0");
  std::shared_ptr<art::Prop>& prop = props_[{&kind, variant}];
  if (!prop) prop = std::make_shared<art::Prop>();
  return {.name = std::string(kind.name),
          .prop = prop,
          .place = {place.position, place.rotation, Vec3(scale)},
          .isScenery = true};
}

// Lays a prop that is `length` long along its x axis end to end, stretched a little to fill each leg.
void PlaceReader::ReadRow(const Content& row, std::vector<PlacedThing>& placements) {
  constexpr float kShortest = 0.25f, kLongestLeg = 500;
  const float length = row["length"].As<float>();
  if (length < kShortest) row["length"].Fail("too short");
  const int variants = std::max(1, row.Or("variants", 1));
  const auto corners = row["through"].AsList<Vec2>();
  for (size_t leg = 1; leg < corners.size(); ++leg) {
    const Vec2 start = corners[leg - 1], along = corners[leg] - start;
    const float span = glm::length(along);
    if (span < kShortest || span > kLongestLeg)
      row["through"].Fail("two corners are too close or too far apart");
    // A leg of 18 with pieces 4 long gives round(4.5) = 5 pieces, each stretched to 18 / 5 / 4 =
    // 0.9 of its length. The minimum of 1 keeps a leg far shorter than a piece from getting none.
    const float count = std::max(1.f, std::round(span / length));
    for (int i = 0; i < count; ++i) {
      const Vec2 at = start + along * ((i + 0.5f) / count);
      // Looking at right angles to the leg puts the piece's x axis along it. The height is taken
      // at the piece's middle.
      const Transform place{{at.x, ground_.HeightAt(at), at.y}, LookRotation({-along.y, 0, along.x})};
      const int variant = static_cast<int>(placements.size()) % variants;
      // Replaces the row's own scale along x and leaves y and z as ReadProp set them.
      placements.emplace_back(ReadProp(row, place, variant)).place.scale.x = span / count / length;
    }
  }
}

// Fills the cells of a plan with rooms and passages, and walls off every side of a room that faces rock.
void PlaceReader::ReadInterior(const Content& entry, std::vector<PlacedThing>& placements) {
  constexpr char kRoom = 'o', kNorthSouth = '|', kEastWest = '-', kRock = '.';
  const auto plan = entry["plan"].AsList<std::string>();
  const auto northWest = entry["north_west"].As<Vec3>(), cell = entry["cell"].As<Vec3>();
  // Outside the plan everything counts as rock, so rooms at its edge get walls and rows may differ
  // in length. A step to row or column -1 wraps to a huge size_t and fails the same test.
  const auto signAt = [&](size_t row, size_t column) {
    return row < plan.size() && column < plan[row].size() ? plan[row][column] : kRock;
  };
  const auto put = [&](const Content& part, Vec3 at, float yaw) {
    const int variant = static_cast<int>(placements.size()) % std::max(1, part.Or("variants", 1));
    placements.push_back(ReadProp(part, {at, Yaw(yaw)}, variant));
  };
  Bounds& region = interiors_.emplace_back();
  for (size_t row = 0; row < plan.size(); ++row) {
    for (size_t column = 0; column < plan[row].size(); ++column) {
      const char sign = plan[row][column];
      // Columns run east along x and rows run south along negative z. With cells of {6, 4, 6},
      // column 2 of row 1 has its middle 15 east and 9 south of the north-west corner, at floor
      // level.
      const Vec3 middle = northWest + cell * Vec3(column + 0.5f, 0, -0.5f - row);
      // `side` is added to all three components, so the region reaches 0.7 of a cell from the
      // middle sideways, and upwards from -0.2 to 1.2 cell heights. Rock cells count as well.
      for (const float side : {-0.7f, 0.7f}) region.Add(middle + cell * (kUp * 0.5f + side));
      if (sign == kRoom) {
        put(entry["room"], middle, 0);
        // Positive step.y is north, which is the previous row, hence the minus in the lookup. A
        // wall stands on the cell's edge and faces back into the room.
        for (const glm::ivec2 step : {glm::ivec2(0, 1), {1, 0}, {0, -1}, {-1, 0}}) {
          const Vec3 outward(step.x, 0, step.y);
          if (signAt(row - step.y, column + step.x) == kRock)
            put(entry["wall"], middle + cell * outward * 0.5f, ToEuler(LookRotation(-outward)).y);
        }
      } else if (sign == kNorthSouth || sign == kEastWest) {
        put(entry["passage"], middle, sign == kEastWest ? 90 : 0);
      } else if (sign != kRock) {
        entry["plan"].Fail("expected only the signs o | - and .");
      }
    }
  }
  if (region.IsEmpty()) entry["plan"].Fail("is empty");
}

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
  std::error_code problem;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, problem)) {
    if (entry.path().extension() == ".toml") files.push_back(entry.path());
  }
  if (problem) throw Error("{}: {}", folder.string(), problem.message());
  // Directory order is unspecified; sorting gives the placements a repeatable order.
  std::sort(files.begin(), files.end());
  return files;
}

SceneObject& ChildAt(SceneObject& parent, std::string name, const Transform& place) {
  SceneObject& child = parent.CreateChild(std::move(name));
  child.SetLocal(place);
  return child;
}

void AddSolid(SceneObject& object, const art::Prop::Solid& solid) {
  const bool turned = solid.euler != Vec3(0);
  // A turned solid gets a child that carries its rotation and centre, so the collider's own centre
  // becomes zero there.
  SceneObject& holder = turned ? ChildAt(object, "Solid", {solid.center, FromEuler(solid.euler)}) : object;
  const Vec3 center = turned ? Vec3(0) : solid.center;
  if (solid.form == art::Prop::Solid::Form::Box) {
    holder.Add<BoxCollider>(solid.size, center);
  } else {
    // For a capsule size.x is the diameter and size.y the height; size.z is not used.
    holder.Add<CapsuleCollider>(solid.size.x / 2, solid.size.y, center);
  }
}

// Two children, the flame and then its light: the rules put candles out by those indices.
void AddFlame(SceneObject& object, const art::Prop::Flame& flame) {
  ChildAt(object, "Flame", {flame.position}).Add<ParticleEmitter>(art::FlameStyle(flame.size));
  if (flame.lightRange <= 0) return;
  auto& light = ChildAt(object, "Light", {flame.position + kUp * flame.size * 0.5f}).Add<PointLight>();
  light.range = flame.lightRange;
  light.flicker = 0.3f;
}

void AddGleam(SceneObject& object, const art::Prop::Gleam& gleam) {
  auto& light = ChildAt(object, "Gleam", {gleam.position}).Add<PointLight>();
  light.color = gleam.color;
  light.range = gleam.range;
}

// Cold and dim, so that candles look warm, but never too dark to fight in.
void AddUndergroundAir(Scene& scene, const Bounds& region) {
  auto& air = scene.Create("Underground").Add<Atmosphere>();
  air.region = region;
  air.underground = true;
  air.zenith = air.horizon = {0.02f, 0.03f, 0.05f};
  air.skyLight = {0.25f, 0.28f, 0.38f};
  air.groundLight = {0.17f, 0.18f, 0.25f};
  air.hazeStart = 4;
  air.hazeHalfway = 26;
}

}  // namespace

void AddProp(SceneObject& object, const art::Prop& prop, bool isScenery) {
  // The shared SceneryRenderer draws a scenery prop's model, and a renderer here would draw it
  // twice. Parts are not in that scenery, so they are added with `false` below.
  if (!isScenery) object.Add<MeshRenderer>(prop.model);
  for (const art::Prop& part : prop.parts) {
    SceneObject& child = object.CreateChild("Part");
    child.SetActive(!part.startsHidden);
    AddProp(child, part, false);
  }
  // Parts are created before flames, so in a prop with parts the flame is not child 0.
  for (const art::Prop::Flame& flame : prop.flames) AddFlame(object, flame);
  for (const art::Prop::Gleam& gleam : prop.gleams) AddGleam(object, gleam);
  for (const Vec3 smoke : prop.smokes)
    ChildAt(object, "Smoke", {smoke}).Add<ParticleEmitter>(art::ChimneySmokeStyle());
  for (const art::Prop::Solid& solid : prop.solids) AddSolid(object, solid);
  for (const art::Prop::Solid& roof : prop.roofs) {
    SceneObject& holder = ChildAt(object, "Roof", {});
    // Set before AddSolid, so that the child made for a turned roof takes this layer too.
    holder.SetLayer(Layer::IgnoreRays);
    AddSolid(holder, roof);
  }
}

Places MakePlaces(const std::filesystem::path& folder, const HeightField& ground) {
  PlaceReader reader(ground);
  Places places;
  for (const auto& file : FilesOf(folder)) {
    const auto read = Content::Read(file, [&](const Content& root) { return reader.ReadFile(root); });
    places.placements.insert(places.placements.end(), read.begin(), read.end());
  }
  reader.MakeProps();
  places.interiors = reader.Interiors();

  Scenery scenery;
  for (const PlacedThing& placement : places.placements) {
    if (!placement.isScenery) continue;
    // The piece points at the model but shares ownership of the whole Prop, so it does not depend
    // on the placements staying alive.
    scenery.pieces.push_back({{placement.prop, &placement.prop->model}, placement.place});
  }
  places.scenery = std::make_shared<const Scenery>(std::move(scenery));
  return places;
}

void AddPlaces(Scene& scene, const Places& places) {
  scene.Create("Places").Add<SceneryRenderer>(places.scenery);
  for (const Bounds& region : places.interiors) AddUndergroundAir(scene, region);
  for (const PlacedThing& placement : places.placements) {
    SceneObject& object = scene.Create(placement.name);
    object.SetActive(placement.active);
    object.SetLocal(placement.place);
    const bool isStone = placement.prop && placement.prop->isStone;
    object.SetTag(isStone && !placement.tag ? tag::kSolid : placement.tag);
    if (placement.prop) AddProp(object, *placement.prop, placement.isScenery);
    // Raised by half its height so that it stands on the object's origin: a size of {4, 3, 4} is
    // centred 1.5 up.
    if (const auto size = placement.trigger)
      object.Add<BoxCollider>(*size, kUp * size->y * 0.5f).SetTrigger(true);
  }
}

}  // namespace valley
