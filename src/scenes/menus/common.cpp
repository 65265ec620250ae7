/*
 * Holds the windows that the main menu and the game's own menus share, built from the theme's
 * widgets. Navigation rests on one idea: a button hides the window it stands in and shows another,
 * and the close button does the same in reverse. Opening therefore needs both objects to exist
 * already, so callers build a window before linking a button to it. Slot lists and settings are
 * only laid out here; their contents are filled by handlers on the buttons that open them.
 */
#include "engine/audio/audio.h"
#include "game/core/labels.h"
#include "game/core/loading_bar.h"
#include "game/core/save_load.h"
#include "game/core/settings_menu.h"
#include "game/core/slot_chooser.h"
#include "names/widgets.h"
#include "scenes/menus/menus.h"

namespace valley::menus {
namespace {

using namespace theme;
namespace palette = art::palette;

constexpr Vec2 kChoiceSize{290, 58};
constexpr float kChoiceGap = 10;

constexpr char kControls[] =
    "W A S D to walk, the mouse to look, E to talk, take or open\n"
    "Left button to strike, F for a power blow, right button to block\n"
    "C to crouch (robbers), Tab for the journal, Esc to pause, F11 for full screen";

SceneObject& AddSettingRow(SceneObject& window, int row, std::string caption) {
  // Row 3, the last in use, starts at 80 + 186 = 266 and ends at 316. The sheet of controls begins
  // at 490 - 30 - 116 = 344, so a fifth row would run into it.
  const float down = 80 + 62.f * row;
  SceneObject& control = Group(window, caption, {{-44, -down}, {380, 50}, Anchor::kTopRight});
  Label(window, "Caption", {{48, -down}, {220, 50}, Anchor::kTopLeft}, std::move(caption),
        OnWood(25, Align::Left));
  return control;
}

}  // namespace

void AddTitle(SceneObject& parent, Vec2 offset, float size) {
  // All measures follow from the letter size: at 76 the emblem is about 129 units square and its
  // centre lies about 80 above the title's.
  Picture(parent, "Emblem", {offset + Vec2(0, size * 1.05f), Vec2(size * 1.7f)}, Sprite(Glyph::Peaks),
          palette::kAccent);
  TextStyle style = Bold(OnWood(size));
  style.effect = TextEffect::Outline;
  Label(parent, "GameTitle", {offset, {size * 6, size * 1.4f}}, "The Valley", style);
}

SceneObject& AddChoiceWindow(SceneObject& canvas, std::string name, std::string title, int choices) {
  // The last button has no gap after it, hence the subtraction. Five choices take 5 * 68 - 10 =
  // 330 units, so the window is 390 high without a title and 430 with one. `choices` has to match
  // the number of AddChoice calls that follow. The title is tested here because it is moved away
  // below.
  const float top = title.empty() ? 30 : 70, height = choices * (kChoiceSize.y + kChoiceGap) - kChoiceGap;
  SceneObject& window =
      Window(canvas, std::move(name), {{0, 0}, {kChoiceSize.x + 64, top + height + 30}}, std::move(title));
  Group(window, "Choices", Row(top, height))
      .Add<Layout>(Arrangement{.cell = kChoiceSize, .spacing = kChoiceGap, .align = Align::Top});
  return window;
}

Button& AddChoice(SceneObject& window, const std::string& caption, Glyph glyph) {
  // Works only on a window from AddChoiceWindow, whose "Choices" group is found by name and
  // dereferenced unchecked. The box is empty since the group's Layout sets the cell size.
  return TextButton(*window.FindChild("Choices"), caption, {}, glyph);
}

void Link(Button& button, ObjectHandle opener, ObjectHandle window) {
  // The handles are captured by value, because the click comes long after this function and its
  // parameters are gone.
  button.OnClick([=] {
    Hide({opener});
    Show({window});
  });
}

SceneObject& AddSubWindow(SceneObject& canvas, std::string name, std::string title, Vec2 size,
                          ObjectHandle opener) {
  SceneObject& window = Window(canvas, std::move(name), {{0, 0}, size}, std::move(title));
  // The roles are swapped here: closing hides the new window and brings back its opener.
  Link(CloseButton(window), window, opener);
  return window;
}

SceneObject& AddSettingsWindow(SceneObject& canvas, Button& button, ObjectHandle opener) {
  SceneObject& window = AddSubWindow(canvas, "SettingsMenu", "Settings", {740, 490}, opener);
  SettingsMenu& settings = window.Add<SettingsMenu>();
  // Builds one volume row and wires the slider to the given setter. The returned slider is kept in
  // `settings`, which needs it to show the stored value.
  const auto volume = [&](int row, std::string caption, void (SettingsMenu::*set)(float)) -> Slider& {
    // In the mixer's decibels, from silence up to full volume.
    Slider& slider = AddSettingRow(window, row, std::move(caption)).Add<Slider>(kSilenceDecibels, 0.f, 0.f);
    slider.OnChange(settings, set);
    return slider;
  };
  settings.masterVolume = volume(0, "Master volume", &SettingsMenu::SetMasterVolume);
  settings.musicVolume = volume(1, "Music volume", &SettingsMenu::SetMusicVolume);
  settings.effectsVolume = volume(2, "Effects volume", &SettingsMenu::SetEffectsVolume);

  SceneObject& sheet =
      Panel(window, "Controls", {{0, 30}, {660, 116}, Anchor::kBottom}, Surfaces().parchment);
  Label(sheet, "Keys", Inset(14, 10), kControls, OnParchment(18));

  // The 1 selects "Medium" as the starting entry, counting from zero.
  Dropdown& quality =
      AddSettingRow(window, 3, "Quality").Add<Dropdown>(std::vector<std::string>{"Low", "Medium", "High"}, 1);
  quality.skin.box = Surfaces().recess;
  quality.OnChange(settings, &SettingsMenu::SetQuality);
  settings.qualitySettingsDropdown = quality;

  Link(button, opener, window);
  // A click both swaps the windows and calls FillSettings, so the controls are refreshed at each
  // opening.
  button.OnClick(settings, &SettingsMenu::FillSettings);
  return window;
}

SceneObject& AddSlotWindow(SceneObject& canvas, std::string name, std::string title, ObjectHandle opener) {
  SceneObject& window = AddSubWindow(canvas, std::move(name), std::move(title), {600, 580}, opener);
  // From the top of the 580-unit window, the well ends at 68 + 376 = 444, the message takes 450 to
  // 488, and foot buttons start at 580 - 30 - 56 = 494. Changing one height means shifting the
  // others.
  SceneObject& well = Panel(window, "Well", Row(68, 376, 32), Surfaces().recess);
  Label(well, std::string(widget_name::kNoSaves), Inset(), "No saved games yet.");
  SceneObject& list = Group(well, "Container for list", Inset(2, 2));
  // The cell width fits exactly: 600 less two margins of 32 and two insets of 2 leaves 532, which
  // is 508 plus 12 of padding on each side.
  list.Add<ScrollList>(Arrangement{.cell = {508, 54}, .spacing = 6, .padding = 12});
  Label(window, std::string(widget_name::kMessage), Row(450, 38), "", Heading(22));
  return list;
}

Box FootButton(int index, int count) {
  // Centres the row on the window: three buttons lie at -182, 0 and 182, with 10 units between
  // them, and a single one at 0. Dividing by 2.f keeps the half step for even counts, so two lie
  // at -91 and 91.
  return {{(index - (count - 1) / 2.f) * 182, 30}, {172, 56}, Anchor::kBottom};
}

void AddSlotTemplate(SlotChooser& chooser) {
  SceneObject& holder = chooser.GetScene().CreateTemplate("Save slots");
  SceneObject& card = TintedCard(holder, "SaveSlot", {});
  // The outer card is the slot itself: it carries the button, the SaveSlot and the highlight, and
  // it is what the chooser gets as its prefab. The holder merely keeps it in the template.
  SceneObject& slot = *card.Parent();
  slot.Add<Button>();
  slot.Add<SaveSlot>();
  Label(card, "Caption", Inset(6, 0), "", Bold(OnParchment(24)));
  Highlight(slot, std::string(widget_name::kChosen));
  chooser.saveSlotPrefab = slot;
}

LoadingBar& AddLoadingScreen(SceneObject& canvas) {
  SceneObject& screen = Backdrop(canvas, "LoadingScreen", palette::kInk.Shaded(0.7f));
  screen.Add<FreesMouse>();
  AddTitle(screen, {0, 20}, 64);
  Bar(screen, "LoadingSlider", {{0, -90}, {560, 26}}, palette::kAccent);
  Label(screen, "Loading", {{0, -136}, {400, 36}}, "Loading...");
  // The LoadingBar sits on the canvas, not on the screen, which starts hidden. Callers still have
  // to fill in its `windows`.
  LoadingBar& bar = canvas.Add<LoadingBar>();
  bar.loadingScreen = screen;
  return bar;
}

}  // namespace valley::menus
