#pragma once

#include "engine/base/height_field.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/content.h"

namespace valley {

// A point of the map as content gives it: [x, z] is on the ground, [x, y, z] exactly there.
Vec3 ReadPoint(const Content& point, const HeightField& ground);
// An entry's `at`, raised by its `lift` and turned by its `yaw`, both of which may be left out.
Transform ReadSpot(const Content& entry, const HeightField& ground);
Tag ReadTag(const Content& name);

}  // namespace valley
