// The land before anyone built on it.
#include <fmt/core.h>

#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/offscreen.h"
#include "gallery.h"
#include "scenes/valley/landscape.h"

namespace valley {
namespace {

// The y of a place is world z, and yaw is in degrees.
struct Viewpoint {
  std::string_view name;
  Vec2 place;
  float yaw;
};

constexpr Viewpoint kViewpoints[] = {
    {"square, west", {62, 40}, 270}, {"square, north-east", {62, 40}, 45},
    {"south road", {54, -4}, 200},   {"meadow", {-8, 0}, 280},
    {"forest path", {-66, 54}, 265}, {"hollow", {-117, 54}, 285},
    {"temple bay", {-56, -38}, 268}, {"watchtower", {180, 70}, 255},
    {"pass", {164, 190}, 22},        {"road out", {175, 215}, 12},
    {"cliffs", {205, 5}, 100},       {"royalist camp", {160, -50}, 310},
};

// The scene owns the returned object, so the reference must not outlive the engine.
SceneObject& AddLandAndCamera(Engine& engine, const Landscape& landscape) {
  AddLandscape(engine.GetScene(), landscape);
  SceneObject& eye = engine.GetScene().Create("Eye");
  eye.Add<Camera>();
  return eye;
}

// From the height that a map is seen from, everything would be at its coarsest.
Landscape InFullDetail(Landscape landscape) {
  // The landscape points to constant scenery that others may share, so the pieces are changed in a
  // copy and the pointer is then moved to it.
  Scenery scenery = *landscape.scenery;
  for (Scenery::Piece& piece : scenery.pieces)
    piece.model = std::make_shared<const Model>(piece.model->Finest());
  landscape.scenery = std::make_shared<const Scenery>(std::move(scenery));
  return landscape;
}

Bitmap PaintMap(Exhibit::Arguments) {
  Engine engine;
  Offscreen offscreen;
  engine.GetDisplay().size = {1400, 1400};
  SceneObject& eye = AddLandAndCamera(engine, InFullDetail(MakeLandscape()));
  eye.Place({36, 1000, 24}, FromEuler({90, 0, 0}));
  eye.Get<Camera>()->fieldOfView = 30;
  // The ground lies about 1000 below the camera, so the near plane can be this far out without
  // cutting the land, which leaves more depth precision for it.
  eye.Get<Camera>()->nearPlane = 500;
  // At a field of 30 degrees the corners of the picture are about 1070 away at height 0, so the
  // haze begins behind the land.
  engine.GetScene().FindFirst<Atmosphere>()->hazeStart = 1200;
  engine.GetScene().FindFirst<Atmosphere>()->hazeHalfway = 2400;
  return offscreen.Shoot(engine);
}

Bitmap PaintViews(Exhibit::Arguments) {
  constexpr float kEyeHeight = 1.6f;
  Engine engine;
  Offscreen offscreen;
  engine.GetDisplay().size = {960, 540};
  const Landscape landscape = MakeLandscape();
  SceneObject& eye = AddLandAndCamera(engine, landscape);
  // Leaves the display at the quality it was asked for, which the next draw then uses.
  const auto trianglesAt = [&](Quality quality) {
    engine.GetDisplay().quality = quality;
    return offscreen.DrawAndFinish(engine).triangles;
  };
  std::vector<Bitmap> pictures;
  for (const auto& [name, place, yaw] : kViewpoints) {
    eye.Place({place.x, landscape.ground->HeightAt(place) + kEyeHeight, place.y}, Yaw(yaw));
    // Low is counted before Medium, as declarators are evaluated from left to right, so the
    // picture below is shot at Medium. Swapping them would change the picture too.
    const int low = trianglesAt(Quality::Low), medium = trianglesAt(Quality::Medium);
    fmt::print("{:<20} {:>6} triangles at Low, {:>6} at Medium\n", name, low, medium);
    pictures.push_back(offscreen.Shoot(engine));
  }
  return ContactSheet(pictures, 2);
}

const Exhibit kMap("map", "the bare land from above, north up", PaintMap);
const Exhibit kViews("land", "the bare land from eye height, with a count of its triangles", PaintViews);

}  // namespace
}  // namespace valley
