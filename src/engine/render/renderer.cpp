/*
 * Draws a whole picture: the shadow map if there is one, the meshes, the sky and sprites, and the
 * overlay on top. The place of each thing comes from a Moment, so RememberPlaces has to run before
 * the scene moves on if Draw is to blend between frames. The passes share GL state, which SetUpFor
 * switches between them, and hand each other depth through the same buffer, so their order
 * matters.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/overlay_pass.h"
#include "engine/render/scenery_grid.h"
#include "engine/render/sky_pass.h"
#include "engine/render/sprite_pass.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

// What a quality setting changes. The soft shadows on the ground are lighter at the level that
// also casts real ones.
struct QualityLevel {
  float reachScale;
  bool castsShadows;
  float groundShadowDarkness;
};

// By Quality.
constexpr QualityLevel kQualityLevels[] = {{0.5f, false, 0.45f}, {1, false, 0.45f}, {1.3f, true, 0.3f}};

// The nearest part of the depth buffer is kept for what is in the hand, which puts it in front of the world.
constexpr float kHandDepth = 0.1f;

enum class Surface { Solid, Backdrop, Translucent, Overlay };

// Backdrop and Translucent test depth without writing it, so solid things hide them but they hide
// nothing. GL_LEQUAL lets a fragment at the cleared depth of 1 pass. The blending expects
// premultiplied colour, where an alpha of 0 adds light and an alpha of 1 covers.
void SetUpFor(Surface surface) {
  const auto enable = [](GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); };
  enable(GL_CULL_FACE, surface == Surface::Solid);
  enable(GL_DEPTH_TEST, surface != Surface::Overlay);
  enable(GL_BLEND, surface == Surface::Translucent || surface == Surface::Overlay);
  glDepthMask(surface == Surface::Solid);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Clearing obeys the depth mask, so Surface::Solid must be set up first or the old depth stays.
void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const Camera* FirstLiveCamera(const Scene& scene) {
  const Camera* first = nullptr;
  scene.ForEach<Camera>([&](const Camera& camera) {
    if (!first && camera.IsLive()) first = &camera;
  });
  return first;
}

View ViewThrough(const Camera& camera, const Transform& place, PixelSize size, float reachScale) {
  // The scale of the camera's object is left out, or it would stretch the view.
  const Transform eye{place.position, place.rotation};
  const float aspect = static_cast<float>(size.x) / size.y;
  const Mat4 projection =
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearPlane, camera.farPlane);
  return {.eye = eye,
          .worldToClip = projection * glm::inverse(eye.Matrix()),
          .halfExtent = {1 / projection[0][0], 1 / projection[1][1]},
          .reachScale = reachScale,
          .layers = camera.layers};
}

}  // namespace

class Renderer::Passes {
 public:
  Moment moment;

  RenderStats Draw(const Scene& scene, const DrawList& overlay, const Display& display);

 private:
  // What the passes of one picture share.
  struct Picture {
    const Scene& scene;
    PixelSize size;
    QualityLevel quality;
    // The view and the lighting are locals of DrawScene, so a Picture must not outlive that call.
    const View& view;
    const Lighting& lighting;
    std::vector<Drawable> drawables;
  };

  void DrawScene(const Scene& scene, const Camera& camera, const Display& display);
  std::vector<Sighting> SightAll(const Picture& picture, const View& view);
  void DrawShadowMap(const Picture& picture);
  void DrawMeshes(const Picture& picture);
  void DrawSkyAndParticles(const Picture& picture);

  GpuMeshes meshes_;
  DerivedCache<Scenery, SceneryGrid> grids_;
  // Empty means no shadows to receive; DrawMeshes then passes null.
  std::optional<ShadowMap> shadows_;
  // Holds a reference to meshes_, which therefore has to be declared before it.
  MeshPass meshPass_{meshes_};
  SkyPass skyPass_;
  SpritePass spritePass_;
  OverlayPass overlayPass_;
  RenderStats stats_;
};

RenderStats Renderer::Passes::Draw(const Scene& scene, const DrawList& overlay, const Display& display) {
  stats_ = {};
  meshes_.DropOrphans();
  grids_.DropOrphans();
  SetUpFor(Surface::Solid);
  if (const Camera* camera = FirstLiveCamera(scene)) {
    DrawScene(scene, *camera, display);
  } else {
    Clear(kBlack);
  }
  // Needed here too, as without a camera nothing has set the viewport for this picture.
  glViewport(0, 0, display.size.x, display.size.y);
  SetUpFor(Surface::Overlay);
  overlayPass_.Draw(overlay, display.size, stats_);
  return stats_;
}

void Renderer::Passes::DrawScene(const Scene& scene, const Camera& camera, const Display& display) {
  const QualityLevel& quality = kQualityLevels[static_cast<int>(display.quality)];
  View view = ViewThrough(camera, moment.PlaceOf(camera.Object()), display.size, quality.reachScale);
  const Lighting lighting = GatherLighting(scene, moment, view);
  const Picture picture{scene, display.size, quality,
                        view,  lighting,     GatherDrawables(scene, moment, view.layers, meshes_)};
  // The map is drawn before the meshes, which read it. Without shadows it is released, so that no
  // stale one is used.
  if (quality.castsShadows && lighting.hasSun) {
    DrawShadowMap(picture);
  } else {
    shadows_.reset();
  }
  DrawMeshes(picture);
  DrawSkyAndParticles(picture);
}

// Serves both the camera and the sun. Loose drawables were already chosen by layer when they were
// gathered, while scenery is checked here against the layers of the given view.
std::vector<Sighting> Renderer::Passes::SightAll(const Picture& picture, const View& view) {
  std::vector<Sighting> sightings;
  for (const Drawable& drawable : picture.drawables) Sight(drawable, view, sightings);
  picture.scene.ForEach<SceneryRenderer>([&](const SceneryRenderer& renderer) {
    if (renderer.IsLive() && renderer.scenery && view.layers.Has(renderer.Object().GetLayer())) {
      grids_.Get(renderer.scenery).Sight(view, sightings);
    }
  });
  return sightings;
}

void Renderer::Passes::DrawShadowMap(const Picture& picture) {
  if (!shadows_) shadows_.emplace();
  shadows_->Begin(picture.view, picture.lighting);
  const View& sunView = shadows_->SunView();
  std::vector<Sighting> casters = SightAll(picture, sunView);
  std::erase_if(casters, [&](const Sighting& sighting) {
    return !sighting.drawable->castsShadow || !shadows_->Needs(sighting.drawable->bounds);
  });
  meshPass_.Prepare(casters,
                    {.view = &sunView, .lighting = &picture.lighting, .moment = &moment, .depthOnly = true});
  // The picture before this one left the range starting at kHandDepth, and the map needs all of
  // it. What is in the hand has a stage of its own that is not drawn here, so it casts no shadow.
  glDepthRangef(0, 1);
  meshPass_.Draw(Stage::World, stats_);
  meshPass_.Draw(Stage::Figures, stats_);
  shadows_->End();
}

void Renderer::Passes::DrawMeshes(const Picture& picture) {
  const std::vector<Sighting> sightings = SightAll(picture, picture.view);
  // This replaces what was prepared for the shadow map, so that must be drawn by now.
  meshPass_.Prepare(sightings, {&picture.view, &picture.lighting, &moment, shadows_ ? &*shadows_ : nullptr});
  glViewport(0, 0, picture.size.x, picture.size.y);
  // The same colour serves as haze, so distant meshes fade into the background.
  Clear(picture.lighting.air.horizon);
  // The hand gets depths from 0 to 0.1 and the world those from 0.1 to 1. Drawing the hand first
  // also spares the world's pixels behind it.
  glDepthRangef(0, kHandDepth);
  meshPass_.Draw(Stage::InHand, stats_);
  glDepthRangef(kHandDepth, 1);
  meshPass_.Draw(Stage::World, stats_);

  // Ground shadows go between the world and the figures: they darken the land already drawn, and
  // the figures then cover them and aren't darkened themselves.
  SetUpFor(Surface::Translucent);
  spritePass_.AddGroundShadows(sightings, picture.view, picture.quality.groundShadowDarkness);
  spritePass_.Draw(stats_);
  // Figures need depth writing back on and blending off.
  SetUpFor(Surface::Solid);
  meshPass_.Draw(Stage::Figures, stats_);
}

// The sky comes after the meshes so that the depth test skips the pixels they cover. Particles
// come last because they blend with whatever is behind them.
void Renderer::Passes::DrawSkyAndParticles(const Picture& picture) {
  if (!picture.lighting.air.underground) {
    SetUpFor(Surface::Backdrop);
    skyPass_.Draw(picture.view, picture.lighting, stats_);
  }
  SetUpFor(Surface::Translucent);
  if (picture.lighting.hasSun) spritePass_.AddSun(picture.view, picture.lighting);
  spritePass_.AddParticles(picture.scene, moment, picture.view, picture.lighting);
  spritePass_.Draw(stats_);
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::RememberPlaces(Scene& scene) { passes_->moment.Remember(scene); }

RenderStats Renderer::Draw(Scene& scene, const DrawList& overlay, const Display& display, float between) {
  // An empty picture, as a minimised window may have, would make the aspect divide by zero.
  if (display.size.x <= 0 || display.size.y <= 0) return {};
  passes_->moment.Set(scene, between);
  return passes_->Draw(scene, overlay, display);
}

Bitmap Renderer::ReadPicture(PixelSize size) {
  Bitmap picture(size);
  // Reads from the framebuffer that is bound. Four bytes a pixel keep rows free of padding at the
  // default alignment.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // The context counts rows from the bottom.
  for (int y = 0; y < size.y / 2; ++y) {
    // Swaps rows from the outside in: of 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
  }
  // The picture is made opaque, whatever alpha the drawing left behind.
  for (Rgba8& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace valley
