#pragma once

#include "art/figures/outfit.h"
#include "art/figures/skeleton.h"
#include "art/kit/mesh_builder.h"

namespace valley::art::figures {

enum class Detail { Near, Middle };

// Which cuts are kept at a distance.
enum Importance { kMain, kFine };
// How many eighths of the way round, from the front to either side, a band is left open.
enum Opening { kClosed, kOpenFront, kOpenFace, kBackOnly, kOpenTop };

// A level cut through a part of the body, and the look of the band from there up to the next cut.
struct Cut {
  float y;
  Vec2 half;  // width and depth
  Color color;
  float z = 0;
  Importance importance = kMain;
  Opening opening = kClosed;  // on the last cut, any opening leaves out the lid
  std::optional<Color> front;
};

// Cuts the parts of one figure at one level of detail.
class Tailor : public MeshBuilder {
 public:
  Tailor(const Outfit& worn, Detail detail) : outfit(worn), detail_(detail) { mottle = 0.02f; }

  const Outfit& outfit;

  bool IsNear() const { return detail_ == Detail::Near; }
  int Sides(int near) const { return IsNear() ? near : std::max(3, near / 2); }

  // A trunk or a head: square with its corners cut off. The cuts go upward; only the top is closed.
  Shape Trunk(std::vector<Cut> cuts);
  // An arm or a leg, open at the bottom.
  Shape Limb(std::vector<Cut> cuts);
  // A painted figure at depth `z`, facing forward; it must be seen whole from its first corner.
  Shape Decal(const std::vector<Vec2>& outline, float z, Color color);
  Shape Patch(Vec2 center, Vec2 half, float z, Color color);
  // The outfit's emblem, two units across, around the origin.
  Shape Badge(Color color);

  MeshRef Done();

 private:
  Shape Tube(std::vector<Cut> cuts, const std::vector<Vec2>& section);

  Detail detail_;
};

void AddBody(Tailor& t);
void AddBones(Tailor& t);
void AddHead(Tailor& t);
void AddSkull(Tailor& t);
void AddHat(Tailor& t);
// Whatever is worn over the body: skirts, capes, armour and trinkets.
void AddOverclothes(Tailor& t);
// Sheaths, quivers, tools and the bow's string.
void AddHarness(Tailor& t);
// The whole figure in a few dozen triangles.
void AddSilhouette(Tailor& t);

// Half the width and depth of the trunk.
Vec2 WaistOf(const Outfit& outfit);
Vec2 ChestOf(const Outfit& outfit);

}  // namespace valley::art::figures
