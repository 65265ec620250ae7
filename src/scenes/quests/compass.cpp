/*
 * Lays out the compass at the top of the canvas and connects it to the player, the GUIController
 * and the QuestManager, all of which must already be in the scene.
 */
#include "game/quests/compass.h"

#include "art/interface/compass_art.h"
#include "game/core/gui_controller.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "scenes/interface/theme.h"
#include "scenes/quests/quests.h"

namespace valley {

using namespace theme;

void AddCompass(SceneObject& canvas) {
  constexpr Vec2 kStrip{440, 30};
  Scene& scene = canvas.GetScene();
  // The panel is 12 wider and 6 higher than the strip, so the ribbon shows 6 units at each end and
  // 3 above and below.
  SceneObject& group = Group(canvas, "CompassPanel", {{0, -16}, kStrip + Vec2(12, 6), Anchor::kTop});
  SceneObject& dial = Panel(group, "Compass", Inset(), Surfaces().ribbon);
  dial.Get<Image>()->blocksPointers = false;

  auto& compass = dial.Add<Compass>();
  compass.player = scene.The<PlayerController>().Object();
  compass.compassImage = Picture(dial, "Headings", {{0, 0}, kStrip}, art::DrawCompassStrip(kStrip));
  Group(dial, "Ahead", {{0, -5}, {3, 11}, Anchor::kBottom}).Add<Image>(art::palette::kAccent).blocksPointers =
      false;
  // The pin starts hidden, and the compass keeps its handle to show it.
  compass.icon = Hidden(Picture(dial, "QuestMarker", {{0, 0}, {30, 30}}, art::DrawQuestPin()).Object());

  // The controller gets the outer group, while the quest manager gets the component itself.
  scene.The<GUIController>().compass = group;
  scene.The<QuestManager>().compass = compass;
}

}  // namespace valley
