#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/script.h"
#include "engine/services/advertising.h"
#include "engine/services/game_services.h"
#include "game/core/achievement_ids.h"

namespace valley {

// The outside services of one running game, and what they know it by. The game never waits for them.
struct Services {
  struct AchievementInfo {
    Achievement constant;
    std::string id, name, line;
  };

  std::string banner, interpages;  // advertising units
  std::string application;
  std::vector<AchievementInfo> achievements;
  std::unique_ptr<Advertising> advertising;
  std::unique_ptr<GameServices> gameServices;
};

struct AdsService {
  static void ShowBanner(Engine& engine);
  static void ShowInterpages(Engine& engine);
};

struct AchievementsReporter {
  static void UnlockRegular(Engine& engine, Achievement achievement);
};

// Signs the player in, and shows what they have achieved.
class GameServicesLogin final : public Script {
 public:
  ObjectHandle screen;
  ObjectHandle list;  // a row for each achievement, named by its constant
  Handle<class Text> tally;

  void OnReady() override { Authenication(); }
  void Authenication();
  void OpenAchievementsUI();
};

}  // namespace valley
