/*
 * Moves the birds and clouds each frame, collects them for a save and puts them back on a load.
 * Captured lists run in parallel, one row per creature or cloud, and a row is found again by ID,
 * so the ID has to be set before the lookup. Birds are only repositioned here, while clouds are
 * made here too: CreateClouds adds them in batches, and LoadClouds makes one for each saved ID.
 */
#include "game/wildlife/sky_life.h"

#include "game/core/birds_data.h"
#include "game/core/cloud_data.h"
#include "game/core/game_manager.h"
#include "game/core/save_load.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr float kBirdSpeed = 5, kBirdArrives = 5;

}  // namespace

void BirdAI::OnCreate() {
  ID = SaveId(Object());
  const SaveLoad& saves = SaveLoad::Of(*this);
  if (!saves.isLoading) return;
  const BirdsData& data = *saves.globalBirdsData;
  if (const std::optional<size_t> row = saves.LastRowOf(data.ID, ID))
    Object().SetPosition(data.position[*row]);
}

void BirdAI::OnFrame() {
  if (!hasPlace) destination = {GetRandom().Int(-160, 239), Position().y, GetRandom().Int(-192, 232)};
  // The result is for the next frame: at 4 units away the flag turns false, this frame still flies
  // towards the old point, and the next one draws a new point.
  hasPlace = Distance(Position(), destination) > kBirdArrives;
  const Vec3 next = MoveTowards(Position(), destination, kBirdSpeed * GetTime().Delta());
  Object().Place(next, LookRotation(destination - next));
}

// The destination is left out, because hasPlace starts false and a loaded bird draws a new one in
// its first frame.
BirdsData BirdsData::Capture(Scene& scene) {
  BirdsData data;
  scene.ForEach<BirdAI>([&](const BirdAI& bird) {
    data.ID.emplace_back(bird.ID);
    data.position.push_back(bird.Position());
  });
  return data;
}

void CloudAI::OnCreate() { ID = SaveId(Object()); }

// The saved row is read here and not in OnCreate, which sets an ID of its own that LoadClouds then
// replaces.
void CloudAI::OnReady() {
  const SaveLoad& saves = SaveLoad::Of(*this);
  if (!saves.isLoading) return;
  const CloudData& data = *saves.globalCloudData;
  if (const std::optional<size_t> row = saves.LastRowOf(data.ID, ID))
    Object().Place(data.position[*row], FromEuler(data.rotation[*row]));
}

void CloudAI::OnFrame() {
  const Vec3 at = Position();
  if (at.x <= sky::kCloudsEnd) Object().Destroy();
  Object().SetPosition(MoveTowards(at, {sky::kCloudsEnd, at.y, at.z}, sky::kCloudSpeed * GetTime().Delta()));
}

// A game has no more clouds than the sky holds, but one loaded from a file of them bunched in the east has
// more until they drift away. The save keeps as many as a load takes, so that the reader never refuses it;
// what it leaves out is only sky.
CloudData CloudData::Capture(Scene& scene) {
  CloudData data;
  scene.ForEach<CloudAI>([&](const CloudAI& cloud) {
    // This return leaves only the lambda, so the remaining clouds are still visited but add no
    // row.
    if (data.ID.size() == kMostClouds) return;
    data.position.push_back(cloud.Position());
    data.rotation.push_back(cloud.Object().Euler());
    data.ID.emplace_back(cloud.ID);
  });
  return data;
}

Routine GameManager::CreateClouds() {
  Random& random = GetRandom();
  while (true) {
    // The wait comes first, so the interval drawn below delays the next batch, not this one.
    co_await Seconds(timeToCreateCloud);
    const int count = random.Int(1, sky::kMostCloudsAtATime);
    timeToCreateCloud = random.Int(sky::kLeastSecondsBetween, sky::kMostSecondsBetween);
    for (int i = 0; i < count; ++i) {
      const Vec3 position{random.Int(sky::kNearestStart, sky::kFarthestStart), random.Int(150, 199),
                          random.Int(-333, 269)};
      const Vec3 angles{random.Int(0, 359), random.Int(0, 359), random.Int(0, 359)};
      GetScene().Instantiate(*cloudPrefab, position, FromEuler(angles), Find(object_name::kSky));
    }
  }
}

void GameManager::LoadClouds() {
  for (const NullableText& id : SaveLoad::Of(*this).globalCloudData->ID) {
    if (id) GetScene().Instantiate(*cloudPrefab).Get<CloudAI>()->ID = *id;
  }
}

}  // namespace valley
