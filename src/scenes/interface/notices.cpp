#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "game/skills/skill_manager.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"

namespace valley {

using namespace theme;

void AddNotices(SceneObject& canvas) {
  const Scene& scene = canvas.GetScene();
  auto& player = scene.The<PlayerController>();
  auto& gui = scene.The<GUIController>();
  auto& bag = scene.The<Inventory>();

  // Small news stacks up under the bars.
  SceneObject& news = Group(canvas, "News", {{14, -116}, {332, 360}, Anchor::kTopLeft});
  news.Add<Layout>(Arrangement{.cell = {332, 38}, .spacing = 4});
  player.newLevel = Notice(news, "NewLevel", {}, "New level! You gain a skill point");
  scene.The<SkillManager>().newStatLevel = Notice(news, "NewStatLevel", {});
  player.killExperience = Notice(news, "KillExperience", {});
  player.goldWindow = Hidden(Panel(news, "GoldWindow", {}, Surfaces().ribbon));
  player.goldWindow->Get<Image>()->blocksPointers = false;
  Label(*player.goldWindow, "GoldGained", {{-78, 0}, {156, 32}});
  Label(*player.goldWindow, "GoldText", {{78, 0}, {156, 32}});
  player.grabWindow = Notice(news, "GrabWindow", {});

  // Refusals stack up from the bottom edge, clear of every window.
  SceneObject& refusals = Group(canvas, "Refusals", {{0, 6}, {560, 300}, Anchor::kBottom});
  refusals.Add<Layout>(Arrangement{.cell = {560, 38}, .spacing = 4, .align = Align::Bottom});
  player.pickpocketingWindow = Notice(refusals, "PickpocketingWindow", {}, "You were caught stealing");
  player.needPicklock = Notice(refusals, "NeedPicklock", {}, "You need a lockpick");
  player.unlockFailed = Notice(refusals, "UnlockFailed", {}, "The lock holds");
  gui.needToBeRobber = Notice(refusals, "NeedToBeRobber", {}, "Only a robber can pick locks");
  gui.enoughMana = Notice(refusals, "EnoughMana", {}, "Not enough mana");
  gui.needIngridient = Notice(refusals, "NeedIngridient", {});
  bag.needMoreSpace = Notice(refusals, "NeedMoreSpace", {}, "You need more room in your bag");
  bag.needMoreMoney = Notice(refusals, "NeedMoreMoney", {}, "You need more gold");

  // The rules move these about.
  SceneObject& lower = Group(canvas, "BagNotices", {{0, -42}, {0, 0}});
  bag.inventoryIsFull =
      Notice(lower, "InventoryIsFull", {Vec2(kBagFullAtRest), {300, 38}}, "Your bag is full");
  constexpr Vec2 kQuestNotice{580, 62};
  SceneObject& upper = Group(canvas, "QuestNotices", {{0, 0}, {0, 0}, Anchor::kTop});
  player.newQuest = Notice(upper, "NewQuest", {{0, -119}, kQuestNotice});
  player.newStage = Notice(upper, "NewStage", {{0, -119}, kQuestNotice});
  player.questCompleted = Notice(upper, "QuestCompleted", {{0, -119}, kQuestNotice});
  player.questFailed = Notice(upper, "QuestFailed", {{0, -186}, kQuestNotice});
}

}  // namespace valley
