/*
 * Turns the points, spots and tags written in content into engine values.
 */
#include "scenes/valley/spot.h"

#include "names/tags.h"

namespace valley {

Vec3 ReadPoint(const Content& point, const HeightField& ground) {
  if (point.Elements().size() == 3) return point.As<Vec3>();
  const auto place = point.As<Vec2>();
  // The second of two numbers is z: [3, 7] gives x 3 and z 7.
  return {place.x, ground.HeightAt(place), place.y};
}

Transform ReadSpot(const Content& entry, const HeightField& ground) {
  return {ReadPoint(entry["at"], ground) + kUp * entry.Or("lift", 0.f), Yaw(entry.Or("yaw", 0.f))};
}

Tag ReadTag(const Content& name) { return name.OneOf(tag::kInWorld, &Tag::Text); }

}  // namespace valley
