/*
 * Builds the logo scene and the main menu, the latter over the real valley seen through a slowly
 * swaying camera. The menu's title and choices share one "front" object, and each window that
 * opens is its sibling on the canvas, so hiding the front leaves the window visible. MainMenu and
 * GameServicesLogin are added to the canvas first, because the builders look them up or store
 * widget handles in them. Clicks then reach those two through member-function pointers.
 */
#include <cmath>

#include "art/figures/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/icon.h"
#include "game/core/services.h"
#include "game/menus/loading_bar.h"
#include "game/menus/main_menu.h"
#include "game/player/player_controller.h"
#include "names/objects.h"
#include "names/widgets.h"
#include "scenes/assets.h"
#include "scenes/menus/menus.h"

namespace valley {
namespace {

using namespace theme;
using namespace menus;
namespace palette = art::palette;

// Sways to and fro over the fields, looking at the village.
class DriftingView final : public Script {
 public:
  // Places the camera at once, so that it never shows a view from its unset position.
  void OnReady() override { OnFrame(); }
  void OnFrame() override {
    constexpr Vec3 kVillage{56, 30, 42}, kAway{0, 7, -62};
    constexpr float kSway = 16, kSlowness = 22;
    age_ += GetTime().Delta();
    // Turning a fixed offset keeps the camera at one height and distance while its angle swings
    // between 8 - 16 = -8 and 8 + 16 = 24 degrees. A full swing takes 2 * pi * 22, about 138
    // seconds.
    const Vec3 away = Yaw(8 + kSway * std::sin(age_ / kSlowness)) * kAway;
    // LookRotation aims straight at the village; the extra turn of -14 degrees moves it off the
    // middle of the picture.
    Object().Place(kVillage + away, Yaw(-14) * LookRotation(-away));
  }

