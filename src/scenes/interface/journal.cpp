#include "scenes/interface/journal.h"

#include "game/core/gui_controller.h"
#include "game/quests/quest_manager.h"
#include "scenes/interface/interface.h"

namespace valley {
namespace {

using namespace theme;

void AddQuestPage(SceneObject& journal) {
  auto& quests = journal.GetScene().The<QuestManager>();
  SceneObject& page = Window(journal, "QuestUI", kJournalPage, "");
  quests.containerForList = Group(page, "Quest list", {{24, 0}, {380, 530}, Anchor::kLeft});
  quests.containerForList->Add<ScrollList>(Arrangement{.cell = {360, 52}, .spacing = 6, .padding = 10});
  quests.questInfo = Panel(page, "QuestInfo", {{-28, 0}, {670, 524}, Anchor::kRight}, Surfaces().parchment);
  journal.GetScene().The<GUIController>().questUI = page;
}

void AddTabs(SceneObject& journal) {
  auto& gui = journal.GetScene().The<GUIController>();
  SceneObject& tabs = Hidden(Group(journal, "Tabs", {{168, 312}, {860, 56}}));
  tabs.Add<Layout>(Arrangement{.flow = Flow::Row, .spacing = 10, .align = Align::Center});
  const auto tab = [&](const std::string& caption, Glyph glyph, ObjectHandle page,
                       void (GUIController::*open)()) {
    SceneObject& button = TextButton(tabs, caption, {{0, 0}, {186, 54}}, glyph).OnClick(gui, open).Object();
    button.SetName(page->Name() + "Tab");
    Highlight(button, "Open");
  };
  tab("Inventory", Glyph::Bag, gui.inventoryUI, &GUIController::OpenInventory);
  tab("Quests", Glyph::Scroll, gui.questUI, &GUIController::OpenQuests);
  tab("Skills", Glyph::Star, gui.skillUI, &GUIController::OpenSkills);
  tab("Stats", Glyph::Bars, gui.statsUI, &GUIController::OpenStats);
  WithQuietKeys(RoundButton(tabs, "Close", {{0, 0}, {56, 56}}, Glyph::Close),
                {Key::Escape, Key::Tab, Key::J, Key::I})
      .OnClick(gui, &GUIController::JournalGUI);
  gui.tabs = tabs;
}

}  // namespace

void AddJournal(SceneObject& canvas, const Assets& assets) {
  auto& gui = canvas.GetScene().The<GUIController>();
  gui.blurScreen = Backdrop(canvas, "BlurScreen");
  gui.journal = Group(canvas, "Journal");
  AddItemWindows(*gui.journal);
  AddQuestPage(*gui.journal);
  AddSkillWindows(*gui.journal, assets);
  AddTabs(*gui.journal);
}

}  // namespace valley
