/*
 * Sets up an engine with sun, air, lawn and camera for pictures of figures. A caller makes a Spot
 * for each figure, dresses it, aims with Watch and then calls Shoot. The objects belong to the
 * engine's scene, so the references handed out last no longer than the Studio.
 */
#pragma once

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "scenes/valley/figures.h"

namespace valley {

// A lawn in the sun, on which figures face south.
class Studio {
 public:
  // The initializer of camera_ already uses the scene, so engine_ has to be declared before it.
  explicit Studio(PixelSize size) : camera_(GetScene().Create("Camera").Add<Camera>()) {
    engine_.GetDisplay().size = size;
    GetScene().Create("Air").Add<Atmosphere>();
    GetScene().Create("Sun", Vec3(0), FromEuler({42, 35, 0})).Add<SunLight>();
    art::MeshBuilder lawn;
    lawn.mottle = 0;
    lawn.Lathe({{900, -0.01f}, {200, 0}, {60, 0}, {12, 0}}, 12, art::palette::kGrass);
    GetScene().Create("Lawn").Add<MeshRenderer>(lawn.Finish(), Material{.castsShadow = false});
  }

  FigureMaker maker;

  SceneObject& Eye() const { return camera_.Object(); }
  Scene& GetScene() { return engine_.GetScene(); }
  SceneObject& Spot(Vec3 place, float yaw) { return GetScene().Create("Figure", place, Yaw(yaw)); }
  void Watch(Vec3 from, Vec3 target, float fieldOfView) {
    camera_.Object().Place(from, LookRotation(target - from));
    camera_.fieldOfView = fieldOfView;
  }
  // Runs one frame before drawing, so each shot also moves the game's time on by a frame.
  Bitmap Shoot() {
    engine_.RunFrame();
    return screen_.Shoot(engine_);
  }

 private:
  Engine engine_;
  Offscreen screen_;
  Camera& camera_;
};

}  // namespace valley
