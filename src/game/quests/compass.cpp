/*
 * Scrolls the strip with the player's heading and sets the icon at the bearing of the tracked
 * marker.
 */
#include "game/quests/compass.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace valley {
namespace {

constexpr float kFullTurn = 360, kIconHeight = 11;

}  // namespace

void Compass::OnFrame() {
  const float turned = player->LocalEuler().y / kFullTurn;
  // At 90 degrees the picture is shown from 0.25 to 1.25, always one full turn wide.
  compassImage->uv = {{turned, 0}, {turned + 1, 1}};
  if (!questMarker || !questMarker->Object().IsActive()) return;
  icon->SetLocalPosition({GetPositionOnCompass(*questMarker), 0});
}

Vec2 Compass::GetPositionOnCompass(const QuestMarker& marker) const {
  const Vec2 way = marker.MapPosition() - Flat(player->Position());
  const Vec2 ahead = Flat(player->Forward());
  // Positive to the right: facing (0, 1) with the target at (1, 0) gives 90 degrees.
  const float bearing = glm::degrees(std::atan2(way.x * ahead.y - way.y * ahead.x, glm::dot(way, ahead)));
  const float compassUnit = compassImage->Get<WidgetRect>()->size.x / kFullTurn;
  return {bearing * compassUnit, kIconHeight};
}

}  // namespace valley
