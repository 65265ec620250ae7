/*
 * Builds the journal's quest page: a scrolling list on the left, and on the right a parchment with
 * the chosen quest's title, text, goal and rewards. The data labels start empty under fixed names.
 * AddQuestPage hands the list, the entry template and the parchment to QuestManager, and the page
 * itself to GUIController; a click on an entry goes to QuestManager::SetQuestInfo.
 */
#include "game/core/gui_controller.h"
#include "game/quests/quest_manager.h"
#include "names/widgets.h"
#include "scenes/interface/journal.h"
#include "scenes/quests/quests.h"

namespace valley {
namespace {

using namespace widget_name;

using namespace theme;
using namespace art::palette;

constexpr float kPageHeight = 524, kMargin = 34;
constexpr Vec2 kEntrySize{340, 50};

// Returns the button and not the holder around it, so what QuestManager keeps as its prefab is a
// single entry with its click handler and QuestSlot on it.
SceneObject& MakeEntryTemplate(Scene& scene) {
  SceneObject& holder = scene.CreateTemplate("Journal entries");
  Button& entry = TextButton(holder, "Quest", {{0, 0}, kEntrySize}, Glyph::Scroll);
  entry.OnClick(scene.The<QuestManager>(), &QuestManager::SetQuestInfo);
  entry.Object().Add<QuestSlot>();
  return entry.Object();
}

// The title is 28 high and the rule lies directly below it. A section at 252 has its title from
// 252 to 280 and its rule down to 281.5, which leaves the goal's text free to start at 290.
void AddSection(SceneObject& sheet, const std::string& title, float down) {
  TextStyle style = Bold(OnParchment(20, Align::Left));
  style.color = kRed.Shaded(0.7f);
  Label(sheet, title + "Title", Row(down, 28, kMargin), title, style);
  Group(sheet, title + "Rule", Row(down + 28, 1.5f, kMargin)).Add<Image>(kWood);
}

void AddRewards(SceneObject& sheet, float down) {
  const auto reward = [&](const std::string& name, Vec2 cell, Glyph glyph, Color tint) {
    // Cells count columns rightwards and rows downwards, and y is negated because it grows
    // upwards. With `down` at 426, cell {1, 1} lands at x = 34 + 215 = 249 and y = -426 - 38 =
    // -464.
    const Vec2 corner{kMargin + 215 * cell.x, -down - 38 * cell.y};
    Picture(sheet, name + "Glyph", {corner, {30, 30}, Anchor::kTopLeft}, Sprite(glyph), tint);
    Label(sheet, name, {corner + Vec2(38, 0), {170, 30}, Anchor::kTopLeft}, "", OnParchment(21, Align::Left));
  };
  reward(std::string(kGoldReward), {0, 0}, Glyph::Coin, kGold);
  reward(std::string(kPrestigeReward), {0, 1}, Glyph::Trophy, kBronze);
  reward(std::string(kExperienceReward), {1, 0}, Glyph::Bars, kStamina);
  reward(std::string(kSkillPoints), {1, 1}, Glyph::Star, kSpirit);
  Picture(sheet, std::string(kObjectRewardImage), {{-kMargin - 130, -down}, {68, 68}, Anchor::kTopRight},
          nullptr, kClear);
  Label(sheet, std::string(kObjectRewardText), {{-kMargin, -down}, {124, 68}, Anchor::kTopRight}, "",
        OnParchment(20, Align::Left));
}

SceneObject& AddDetails(SceneObject& page) {
  const Box box{{-28, 0}, {690, kPageHeight}, Anchor::kRight};
  // Shares its box with the parchment, which starts hidden, so the hint is what shows at first.
  Label(page, "Hint", box,
        "Choose a quest to read about it.\nWith quest markers on, your compass points to the quest in red.",
        OnWood(24));
  SceneObject& sheet = Hidden(Panel(page, "QuestInfo", box, Surfaces().parchment));
  Label(sheet, std::string(kQuestName), Row(22, 48, kMargin), "", Bold(OnParchment(32)));
  Label(sheet, std::string(kDescription), Row(80, 164, kMargin), "", OnParchment(22, Align::TopLeft));
  AddSection(sheet, "Goal", 252);
  Label(sheet, std::string(kCurrentGoal), Row(290, 84, kMargin), "", Bold(OnParchment(22, Align::TopLeft)));
  AddSection(sheet, "Reward", 384);
  AddRewards(sheet, 426);
  return sheet;
}

}  // namespace

void AddQuestPage(SceneObject& journal) {
  Scene& scene = journal.GetScene();
  auto& quests = scene.The<QuestManager>();
  SceneObject& page = Window(journal, "QuestUI", kJournalPage, "");
  SceneObject& recess = Panel(page, "Quest list", {{28, 0}, {kEntrySize.x + 20, kPageHeight}, Anchor::kLeft},
                              Surfaces().recess);
  quests.containerForList = Group(recess, "Entries", Inset(0, 2));
  quests.containerForList->Add<ScrollList>(Arrangement{.spacing = 6, .padding = 10});
  quests.sideQuestPrefab = MakeEntryTemplate(scene);
  quests.questInfo = AddDetails(page);
  scene.The<GUIController>().questUI = page;
}

}  // namespace valley
