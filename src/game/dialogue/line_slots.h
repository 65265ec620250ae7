#pragma once

#include <string_view>

namespace valley {

class GameManager;
class Scene;

// What changes the things that people say.
enum class StoryEvent {
  MageArrived,
  PaladinArrived,
  BanditsDestroyed,
  ArmyHelpedAfterStorm,
  ArmyHelpedAfterAssault,
  TowerFreed,
  VillageSupplied,
  TraitorEscaped,
  TraitorCaught,
  TraitorFound,
  OldBookFound,
  RoyalistsDestroyed,
  RepublicansDestroyed,
  ShrineCleansed,
  MushroomBrought,
  CryptCleared,
  OrdersBrought,
  SpyUnmasked,
};

// Overwrites the lines that tell of an event. Speakers who are gone are passed over.
void WriteLineSlots(Scene& scene, StoryEvent event);
// How guards and villagers greet the player, by class and prestige.
void WriteGreetings(const GameManager& game, int prestige);
// Whether either of the above writes that line of that object. A first line is always the speaker's own.
bool IsKeptForStory(std::string_view speaker, size_t index);

}  // namespace valley
