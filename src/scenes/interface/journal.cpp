/*
 * Puts the journal together: the dimmed backdrop, the pages, then the row of tabs. The page
 * builders leave their windows in GUIController, and AddTabs reads them from there, so the tabs
 * must come last.
 */
#include "scenes/interface/journal.h"

#include "game/core/gui_controller.h"
#include "names/widgets.h"
#include "scenes/interface/interface.h"
#include "scenes/quests/quests.h"

namespace valley {
namespace {

using namespace theme;

void AddTabs(SceneObject& journal) {
  auto& gui = journal.GetScene().The<GUIController>();
  SceneObject& tabs = Hidden(Group(journal, "Tabs", {{168, 312}, {860, 56}}));
  tabs.Add<Layout>(Arrangement{.flow = Flow::Row, .spacing = 10, .align = Align::Center});
  // The page handle is read as the tab is made, so it has to be set by then.
  const auto tab = [&](const std::string& caption, Glyph glyph, ObjectHandle page,
                       void (GUIController::*open)()) {
    SceneObject& button = TextButton(tabs, caption, {{0, 0}, {186, 54}}, glyph).OnClick(gui, open).Object();
    // The tab takes a name derived from its page's, so the two can be matched without a table.
    button.SetName(widget_name::TabOf(page->Name()));
    Highlight(button, std::string(widget_name::kOpen));
  };
  tab("Inventory", Glyph::Bag, gui.inventoryUI, &GUIController::OpenInventory);
  tab("Quests", Glyph::Scroll, gui.questUI, &GUIController::OpenQuests);
  tab("Skills", Glyph::Star, gui.skillUI, &GUIController::OpenSkills);
  tab("Stats", Glyph::Bars, gui.statsUI, &GUIController::OpenStats);
  // Calls the same method as the journal button of the HUD.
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
