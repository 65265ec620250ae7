#include "scenes/script_order.h"

#include "game/core/game_manager.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/inventory.h"
#include "game/player/camera_movement.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "game/skills/skill_manager.h"

namespace valley {

ScriptOrder GameScriptOrder() {
  return ScriptOrder::Of<SkillManager,      // restored before the player, whose summons it strengthens
                         DialogueManager,   // restored before the quests, whose rewards its flags change
                         QuestManager,      //
                         Inventory,         // what is worn decides the player's speed
                         JoystickControl,   // the sticks are read, and the camera is tilted,
                         CameraMovement,    // before the player looks through it
                         PlayerController,  //
                         GameManager  // retells the story last, and shows the frame's numbers on the bars
                         >();
}

}  // namespace valley
