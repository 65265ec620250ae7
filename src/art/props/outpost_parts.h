#pragma once

#include <functional>
#include <vector>

#include "art/kit/palette.h"
#include "art/props/parts.h"

// Old stone, canvas and bones, which camps and ruins are put together from.
namespace valley::art {

// How far off what marks a place on the skyline is still drawn.
inline constexpr float kSkylineRange = 320;

inline constexpr Color kOldMarble = Mix(palette::kMarble, palette::kStone, 0.2f);

// A model that is drawn twice: in full, and with `near` false for further off than clutter shows.
Model NearAndFar(int seed, float range, const std::function<void(MeshBuilder& b, bool near)>& draw);

// Courses of blocks that stand on the x axis, seen from +z. Each is shaded, so the joints need no faces.
Shape Ashlar(MeshBuilder& b, Vec2 size, Vec2 block, Color color);
// Flagstones around the origin, seen from above.
Shape Paving(MeshBuilder& b, Vec2 size, float flag, Color color);
// Four sides of ashlar and a top.
Shape Masonry(MeshBuilder& b, Vec3 size, Vec2 block, Color color);
// A half circle of wedges in the x-y plane, between an inner and an outer radius.
Shape Voussoirs(MeshBuilder& b, Vec2 radii, float depth, int count, Color color);
// A rough upright slab, sunk a little into the ground.
Shape Megalith(MeshBuilder& b, Vec3 size, Color color);
// Loose stones within `radius` of the origin, low enough to walk over.
Shape Rubble(MeshBuilder& b, float radius, int count, Color color);
// Stains stone with moss, most of all near the ground.
Shape Mossy(Shape stone);
// A column of angular letters that glow, rising from the origin and seen from +z.
Shape Runes(MeshBuilder& b, int count, float size, Color color);

// Cloth that follows `section` (from +x over to -x) for `length` along z, a strip for each colour.
Shape Canvas(MeshBuilder& b, const std::vector<Vec2>& section, float length,
             const std::vector<Color>& strips);
// Cloth over (radius, height) points about the y axis, whose gores take the colours in turn.
Shape Gores(MeshBuilder& b, const std::vector<Vec2>& profile, int sides, const std::vector<Color>& colors);
// A long flag that streams from the origin along +x.
Shape Pennant(MeshBuilder& b, float length, Color color);
// A trunk sharpened at its far end.
Shape Stake(MeshBuilder& b, Vec3 from, Vec3 to, float radius);

// Life size, resting on its jaw and looking along +z.
Shape Skull(MeshBuilder& b);
// Bones strewn within `radius` of the origin.
Shape Bones(MeshBuilder& b, float radius, int count);
Shape Taper(MeshBuilder& b, Vec3 foot, float height);

}  // namespace valley::art
