/*
 * Provides house advertisements built from ordinary widgets in the engine's scene. Show creates a
 * new canvas on each call and has it filled according to the form.
 */
#include "engine/services/advertising.h"

#include "engine/engine.h"
#include "engine/ui/widgets.h"

namespace valley {
namespace {

constexpr int kAboveEverything = 1000;
constexpr char kHouseLine[] = "Enjoying the game? Tell a friend.";

void AddBanner(SceneObject& canvas) {
  SceneObject& banner = CreateWidget(canvas, "Strip", Anchor::kTop, Vec2(0), {480, 44});
  banner.Add<Image>(kWidgetDark);
  banner.Add<Text>(kHouseLine);
}

void AddInterstitial(SceneObject& canvas) {
  // A change of scene must not take the interstitial away before the player has closed it.
  canvas.KeepAcrossLoads();
  canvas.Add<FreesMouse>();
  canvas.Add<Image>(kWidgetDark.WithAlpha(1));
  canvas.Add<Text>(kHouseLine, TextStyle{.size = 40});
  SceneObject& close = CreateWidget(canvas, "CloseAdvertisement", Anchor::kTopRight, {-24, -24}, {160, 56});
  close.Add<Image>(kWidgetRim);
  close.Add<Text>("Continue");
  close.Add<KeyBinding>(Key::Escape);
  close.Add<Button>().OnClick([shown = ObjectHandle(canvas)] { shown->Destroy(); });
}

}  // namespace

void LocalAdvertising::Load(Form, std::string_view unit, std::function<void()> loaded) {
  // The callback runs before Load returns, so the caller must be ready for it by then. With an
  // empty unit it is dropped without a call.
  if (!unit.empty()) loaded();
}

void LocalAdvertising::Show(Form form) {
  SceneObject& canvas = engine_.GetScene().Create(form == Form::Banner ? "Banner" : "Interstitial");
  canvas.Add<Canvas>(kAboveEverything);
  form == Form::Banner ? AddBanner(canvas) : AddInterstitial(canvas);
}

}  // namespace valley
