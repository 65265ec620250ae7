#pragma once

#include "art/kit/mesh_builder.h"
#include "art/kit/prop.h"

// Pieces that many props are put together from. Each stands on the origin unless it is told where.
namespace valley::art {

// How far off props of each size are still drawn.
inline constexpr float kClutterRange = 45;
inline constexpr float kFurnitureRange = 65;
inline constexpr float kStructureRange = 110;

inline constexpr float kTableHeight = 0.8f;

// Solids that stand on `foot`.
Prop::Solid Block(Vec3 size, Vec3 foot = Vec3(0));
Prop::Solid Pillar(float radius, float height, Vec3 foot = Vec3(0));

// The builder's work as a model with shade at its foot, drawn up to `range`.
Model Grounded(MeshBuilder& b, float range);

// Like `color`, but a little lighter or darker each time.
Color Weathered(MeshBuilder& b, Color color, float amount = 0.1f);

// A rectangle in the x-y plane, seen from +z.
Shape Panel(MeshBuilder& b, Vec2 size, Color color, Vec3 center = Vec3(0));
// A level rectangle, seen from above.
Shape Slab(MeshBuilder& b, Vec2 size, Color color, Vec3 center);
// A level polygon, seen from above.
Shape Disc(MeshBuilder& b, Vec3 center, float radius, int sides, Color color);
// A square timber without its end faces.
Shape Strut(MeshBuilder& b, Vec3 from, Vec3 to, float thickness, Color color);
// A lump of eight faces, for fruit, blossom and pebbles.
Shape Nugget(MeshBuilder& b, Vec3 center, Vec3 radii, Color color);
// An open pot or tub with `contents` a little below its rim.
Shape Vessel(MeshBuilder& b, std::vector<Vec2> profile, int sides, Color color, Color contents);

Shape Barrel(MeshBuilder& b, Color wood);
Shape Crate(MeshBuilder& b, float size);
Shape Sack(MeshBuilder& b, Color cloth);
Shape Bucket(MeshBuilder& b);
Shape Mug(MeshBuilder& b);
// With bark along it and pale ends.
Shape Log(MeshBuilder& b, Vec3 from, Vec3 to, float radius, int sides = 6);
// Turns about the x axis, with its hub at the origin.
Shape Wheel(MeshBuilder& b, float radius);
// Planks on legs, for tables and benches; `size` is that of the whole.
Shape Trestle(MeshBuilder& b, Vec3 size, Color wood);
Shape Sword(MeshBuilder& b);
Shape Spear(MeshBuilder& b);
// Faces +z, with its boss at the origin.
Shape RoundShield(MeshBuilder& b, Color paint);
// A swallow-tailed cloth in the village's colours that hangs from the origin and faces +z.
Shape VillageColors(MeshBuilder& b, Vec2 size);
// Hangs from the origin.
Shape HangingLantern(MeshBuilder& b);
// On a skull at the origin that faces +z.
Shape Antlers(MeshBuilder& b);
// Embers and charred logs within a ring of stones.
Shape Hearth(MeshBuilder& b, float radius);

}  // namespace valley::art
