/*
 * Runs the rabbits, from spawning to the removal of the body. SpawnAnimals adds them one at a time
 * at a warren away from the player; OnFrame then keeps a rabbit running between random points
 * until its health is gone, and Die shuts it down. For the save, AnimalData::Capture writes a row
 * for each rabbit. On a load LoadAnimals creates them with only their IDs, and OnReady uses the ID
 * to find the row that Restore applies.
 */
#include "game/wildlife/animal_ai.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/fraction_trigger.h"
#include "game/core/animal_data.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_load.h"
#include "game/items/loot.h"
#include "names/clips.h"
#include "names/layers.h"

namespace valley {
namespace {

constexpr int kMostRabbits = 5;
constexpr float kSpawnInterval = 60, kLeastSpawnDistance = 20;
constexpr Vec3 kWarrens[] = {
    {-44.2f, 21, 63.02f}, {-48.69f, 21, -23.67f}, {-1.73f, 21, 39.5f}, {6.29f, 21, 78.93f}};
constexpr int kTriesAFrame = 4;
constexpr float kNearEnough = 1.5f;

}  // namespace

void AnimalAI::OnCreate() {
  // The agent stays off until the rabbit has its place, as Restore moves it first.
  Get<NavAgent>()->SetEnabled(false);
  // LoadAnimals replaces this with the saved ID, which has to be there before OnReady looks for
  // the row.
  ID = SaveId(Object());
}

void AnimalAI::OnReady() {
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) {
    const AnimalData& data = *saves.globalAnimalData;
    if (const std::optional<size_t> row = saves.LastRowOf(data.ID, ID)) Restore(data, *row);
  } else {
    currentHP = hpCivilian;
  }
  Get<NavAgent>()->SetEnabled(currentHP > 0);
  Get<Animator>()->SetBool(clip::kIsRunning, currentHP > 0);
}

void AnimalAI::Restore(const AnimalData& data, size_t row) {
  foundWay = data.foundWay[row];
  currentHP = data.currentHP[row];
  Object().Place(data.position[row], FromEuler(data.rotation[row]));
  Get<Loot>()->Restore(data.itemName[row], data.amountOfItems[row]);
  if (currentHP > 0) {
    Get<NavAgent>()->SetEnabled(true);
    Get<NavAgent>()->SetDestination(data.destination[row]);
  } else {
    // OnFrame sees this flag and does not run Die again for a rabbit that was saved dead.
    Get<Animator>()->SetBool(clip::kIsDead, true);
    Get<Animator>()->PlayFrom(clip::kDeath, 1);
  }
}

void AnimalAI::OnFrame() {
  if (currentHP > 0) {
    RunAwayFromPlayer();
  } else if (!Get<Animator>()->GetBool(clip::kIsDead)) {
    Die();
  }
}

void AnimalAI::RunAwayFromPlayer() {
  Get<AudioSource>()->PlayLooping(The<AudioManager>().walkingSound);
  if (!foundWay) ChooseWay();
  const NavAgent& agent = *Get<NavAgent>();
  const Vec3 goal = agent.Destination();
  for (const ObjectHandle& danger : FindDownward<FractionTrigger>()->objectsInRadius) {
    // A danger nearer the goal than the rabbit spoils the way: at 6 against the rabbit's 10 it is
    // dropped, at 14 it is kept.
    if (danger && Distance(danger->Position(), goal) < Distance(Position(), goal)) foundWay = false;
  }
  if (agent.RemainingDistance() <= kNearEnough) foundWay = false;
}

void AnimalAI::ChooseWay() {
  NavAgent& agent = *Get<NavAgent>();
  // Path searches are capped for a frame; if all four points fail, foundWay stays false and the
  // next frame tries again.
  for (int tries = 0; tries < kTriesAFrame && !foundWay; ++tries) {
    const Vec3 point{GetRandom().Int(-50, 0), Position().y, GetRandom().Int(-40, 39)};
    foundWay = agent.FindPath(point).Exists();
    if (foundWay) agent.SetDestination(point);
  }
}

void AnimalAI::Die() {
  Object().SetLayerOfTree(layer::kCorpse);
  FindDownward<FractionTrigger>()->SetEnabled(false);
  currentHP = 0;
  Animator& animator = *Get<Animator>();
  animator.Play(clip::kDead);
  animator.SetBool(clip::kIsRunning, false);
  animator.SetBool(clip::kIsDead, true);
  SetEnabled(false);
  Get<AudioSource>()->SetClip(nullptr);
  Get<NavAgent>()->SetEnabled(false);
  StartRoutine(&AnimalAI::DestroyDelay);
}

Routine AnimalAI::DestroyDelay() {
  co_await Seconds(600);
  Object().Destroy();
}

AnimalData AnimalData::Capture(Scene& scene) {
  AnimalData data;
  // The lists grow together, one entry for each rabbit, so a single index reads a whole row in
  // Restore.
  for (const Handle<AnimalAI>& rabbit : scene.FindAllIncludingInactive<AnimalAI>()) {
    data.ID.emplace_back(rabbit->ID);
    data.currentHP.push_back(rabbit->currentHP);
    data.foundWay.push_back(rabbit->foundWay);
    data.position.push_back(rabbit->Position());
    data.rotation.push_back(rabbit->Object().Euler());
    data.destination.push_back(rabbit->Get<NavAgent>()->Destination());
    rabbit->Get<Loot>()->Capture(data.itemName, data.amountOfItems);
  }
  return data;
}

Routine GameManager::SpawnAnimals() {
  while (numberOfRabbits < kMostRabbits) {
    co_await Seconds(kSpawnInterval);
    // The first two warrens are too far apart for the player to be near both.
    Vec3 warren = GetRandom().Pick(kWarrens);
    // The check comes after the wait, so it uses the place where the player is now.
    while (Distance(warren, The<PlayerController>().Position()) < kLeastSpawnDistance)
      warren = GetRandom().Pick(kWarrens);
    GetScene().Instantiate(*rabbitPrefab, warren, rabbitPrefab->Rotation());
    ++numberOfRabbits;
  }
}

void GameManager::LoadAnimals() {
  for (const NullableText& id : SaveLoad::Of(*this).globalAnimalData->ID) {
    // A row without an ID could not be matched in OnReady, so it makes no rabbit.
    if (numberOfRabbits >= kMostRabbits || !id || id->empty()) continue;
    GetScene().Instantiate(*rabbitPrefab).Get<AnimalAI>()->ID = *id;
    ++numberOfRabbits;
  }
}

}  // namespace valley
