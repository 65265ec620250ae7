#include "art/items/shields.h"

#include <cmath>

#include "art/items/smithing.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kBoardDepth = -0.045f;  // of a shield's boards, from its handle

void Stud(MeshBuilder& b, Vec2 at, Color color) {
  b.Rod({at, kBoardDepth - 0.018f}, {at, kBoardDepth + 0.026f}, Vec2(0.007f), 5, color);
}

// An upright plank of a shield, from `left` to `right`, each of which gives x, bottom and top.
void Plank(MeshBuilder& b, Vec3 left, Vec3 right, Color front, Color back) {
  constexpr float kGap = 0.0015f;
  const std::vector<Vec2> outline{
      {left.x + kGap, left.y}, {right.x - kGap, right.y}, {right.x - kGap, right.z}, {left.x + kGap, left.z}};
  b.Extrude(outline, 0.008f, front).Move({0, 0, kBoardDepth - 0.006f});
  b.Extrude(outline, 0.008f, back).Move({0, 0, kBoardDepth + 0.006f});
}

// Binds the edge of a shield and fills the cracks between its planks.
void Rim(MeshBuilder& b, const std::vector<Vec2>& outline, Color color, Color studs) {
  b.Extrude(outline, 0.004f, kWoodDark.Shaded(0.6f)).Move({0, 0, kBoardDepth});
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    b.Extrude({from * 1.03f, to * 1.03f, to * 0.93f, from * 0.93f}, 0.03f, color).Move({0, 0, kBoardDepth});
    Stud(b, (from + to) * 0.49f, studs);
  }
}

// What its bearer sees of a shield: two battens and the handle between them.
void Handle(MeshBuilder& b, float halfWidth, Color studs) {
  for (const float y : {-0.095f, 0.095f}) {
    b.BevelBox({halfWidth * 2, 0.04f, 0.014f}, 0.003f, kWoodDark, {0, y, kBoardDepth + 0.015f});
    b.Rod({0, y * 0.6f, 0}, {0, y, kBoardDepth + 0.02f}, Vec2(0.012f), 5, kIronDark);
    for (const float x : {-0.85f, 0.85f}) Stud(b, {x * halfWidth, y}, studs);
  }
  Wrap(b, -0.06f, 0.06f, kLeather);
}

}  // namespace

// Bare planks in a rawhide rim.
MeshRef CheapShield() {
  constexpr int kPlanks = 6;
  constexpr float kRadius = 0.23f;
  MeshBuilder b;
  const auto onRim = [](int corner) {
    const float angle = glm::radians(180.f * corner / kPlanks);
    return Vec2(-std::cos(angle), std::sin(angle)) * kRadius;
  };
  for (int i = 0; i < kPlanks; ++i) {
    const Vec2 left = onRim(i), right = onRim(i + 1);
    const Color wood = Mix(kWood, kWoodPale, b.random.Real(0, 0.7f));
    Plank(b, {left.x, -left.y, left.y}, {right.x, -right.y, right.y}, wood, wood);
  }
  std::vector<Vec2> outline;
  for (int i = 0; i < kPlanks * 2; ++i) outline.push_back(onRim(i));
  Rim(b, outline, kLeather, kIronDark);
  b.Lathe({{0.07f, 0}, {0.068f, 0.014f}, {0.05f, 0.016f}, {0.038f, 0.042f}, {0, 0.054f}}, 8,
          Mix(kIron, kRust, 0.35f))
      .Turn({-90, 0, 0})
      .Move({0, 0, kBoardDepth});
  Handle(b, 0.18f, kIron);
  return b.Finish("Cheap shield");
}

// Iron-bound and pointed, with a golden fir on the village's green.
MeshRef MilitiaShield() {
  MeshBuilder b;
  const Vec3 seams[] = {{-0.22f, -0.02f, 0.22f},
                        {-0.13f, -0.22f, 0.24f},
                        {0, -0.34f, 0.26f},
                        {0.13f, -0.22f, 0.24f},
                        {0.22f, -0.02f, 0.22f}};
  std::vector<Vec2> outline;
  for (size_t i = 0; i < std::size(seams); ++i) {
    if (i > 0)
      Plank(b, seams[i - 1], seams[i], kVillage.Shaded(i % 2 ? 1 : 0.9f), kWood.Shaded(i % 2 ? 1 : 1.12f));
    outline.push_back({seams[i].x, seams[i].y});
    outline.insert(outline.begin(), {seams[i].x, seams[i].z});
  }
  Rim(b, outline, kIron, kSteel);
  Symmetric(b,
            {{0, -0.19f},
             {0.02f, -0.19f},
             {0.02f, -0.12f},
             {0.11f, -0.12f},
             {0.045f, -0.02f},
             {0.085f, -0.02f},
             {0.03f, 0.07f},
             {0.06f, 0.07f},
             {0, 0.18f}},
            0.006f, kGold)
      .Move({0, 0, kBoardDepth - 0.012f});
  Handle(b, 0.17f, kSteel);
  return b.Finish("Militia shield");
}

}  // namespace valley::art
