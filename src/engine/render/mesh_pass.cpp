/*
 * Groups sightings into instanced batches and draws them a stage at a time. Prepare stores the
 * setting, sorts the sightings by kind and fills one instance buffer; Draw then walks the batches
 * and picks shaders by feature bits. What the setting points to must outlive the Draw calls that
 * follow.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"

namespace valley {
namespace {

constexpr size_t kTrianglesPerFlush = 10'000;

}  // namespace

void MeshPass::Prepare(const std::vector<Sighting>& sightings, const Setting& setting) {
  setting_ = setting;
  // Makes each shader take the new surroundings when it is next used.
  knowsSetting_ = {};

  struct Entry {
    Kind kind;
    float distance;
    const Instance* instance;

    // Kind is compared first, so like ones end up side by side, nearest first, and a batch takes
    // its distance from its nearest copy.
    auto operator<=>(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  entries.reserve(sightings.size());
  for (const Sighting& sighting : sightings) {
    entries.push_back({KindOf(sighting), sighting.distance, &sighting.drawable->instance});
  }
  std::sort(entries.begin(), entries.end());

  std::vector<Instance> instances;
  instances.reserve(entries.size());
  batches_.clear();
  for (const Entry& entry : entries) {
    if (batches_.empty() || batches_.back().kind != entry.kind) {
      batches_.push_back({entry.kind, entry.distance, instances.size(), 0});
    }
    ++batches_.back().instanceCount;
    instances.push_back(*entry.instance);
  }
  // Each batch carries its own start in the instance buffer, so reordering batches leaves the
  // instances where they are.
  std::ranges::sort(batches_, {}, &Batch::distance);
  Fill(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
}

void MeshPass::Draw(Stage stage, RenderStats& stats) {
  // The meshes read their instances from this binding, which switching vertex arrays leaves alone.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (const auto& [kind, distance, firstInstance, instanceCount] : batches_) {
    if (kind.stage != stage) continue;
    const MeshShader& shader = UseShader(kind.features);
    if (kind.lamps) shader.SetLamps(*setting_.lighting, kind.lamps);
    if (kind.animator) shader.SetPose(setting_.moment->PoseOf(*kind.animator));
    // In left-handed space the front of a triangle is wound clockwise.
    glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
    kind.mesh->Draw(firstInstance, instanceCount);
    const size_t triangles = kind.mesh->TriangleCount() * instanceCount;
    stats.CountDraw(triangles);
    KeepRasteriserBusy(triangles);
  }
}

// A software rasteriser works out vertices on this thread, and its other threads fill no pixel until they are
// told to. Handing the picture over in parts lets both go on at once. A graphics card is better left alone.
void MeshPass::KeepRasteriserBusy(size_t newTriangles) {
  unflushedTriangles_ += newTriangles;
  if (!inSoftware_ || unflushedTriangles_ < kTrianglesPerFlush) return;
  // Counting starts again from 0: draws of 6,000 and then 5,000 triangles flush once, and the
  // extra 1,000 is not carried over.
  unflushedTriangles_ = 0;
  glFlush();
}

MeshPass::Kind MeshPass::KindOf(const Sighting& sighting) {
  const Drawable& drawable = *sighting.drawable;
  Kind kind{.mesh = &meshes_.Get(*sighting.mesh),
            .stage = drawable.stage,
            .mirrored = drawable.instance.IsMirrored()};
  if (drawable.animator && !drawable.animator->SkinMatrices().empty()) {
    kind.animator = drawable.animator;
    kind.features |= MeshShader::kPosed;
  }
  // Returning before lamps and shadows enter the kind lets copies that differ only in those share
  // a batch.
  if (setting_.depthOnly) {
    kind.features |= MeshShader::kDepthOnly;
    return kind;
  }
  kind.lamps = setting_.lighting->LampsReaching(drawable.bounds);
  if (kind.lamps) kind.features |= MeshShader::kLampLit;
  if (setting_.shadows && setting_.shadows->Covers(drawable.bounds)) {
    kind.features |= MeshShader::kShadowed;
  }
  return kind;
}

const MeshShader& MeshPass::UseShader(unsigned features) {
  std::optional<MeshShader>& shader = shaders_[features];
  if (!shader) shader.emplace(features);
  shader->Use();
  // Done once per shader after each Prepare, and only after Use, because uniforms go to the
  // program in use.
  if (!std::exchange(knowsSetting_[features], true)) {
    shader->SetSurroundings(*setting_.view, *setting_.lighting, setting_.shadows);
  }
  return *shader;
}

}  // namespace valley
