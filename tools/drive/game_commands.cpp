/*
 * Plays whole tasks by chaining clicks on captions and running frames until the game has caught
 * up, while the functions for setting up write to the bag, the characters and the player's numbers
 * directly. Saving and loading both go through OpenPauseOrDeathMenu, which brings up the right
 * menu for a living or a dead player. Since a click that lands does not prove that its purpose was
 * met, both then check the game's own state: the list of saves, or whether a scene is loading.
 */
#include "drive/game_commands.h"

#include "drive/choice.h"
#include "drive/steering.h"
#include "engine/ui/survey.h"
#include "game/combat/victim.h"
#include "game/core/gui_controller.h"
#include "game/core/save_load.h"
#include "game/core/services.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "names/scenes.h"
#include "names/widgets.h"

namespace valley {
namespace {

void WaitOutLogo(Driver& driver) {
  while (driver.GetScene().Name() == scene_name::kLogo) driver.RunFrame();
}

// Through the loading screen and the game's first frame.
void WaitOutLoading(Driver& driver) {
  while (driver.GetEngine().IsLoadingScene()) driver.RunFrame();
  driver.RunFrame();
}

// Closing first whichever of their windows is open.
void OpenPauseOrDeathMenu(Driver& driver) {
  // The death screen comes two seconds after the fall, unless time stands still.
  constexpr int kDeathScreenPatience = 5 * kFramesPerSecond;
  // The references are taken once, and the frames run below stay within this scene.
  const auto& gui = driver.GetScene().The<GUIController>();
  const auto& player = driver.GetScene().The<PlayerController>();
  if (player.currentHealth > 0 && !player.IsDead()) {
    if (gui.pauseMenu->IsActive()) return;
    // Paused without the pause menu means that another window is open, and closing it is expected
    // to lead back to the menu.
    gui.gameIsPaused ? driver.Click("Close") : Press(driver, "pause");
    return;
  }
  for (int frame = 0; !gui.deathBlur->IsActive(); ++frame) {
    // Checked before the frame is run, so exactly five seconds of frames pass before giving up; a
    // blur that is already active costs none.
    if (frame == kDeathScreenPatience) throw Error("the death screen is not shown");
    driver.RunFrame();
  }
  // The blur without the menu means that one of the death screen's windows covers it.
  if (!gui.deathMenu->IsActive()) driver.Click("Close");
}

// What the window that is shown tells the player, if anything.
std::string Message(const Driver& driver) {
  // Takes the first message with any text; the fallback keeps LoadGame's error readable when no
  // window explains the failure.
  for (const ShownWidget& widget : ListShownWidgets(driver.GetScene(), InputMode::Touch)) {
    if (widget.object->Name() == widget_name::kMessage && !widget.caption.empty()) return widget.caption;
  }
  return "nothing happened";
}

}  // namespace

void Press(Driver& driver, std::string_view control) {
  // Frames run here until the player can act again, so a press may take longer than the one frame
  // of its click. The names in the table are object names, which Click tries after captions.
  WaitOutStun(driver);
  driver.Click(Choice<const char*>(control, {{"action", "ActionButton"},
                                             {"attack", "AttackButton"},
                                             {"power", "PowerButton"},
                                             {"block", "BlockButton"},
                                             {"crouch", "CrouchButton"},
                                             {"journal", "JournalButton"},
                                             {"pause", "PauseButton"}}));
}

void NewGame(Driver& driver, std::string_view heroClass) {
  const char* card =
      Choice<const char*>(heroClass, {{"robber", "Robber"}, {"paladin", "Paladin"}, {"mage", "Mage"}});
  WaitOutLogo(driver);
  // The order is that of the screens. Each click runs a frame, so the next caption is looked up on
  // the screen that the last one opened.
  for (const char* caption : {"New game", card, "Begin"}) driver.Click(caption);
  WaitOutLoading(driver);
}

int SaveGame(Driver& driver) {
  if (driver.GetScene().Name() != scene_name::kMain) throw Error("there is no game to save");
  const SaveLoad& saves = driver.GetEngine().Shared<SaveLoad>();
  // The count tells a real save from clicks that merely went through: with three saves before
  // there must be another number after, and the new slot is read from the end of the list.
  const size_t before = saves.listOfSave.size();
  OpenPauseOrDeathMenu(driver);
  for (const char* caption : {"Save game", "New save", "Close", "Resume"}) driver.Click(caption);
  if (saves.listOfSave.size() == before) throw Error("the game could not be saved");
  return saves.listOfSave.back();
}

void LoadGame(Driver& driver, int slot) {
  WaitOutLogo(driver);
  // Checked before any menu is opened, so a wrong slot leaves the game where it was, apart from
  // the logo having passed.
  if (std::ranges::count(driver.GetEngine().Shared<SaveLoad>().listOfSave, slot) == 0)
    throw Error("there is no slot {}", slot);
  if (driver.GetScene().Name() == scene_name::kMain) {
    OpenPauseOrDeathMenu(driver);
  } else if (!driver.FindObject("Front").IsActive()) {
    driver.Click("Close");  // one of the menu's windows
  }
  driver.Click("Load game");
  driver.Click(fmt::format("Save {}", slot));
  driver.Click("Load");
  // Asked right after the click, before more frames run; if nothing is loading, the window's
  // message goes into the error.
  if (!driver.GetEngine().IsLoadingScene()) throw Error("save {} is not loaded: {}", slot, Message(driver));
  WaitOutLoading(driver);
}

Json DescribeAchievements(Driver& driver) {
  const Services& services = driver.GetEngine().Shared<Services>();
  services.gameServices->SignIn();
  // An explicit array, so that nothing unlocked gives [] rather than null.
  Json unlocked = Json::array();
  for (const Services::AchievementInfo& info : services.achievements) {
    if (services.gameServices->IsUnlocked(info.id)) unlocked.push_back(info.constant.Text());
  }
  return {{"unlocked", unlocked}};
}

void Give(Driver& driver, const std::string& item, int count) {
  auto& bag = driver.InGame<Inventory>();
  const Handle<Item> kind = bag.ReturnItemByName(item);
  if (!kind) throw Error("there is no item \"{}\"", item);
  // Taken one at a time, 3 meaning three calls; zero or a negative count gives nothing, though an
  // unknown name has thrown by then.
  for (int i = 0; i < count; ++i) bag.Take(*kind);
}

void Kill(Driver& driver, std::string_view name) {
  SceneObject& object = driver.FindObject(name);
  // FindObject also returns inactive objects, so they have to be refused here.
  if (!object.IsActive()) throw Error("\"{}\" is not in the valley yet", name);
  const std::vector<Victim> victims = Victim::AllOf(object);
  if (victims.empty()) throw Error("\"{}\" is not a character", name);
  // One object can yield several victims, and all of them are slain.
  for (const Victim& victim : victims) victim.Slay();
}

void SetPlayerNumber(Driver& driver, std::string_view field, int value) {
  using Stats = PlayerStats;
  // Choice gives a pointer to a member, and the value is assigned through it as it stands: "gold"
  // with 500 sets gold to 500, whatever it was.
  driver.InGame<PlayerController>().*Choice<int Stats::*>(field, {{"gold", &Stats::gold},
                                                                  {"prestige", &Stats::prestige},
                                                                  {"experience", &Stats::experience},
                                                                  {"skillPoints", &Stats::skillPoints},
                                                                  {"currentHealth", &Stats::currentHealth},
                                                                  {"hpPlayer", &Stats::hpPlayer},
                                                                  {"currentMana", &Stats::currentMana}}) =
      value;
}

}  // namespace valley
