/*
 * Creates the short messages of the game and gives each to the object that shows it: the player's
 * notices, the skill manager, the GUI controller or the inventory. News and refusals go into
 * stacks that place them. The bag and quest notices are placed by hand, and their resting and
 * raised positions are handed over too, so that the rules can move them.
 */
#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "game/skills/skill_manager.h"
#include "names/widgets.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"

namespace valley {

using namespace theme;

namespace {

// Where the notice of a full bag rests, and where it shows when one more unit was to be taken.
constexpr Vec3 kBagFullAtRest{-3, -137.3f, 0}, kBagFullOnTaking{19.3f, -294, 0};
// How far the quest notices hang from the top: at rest, and over the panel of a conversation.
constexpr float kQuestNoticesAtRest = -119, kQuestNoticesOverPanel = -312;
// Hangs 67 lower than the other quest notices, which are 62 high, so a failure can be read below
// one of them with 5 between.
constexpr float kQuestFailedAtRest = -186;
constexpr Vec2 kQuestNotice{580, 62};

}  // namespace

void AddNotices(SceneObject& canvas) {
  const Scene& scene = canvas.GetScene();
  auto& notices = scene.The<PlayerController>().Notices();
  auto& gui = scene.The<GUIController>();
  auto& bag = scene.The<Inventory>();

  // Small news stacks up under the bars.
  SceneObject& news = Group(canvas, "News", {{14, -116}, {332, 360}, Anchor::kTopLeft});
  // The layout places what is in the stack, so these notices are made with an empty box.
  news.Add<Layout>(Arrangement{.cell = {332, 38}, .spacing = 4});
  notices.newLevel = Notice(news, "NewLevel", {}, "New level! You gain a skill point");
  // No words are given here; they are left to whoever holds the notice.
  scene.The<SkillManager>().newStatLevel = Notice(news, "NewStatLevel", {});
  notices.killExperience = Notice(news, "KillExperience", {});
  // Built by hand because it has two labels, each 156 wide, that meet at the middle of the ribbon.
  // It needs the same care as the plates of the HUD: it must not catch presses.
  notices.goldWindow = Hidden(Panel(news, "GoldWindow", {}, Surfaces().ribbon));
  notices.goldWindow->Get<Image>()->blocksPointers = false;
  Label(*notices.goldWindow, "GoldGained", {{-78, 0}, {156, 32}});
  Label(*notices.goldWindow, std::string(widget_name::kGoldText), {{78, 0}, {156, 32}});
  notices.grabWindow = Notice(news, "GrabWindow", {});

  // Refusals stack up from the bottom edge, clear of every window.
  SceneObject& refusals = Group(canvas, "Refusals", {{0, 6}, {560, 300}, Anchor::kBottom});
  // Aligned to the bottom, so a single refusal sits at the edge and more of them build upwards.
  refusals.Add<Layout>(Arrangement{.cell = {560, 38}, .spacing = 4, .align = Align::Bottom});
  notices.pickpocketingWindow = Notice(refusals, "PickpocketingWindow", {}, "You were caught stealing");
  notices.needPicklock = Notice(refusals, "NeedPicklock", {}, "You need a lockpick");
  notices.unlockFailed = Notice(refusals, "UnlockFailed", {}, "The lock holds");
  gui.needToBeRobber = Notice(refusals, "NeedToBeRobber", {}, "Only a robber can pick locks");
  gui.enoughMana = Notice(refusals, "EnoughMana", {}, "Not enough mana");
  gui.needIngridient = Notice(refusals, "NeedIngridient", {});
  bag.needMoreSpace = Notice(refusals, "NeedMoreSpace", {}, "You need more room in your bag");
  bag.needMoreMoney = Notice(refusals, "NeedMoreMoney", {}, "You need more gold");
  bag.noRoomInTheValley =
      Notice(refusals, "NoRoomInTheValley", {}, "The valley holds all it can: keep it in your bag");

  // The rules move these about.
  SceneObject& lower = Group(canvas, "BagNotices", {{0, -42}, {0, 0}});
  bag.inventoryIsFull =
      Notice(lower, "InventoryIsFull", {Vec2(kBagFullAtRest), {300, 38}}, "Your bag is full");
  // The notice was placed with this same constant, so sending it back to rest returns it exactly
  // to where it began. Keep both on one value.
  bag.bagFullAtRest = kBagFullAtRest;
  bag.bagFullOnTaking = kBagFullOnTaking;
  // The group has no size and sits on the top edge, so the heights of its notices count down from
  // there.
  SceneObject& upper = Group(canvas, "QuestNotices", {{0, 0}, {0, 0}, Anchor::kTop});
  // This notice and the next two share one spot and would cover each other if shown together.
  notices.newQuest = Notice(upper, "NewQuest", {{0, kQuestNoticesAtRest}, kQuestNotice});
  notices.newStage = Notice(upper, "NewStage", {{0, kQuestNoticesAtRest}, kQuestNotice});
  notices.questCompleted = Notice(upper, "QuestCompleted", {{0, kQuestNoticesAtRest}, kQuestNotice});
  notices.questFailed = Notice(upper, "QuestFailed", {{0, kQuestFailedAtRest}, kQuestNotice});
  notices.questNoticesAtRest = kQuestNoticesAtRest;
  notices.questNoticesOverPanel = kQuestNoticesOverPanel;
}

}  // namespace valley
