/*
 * Turns a finished Landscape into scene objects: one "Land" object that draws the scenery and
 * carries the ground, children with colliders for trunks, obstacles and the outer walls, and then
 * the sun and the air. Trunks and obstacles get colliders without renderers, since the single
 * SceneryRenderer does the drawing.
 */
#include "scenes/valley/landscape.h"

#include "art/land/land_plan.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/storage/content.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr float kBoundsHeight = 120;
constexpr float kBoundsThickness = 2;

// Late afternoon, with the sun in the south-west.
constexpr Vec3 kSunEuler{31, 42, 0};
constexpr Color kSunlight{0.74f, 0.62f, 0.43f};
constexpr Color kSkyLight{0.63f, 0.66f, 0.76f};
constexpr Color kGroundLight{0.54f, 0.5f, 0.46f};
constexpr Color kHaze = Color::Hex(0xbdd6ec);
constexpr float kHazeHalfway = 560;

void AddTrunks(SceneObject& land, const Landscape& landscape) {
  SceneObject& trees = land.CreateChild("Trees");
  for (const auto& [foot, radius, height] : landscape.trunks) {
    // The lower cap is buried, so that feet meet a straight trunk.
    trees.Add<CapsuleCollider>(radius, height, foot + kUp * (height / 2 - 2 * radius));
  }
}

void AddObstacles(SceneObject& land, const Landscape& landscape) {
  for (const auto& [hull, place, stone] : landscape.obstacles) {
    SceneObject& obstacle = land.CreateChild(stone ? "Rock" : "Deadwood");
    obstacle.SetLocal(place);
    if (stone) obstacle.SetTag(tag::kSolid);
    obstacle.Add<MeshCollider>(hull, MeshCollider::Fit::ConvexHull);
  }
}

// A wall along every edge of the outline, each long enough to overlap the next.
void AddBounds(SceneObject& land, const Landscape& landscape) {
  // Starting from the last corner closes the loop, so the outline must not be empty.
  Vec2 from = landscape.outline.back();
  for (const Vec2 to : landscape.outline) {
    const Vec2 middle = (from + to) / 2.f, along = to - from;
    SceneObject& wall = land.CreateChild("Bounds");
    // The outline's y is the world's z. An edge from (0, 0) to (10, 0) gives a wall centred at (5,
    // 60, 0), reaching from height 0 to 120, with its long axis turned along x.
    wall.Place({middle.x, kBoundsHeight / 2, middle.y}, LookRotation({along.x, 0, along.y}));
    wall.SetTag(tag::kCantPass);
    // One thickness longer than the edge: 10 + 2 = 12, so it juts out by 1 past each corner.
    wall.Add<BoxCollider>(Vec3(kBoundsThickness, kBoundsHeight, glm::length(along) + kBoundsThickness));
    from = to;
  }
}

void AddSky(Scene& scene) {
  scene.Create("Sun", Vec3(0), FromEuler(kSunEuler)).Add<SunLight>().color = kSunlight;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  air.horizon = kHaze;
  air.skyLight = kSkyLight;
  air.groundLight = kGroundLight;
  air.hazeHalfway = kHazeHalfway;
  scene.Create(std::string(object_name::kSky));
}

}  // namespace

Landscape MakeLandscape() { return art::MakeLand(art::ReadLandPlan(ContentFolder() / "land.toml")); }

void AddLandscape(Scene& scene, const Landscape& landscape) {
  SceneObject& land = scene.Create("Land");
  land.Add<HeightFieldCollider>(landscape.ground);
  land.Add<SceneryRenderer>(landscape.scenery);
  AddTrunks(land, landscape);
  AddObstacles(land, landscape);
  AddBounds(land, landscape);
  AddSky(scene);
}

}  // namespace valley