 private:
  float age_ = 0;
};

// One card of the class choice. The two member pointers tie it to the menu: `choose` is called
// when the card is clicked, and `frame` names the field that receives the card's highlight.
struct Hero {
  PlayerClass hero;
  const char* name;
  const char* words;  // what he can do on the day he comes
  const char* later;  // and what he has yet to buy or find for the rest
  art::Look look;
  void (MainMenu::*choose)();
  ObjectHandle MainMenu::*frame;
};

// Three cards of 300 with gaps of 20 take 940 of the 972 units in the row. A fourth would need
// 1260, so the window would have to grow with this table.
const Hero kHeroes[] = {
    {PlayerClass::Robber, "Robber",
     "Creeps past sentries, picks pockets, and strikes from behind with his dagger.",
     "Later: picks locks, once he has a lock pick.", art::kRobberHero, &MainMenu::SetIsRobber,
     &MainMenu::robberChosen},
    {PlayerClass::Paladin, "Paladin",
     "Meets the enemy face to face with his waraxe, in the Order's colors but no armor.",
     "Later: wears heavy armor, once he has bought or won it.", art::kPaladinHero, &MainMenu::SetIsPaladin,
     &MainMenu::paladinChosen},
    {PlayerClass::Mage, "Mage", "Knows one spell, the fireball, and throws it from afar.",
     "Later: buys spells that mend wounds and summon spirits.", art::kMageHero, &MainMenu::SetIsMage,
     &MainMenu::mageChosen},
};

// Needs the MainMenu to be in the scene already. The card's own box is empty because the row's
// Layout sizes it to 300 by 436.
void AddHeroCard(SceneObject& row, const Hero& hero) {
  auto& menu = row.GetScene().The<MainMenu>();
  SceneObject& card = Panel(row, hero.name, {}, Surfaces().parchment);
  card.Add<Button>().OnClick(menu, hero.choose);
  Label(card, "Name", Row(250, 42), hero.name, Bold(OnParchment(31)));
  Label(card, "Words", Row(292, 76, 18), hero.words, OnParchment(20, Align::Top));
  TextStyle later = OnParchment(18, Align::Top);
  later.color = palette::kLeather;
  Label(card, "Later", Row(370, 52, 18), hero.later, later);
  // He holds what he will find in his bag: a weapon ready, a book or a page shown.
  const std::string key(PlayerController::StartingItem(hero.hero));
  // The starting item of every class in the table must have an entry here, as the mesh and
  // material are read from it directly.
  const art::ItemArt& item = GetAssets().items.at(key);
  const art::Holding holding =
      item.material == art::ImpactMaterial::Paper ? art::Holding::Shown : art::Holding::Wielded;
  // The icon is rendered at 420 square but shown at most 236 high, so it is scaled down on the
  // card rather than up.
  const IconView view{.turn = FromEuler({-5, 0, 0}) * Yaw(160), .size = {420, 420}, .margin = 0.02f};
  Picture(card, "Holding " + key, Row(14, 236),
          std::make_shared<const Bitmap>(RenderIcon(*art::MakeStatue(hero.look, *item.mesh, holding), view)));
  // `hero.frame` is resolved first, so for the Robber this assigns to menu.robberChosen. The menu
  // can then show the frame of the chosen card and hide the others.
  menu.*hero.frame = Highlight(card, "Chosen");
}

SceneObject& AddClassChoice(SceneObject& canvas, SceneObject& front) {
  auto& menu = canvas.GetScene().The<MainMenu>();
  SceneObject& window = AddSubWindow(canvas, "ClassChoose", "Who comes to the valley?", {1020, 630}, front);
  SceneObject& row = Group(window, "Heroes", Row(74, 436));
  row.Add<Layout>(Arrangement{.flow = Flow::Row, .cell = {300, 436}, .spacing = 20, .align = Align::Center});
  for (const Hero& hero : kHeroes) AddHeroCard(row, hero);

  // The toggle starts switched on, and its handler is attached only afterwards.
  menu.withQuestMarkersToggle = Group(window, "QuestMarkers", {{42, 36}, {380, 56}, Anchor::kBottomLeft})
                                    .Add<Toggle>("Show quest markers", true);
  menu.withQuestMarkersToggle->OnChange(menu, &MainMenu::WithQuestMarkersChange);
  // Enter presses this button too. NewGameButtonActions is attached ahead of PlayGame, so keep the
  // two in this order.
  WithQuietKeys(TextButton(window, "Begin", {{-40, 34}, {300, 60}, Anchor::kBottomRight}, Glyph::Sword),
                {Key::Enter})
      .OnClick(menu, &MainMenu::NewGameButtonActions)
      .OnClick(menu, &MainMenu::PlayGame);
  return window;
}

void AddAchievements(SceneObject& canvas, GameServicesLogin& services, SceneObject& front) {
  SceneObject& window = AddSubWindow(canvas, "AchievementsMenu", "Achievements", {1120, 630}, front);
  // The handle stored here is read by AddMenu when it links the "Achievements" button, so this
  // function has to run before that link is made.
  services.screen = window;
  services.tally =
      Label(window, "Tally", {{40, -20}, {200, 40}, Anchor::kTopLeft}, "", OnWood(22, Align::Left));
  services.list = Group(window, "List", Row(66, 540, 18));
  // Three columns fit exactly: 3 * 348 + 2 * 8 + 2 * 12 = 1084, the window's 1120 less two margins
  // of 18.
  services.list->Add<ScrollList>(
      Arrangement{.flow = Flow::Grid, .cell = {348, 82}, .spacing = 8, .padding = 12});
  for (const Achievement achievement : AchievementIds::kAll) {
    SceneObject& row = Panel(*services.list, std::string(achievement.Text()), {}, Surfaces().recess);
    const Box cup{{12, 0}, {54, 54}, Anchor::kLeft};
    Picture(row, "Locked", cup, Sprite(Glyph::Trophy), palette::kStoneDark.WithAlpha(0.6f));
    // What has been won is lit up: a brighter board in a gold frame, with a gold cup.
    SceneObject& won = Group(row, std::string(widget_name::kUnlocked));
    Panel(won, "Board", Inset(), Surfaces().plank).Get<Image>()->blocksPointers = false;
    Panel(won, "Frame", Inset(), Surfaces().highlight).Get<Image>()->blocksPointers = false;
    Picture(won, "Cup", cup, Sprite(Glyph::Trophy), palette::kFlame);
    // The labels come after the group so that its board does not cover them. Both start empty: no
    // wording is set here.
    Label(row, std::string(widget_name::kName), {{76, -6}, {264, 28}, Anchor::kTopLeft}, "",
          Bold(OnWood(20, Align::Left)));
    Label(row, std::string(widget_name::kLine), {{76, -33}, {264, 44}, Anchor::kTopLeft}, "",
          OnWood(17, Align::TopLeft));
  }
}

void AddMenu(Scene& scene) {
  SceneObject& canvas = scene.Create(std::string(object_name::kCanvas));
  canvas.Add<Canvas>();
  auto& menu = canvas.Add<MainMenu>();
  auto& services = canvas.Add<GameServicesLogin>();
  // MainMenu serves as the SlotChooser here; the template gives it the prefab for its saved games.
  AddSlotTemplate(menu);
  Panel(canvas, "Shade", Inset(), Surfaces().vignette).Get<Image>()->color = palette::kInk.WithAlpha(0.55f);

  SceneObject& front = Group(canvas, "Front", {{60, 0}, {440, 720}, Anchor::kLeft});
  AddTitle(front, {0, 178}, 76);
  SceneObject& choices = AddChoiceWindow(front, "MainMenu", "", 5);
  // Choice windows are created hidden, but this one is the menu's starting point.
  choices.SetActive(true);
  choices.SetLocalPosition({0, -96, 0});
  menu.folderInUse =
      Notice(canvas, "FolderInUse", {{-60, 36}, {680, 70}, Anchor::kBottomRight},
             "Another game is using the folder of saves and settings.\nThis one will save nothing.");

  SceneObject& classes = AddClassChoice(canvas, front);
  Link(AddChoice(choices, "New game", Glyph::Sword), front, classes);

  menu.loadSlotList = AddSlotWindow(canvas, "LoadMenu", "Load game", front);
  // From the list up to its well, and from there to the window.
  SceneObject& loads = *menu.loadSlotList->Parent()->Parent();
  menu.slotActions.emplace_back(
      TextButton(loads, "Load", FootButton(0, 1), Glyph::Book).OnClick(menu, &MainMenu::Load));
  Button& load = AddChoice(choices, "Load game", Glyph::Book);
  Link(load, front, loads);
  // The list is filled on each click, so it shows the saves as they are at that moment.
  load.OnClick(menu, &MainMenu::FillLoadList);

  AddSettingsWindow(canvas, AddChoice(choices, "Settings", Glyph::Bars), front);
  AddAchievements(canvas, services, front);
  Link(AddChoice(choices, "Achievements", Glyph::Trophy)
           .OnClick(services, &GameServicesLogin::OpenAchievementsUI),
       front, services.screen);
  // Captures a reference to the engine alone, so the handler doesn't hold the scene.
  AddChoice(choices, "Quit", Glyph::Close).OnClick([&engine = scene.GetEngine()] { engine.Quit(); });
  // These are the windows from which a game is started, by "Begin" or by "Load". The screen is
  // added after all the others so that it lies on top of them.
  AddLoadingScreen(canvas).windows = {classes, loads};
}

}  // namespace

void BuildLogoScene(Scene& scene, const ReportProgress&) {
  SceneObject& canvas = scene.Create(std::string(object_name::kCanvas));
  canvas.Add<Canvas>();
  canvas.Add<Image>(palette::kInk.Shaded(0.7f));
  canvas.Add<LogoScript>();
  AddTitle(canvas, {0, -20}, 96);
  Label(canvas, "Motto", {{0, -110}, {800, 40}}, "A tale of one scroll and too many swords", OnWood(26));
}

void BuildMenuScene(Scene& scene, const ReportProgress&) {
  const Assets& assets = GetAssets();
  AddValley(scene, assets.valley);
  SceneObject& view = scene.Create("Main Camera");
  view.Add<Camera>().fieldOfView = 46;
  view.Add<DriftingView>();
  // The list of ambient music must not be empty, as its first track is taken unchecked.
  AudioSource& music =
      scene.Create(std::string(object_name::kMusic)).Add<AudioSource>(assets.sounds.ambientMusic.front());
  // Not positional, so the swaying camera doesn't change how loud the music is.
  music.positional = false;
  music.group = AudioGroup::Music;
  music.loop = true;
  music.PlayWhenEnabled();
  AddMenu(scene);
}

}  // namespace valley
