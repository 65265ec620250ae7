#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <optional>

#include "engine/navigation/nav_query.h"

namespace valley {

// A place on the mesh and the way on from it, kept in step as either end moves.
class Route {
 public:
  struct Heading {
    Vec2 direction{0};    // to the next corner
    float remaining = 0;  // to the end; infinite while that is several corners away
  };

  explicit Route(NavQuery& query);

  void StartAt(const NavPoint& point);
  // Leads as near to the destination as one can get. Cheap when it has moved little or not at all.
  void LeadTo(Vec3 destination);
  // Slides along the edges of the mesh.
  void Advance(Vec2 step);
  // Also takes the shortcuts that have come into sight.
  Heading LookAhead();

  NavPoint Here() const;
  Vec3 End() const;
  // On the map.
  float Length() const;

 private:
  bool DragEnd(const NavPoint& end);
  void Plan(const NavPoint& end);
  void Survey(bool takeShortcuts);

  NavQuery& query_;
  dtPathCorridor corridor_;
  std::optional<Vec3> destination_;
  float shortfall_ = 0;  // by how much the end misses the destination on the map
  float dragged_ = 0;    // how far the end has moved since the way was planned
  Vec2 corner_{0};       // the next one, as last surveyed
  float beyondCorner_ = 0;
  int looksLeft_ = 0;  // until the next survey
  bool endHasMoved_ = false;
};

}  // namespace valley
