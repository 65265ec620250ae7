#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh_shader.h"
#include "engine/render/renderer.h"

namespace valley {

// Draws meshes, all copies of a mesh that are lit alike in one call, and the nearest first.
class MeshPass {
 public:
  // All of it must last until the meshes are drawn.
  struct Setting {
    const View* view = nullptr;
    const Lighting* lighting = nullptr;
    const Moment* moment = nullptr;
    const ShadowMap* shadows = nullptr;  // to receive, if any
    bool depthOnly = false;
  };

  explicit MeshPass(GpuMeshes& meshes) : meshes_(meshes) {}

  void Prepare(const std::vector<Sighting>& sightings, const Setting& setting);
  void Draw(Stage stage, RenderStats& stats);

 private:
  // What the instances of one call have in common.
  struct Kind {
    const GpuMesh* mesh;
    const Animator* animator;
    LampSet lamps;
    uint8_t features;
    Stage stage;
    bool mirrored;

    auto operator<=>(const Kind&) const = default;
  };
  struct Batch {
    Kind kind;
    float distance;
    size_t firstInstance, instanceCount;
  };

  void KeepRasteriserBusy(size_t newTriangles);
  Kind KindOf(const Sighting& sighting);
  const MeshShader& UseShader(unsigned features);

  GpuMeshes& meshes_;
  std::array<std::optional<MeshShader>, MeshShader::kVariants> shaders_;
  std::array<bool, MeshShader::kVariants> knowsSetting_{};
  Setting setting_;
  std::vector<Batch> batches_;
  GlBuffer instances_;
  bool inSoftware_ = IsSoftwareRasteriser();
  size_t unflushedTriangles_ = 0;
};

}  // namespace valley
