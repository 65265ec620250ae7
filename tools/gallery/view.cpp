/*
 * Shoots the finished valley from viewpoints given as text. One engine serves all the views, so
 * the game's time runs on from one to the next. For each view the camera is aimed, a second of
 * frames is run, the triangles are counted at two qualities and the picture is taken.
 */
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "gallery.h"
#include "scenes/valley/valley.h"

namespace valley {
namespace {

constexpr float kEyeHeight = 1.56f;

// Where the land ends there is only the crypt.
float FloorAt(const HeightField& ground, Vec2 place) {
  constexpr float kCryptFrom = 282, kCryptFloor = 27.4f;
  return place.x > kCryptFrom ? kCryptFloor : ground.HeightAt(place);
}

// A view is X,Z,YAW with an optional PITCH and HEIGHT above the ground.
void Aim(SceneObject& eye, const HeightField& ground, const std::string& view) {
  Vec2 place;
  float yaw = 0, pitch = 0, height = kEyeHeight;
  // sscanf returns how many numbers it filled, and those it did not reach keep their defaults:
  // "62,40,270" looks level from 1.56 above the ground.
  if (std::sscanf(view.c_str(), "%f,%f,%f,%f,%f", &place.x, &place.y, &yaw, &pitch, &height) < 3) {
    throw Error("\"{}\" is not X,Z,YAW[,PITCH[,HEIGHT]]", view);
  }
  eye.Place({place.x, FloorAt(ground, place) + height, place.y}, FromEuler({pitch, yaw, 0}));
}

Bitmap PaintViews(Exhibit::Arguments views) {
  const Valley valley = MakeValley();
  Engine engine;
  AddValley(engine.GetScene(), valley);
  SceneObject& eye = engine.GetScene().Create("Eye");
  eye.Add<Camera>();
  Offscreen offscreen;
  std::vector<Bitmap> pictures;
  for (const std::string& view : views) {
    Aim(eye, *valley.landscape.ground, view);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) engine.RunFrame();
    // The quality stays as last set, so the picture is shot at Medium, and Low has to be counted
    // before the switch.
    engine.GetDisplay().quality = Quality::Low;
    const int low = offscreen.DrawAndFinish(engine).triangles;
    engine.GetDisplay().quality = Quality::Medium;
    fmt::print("{}: {} triangles at Low, {} at Medium\n", view, low,
               offscreen.DrawAndFinish(engine).triangles);
    pictures.push_back(offscreen.Shoot(engine));
  }
  // With no view given there are no pictures, and ContactSheet throws.
  return ContactSheet(pictures, views.size() > 1 ? 2 : 1);
}

const Exhibit kView("view", "the valley from each X,Z,YAW[,PITCH[,HEIGHT]]", PaintViews);

}  // namespace
}  // namespace valley
