#pragma once

#include "engine/scene/script.h"
#include "game/quests/quest_marker.h"

namespace valley {

class Image;

// A strip that shows every heading, the player's in its middle, and an icon towards a quest's target.
class Compass final : public Script {
 public:
  Handle<Image> compassImage;  // its picture has north in the middle
  ObjectHandle icon;           // the quests show and hide it
  ObjectHandle player;
  Handle<QuestMarker> questMarker;

  void OnFrame() override;
  // From the middle of the strip.
  Vec2 GetPositionOnCompass(const QuestMarker& marker) const;
};

}  // namespace valley
