/*
 * Connects the game to the advertising and game services that the engine shares as one Services
 * object. Advertisements are loaded first and shown from a callback, while achievements are looked
 * up in a table that pairs each game constant with the id the service knows. The achievements
 * window is filled from that same table when it opens.
 */
#include "game/core/services.h"

#include "engine/engine.h"
#include "game/core/labels.h"
#include "names/widgets.h"

namespace valley {
namespace {

// The member pointer picks which unit string to load. The callback holds services by reference, so
// Services must outlive a pending load.
void ShowOnceLoaded(Engine& engine, Advertising::Form form, std::string Services::*unit) {
  Services& services = engine.Shared<Services>();
  services.advertising->Load(form, services.*unit, [&services, form] { services.advertising->Show(form); });
}

}  // namespace

void AdsService::ShowBanner(Engine& engine) {
  ShowOnceLoaded(engine, Advertising::Form::Banner, &Services::banner);
}

void AdsService::ShowInterpages(Engine& engine) {
  ShowOnceLoaded(engine, Advertising::Form::Interstitial, &Services::interpages);
}

void AchievementsReporter::UnlockRegular(Engine& engine, Achievement achievement) {
  const Services& services = engine.Shared<Services>();
  for (const Services::AchievementInfo& info : services.achievements) {
    if (info.constant == achievement) services.gameServices->ReportProgress(info.id, 100);
  }
}

void GameServicesLogin::Authenication() { GetEngine().Shared<Services>().gameServices->SignIn(); }

void GameServicesLogin::OpenAchievementsUI() {
  const Services& services = GetEngine().Shared<Services>();
  int count = 0;
  for (const Services::AchievementInfo& info : services.achievements) {
    const ObjectHandle row = list->FindChild(info.constant.Text());
    const bool unlocked = services.gameServices->IsUnlocked(info.id);
    Write(row, widget_name::kName, info.name);
    Write(row, widget_name::kLine, info.line);
    row->FindChild(widget_name::kUnlocked)->SetActive(unlocked);
    // A bool adds 0 or 1, so two unlocked out of five give "2 of 5".
    count += unlocked;
  }
  tally->text = fmt::format("{} of {}", count, services.achievements.size());
  Show({screen});
}

}  // namespace valley
