#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "art/land/nature.h"

namespace valley::art {

// What the ground covers. The crypt's interior lies just east of it.
inline constexpr Rect kGroundExtent{{-208, -240}, {272, 304}};

// A rectangle grown by a radius; a circle is a grown point.
struct Area {
  Rect core;
  float radius = 0;

  // Negative inside.
  float DistanceTo(Vec2 point) const;
};

// What content/land.toml says, which also explains the fields. Points are (x, z).
struct LandPlan {
  struct Site {
    std::string name;
    Area area;
    float height = 0;
    float shoulder = 0;
    bool meadow = false;
  };
  struct Knoll {
    Vec2 center{0};
    float radius = 0;
    float rise = 0;
  };
  struct Road {
    float width = 0;
    std::vector<Vec2> course;  // in steps short enough to pass for a curve
  };
  struct Clearing {
    Area area;
    bool bald = false;
  };
  struct Wood {
    Area area;
    float density = 0;
    float size = 1;
    std::vector<Species> trees;
  };

  std::vector<Vec2> outline;
  std::vector<Vec2> gorge;
  std::vector<Site> sites;
  std::vector<Knoll> knolls;
  std::vector<Road> roads;
  std::vector<Area> patches;
  std::vector<Clearing> clearings;
  std::vector<Wood> woods;
  std::vector<Plant> plants;
};

LandPlan ReadLandPlan(const std::filesystem::path& file);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float DistanceToLine(Vec2 point, std::span<const Vec2> line);
// Negative inside.
float DistanceToOutline(Vec2 point, std::span<const Vec2> outline);

}  // namespace valley::art
