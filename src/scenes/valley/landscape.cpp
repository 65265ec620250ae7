#include "scenes/valley/landscape.h"

#include "art/land/land_plan.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/storage/content.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr float kBoundsHeight = 120;
constexpr float kBoundsThickness = 2;
constexpr Vec3 kSunEuler{33, 52, 0};  // late afternoon, in the south-west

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
  Vec2 from = landscape.outline.back();
  for (const Vec2 to : landscape.outline) {
    const Vec2 middle = (from + to) / 2.f, along = to - from;
    SceneObject& wall = land.CreateChild("Bounds");
    wall.Place({middle.x, kBoundsHeight / 2, middle.y}, LookRotation({along.x, 0, along.y}));
    wall.SetTag(tag::kCantPass);
    wall.Add<BoxCollider>(Vec3(kBoundsThickness, kBoundsHeight, glm::length(along) + kBoundsThickness));
    from = to;
  }
}

void AddSky(Scene& scene) {
  scene.Create("Sun", Vec3(0), FromEuler(kSunEuler)).Add<SunLight>();
  scene.Create("Air").Add<Atmosphere>();
  scene.Create("Sky");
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
