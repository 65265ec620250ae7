/*
 * Plays the menus, the pause and death screens and the music as a player would, through text
 * commands to a driver, then looks at what came of them. The fixture's driver holds one running
 * game and its data folder. Several tests open a second driver on that same folder, which shows
 * what was written to disk rather than merely remembered. Sound is judged from the mixer's levels
 * or from samples that the tests draw with Listen, in step with the frames they run. Commands
 * build on the scene and window that earlier ones left, so their order matters.
 */
#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "engine/ui/survey.h"
#include "engine/ui/widgets.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/services.h"
#include "support/game_test.h"
#include "support/listening.h"

namespace valley {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Menus : public GameTest {
 protected:
  Menus() : GameTest({.audioOutput = AudioOutput::Loopback}) {}

  Slider& Volume(const char* name) { return *GetScene().Find<Slider>(name); }
  float Mixer(MixerParameter parameter) { return driver.GetEngine().GetAudio().Volume(parameter); }
  // A plain sum over two seconds of the left channel, not an average: two results compare only
  // because each call listens for the same time.
  double Loudness() {
    driver.RunFrame();
    // Thrown away, so that sound from around the change just made is not counted.
    driver.GetEngine().GetAudio().Listen(0.2f);
    double sum = 0;
    for (const StereoSample sample : driver.GetEngine().GetAudio().Listen(2)) sum += std::abs(sample.left);
    return sum;
  }
  // The mix, frame by frame.
  Recording Hear(float seconds) {
    Recording mix;
    // Rounded, as the product may fall a hair below a whole number and cutting it off would lose a
    // frame.
    for (int frame = 0; frame < std::lround(seconds * kFramesPerSecond); ++frame) {
      // One frame, then just as much sound as a frame lasts: the game gets its turn between
      // slices, as it must to start another piece when one ends.
      driver.RunFrame();
      std::ranges::copy(driver.GetEngine().GetAudio().Listen(kFrameSeconds), std::back_inserter(mix));
    }
    return mix;
  }
  // Lets the music run on to its end and past it.
  Recording HearTheMusicEnd(AudioSource& music) {
    // The clip must last at least two seconds. Half a second is dropped after the jump, so the end
    // comes 1.5 seconds into the three that are returned, and 1.5 seconds follow it.
    music.SetOffset(static_cast<float>(music.Clip()->Seconds()) - 2);
    Hear(0.5f);
    return Hear(3);
  }
};

TEST_F(Menus, TheLastChoicesCarryIntoTheGameWhichEarnsItsAchievements) {
  // Just short of the change of scene: the 0.2 seconds waited next make up the 2.1 after which the
  // other tests use the menu.
  Do("wait 1.9");
  EXPECT_EQ(Do("state")["scene"], "Logo");
  // Robber is clicked first so that Mage has a choice to replace; the single click on the markers
  // turns them off.
  Play({"wait 0.2", "click \"New game\"", "click Robber", "click Mage", "click \"Show quest markers\"",
        "click Begin", "wait 1"});
  const auto& game = The<GameManager>();
  EXPECT_EQ(game.playerClass, PlayerClass::Mage);
  EXPECT_FALSE(game.withQuestMarkers);
  EXPECT_EQ(Records()["inventoryData"]["itemName"][0], "Fireball");

  Driver again({.dataFolder = driver.GetEngine().DataFolder()});
  EXPECT_THAT((*again.Answer("achievements"))["unlocked"],
              ElementsAre("achievement_first_adventure", "achievement_mage"));
}

// A file of more lines, or longer ones, than any list of achievements is named and left as it is, and so is
// each achievement earned meanwhile.
TEST_F(Menus, AFileBeyondAnyListOfAchievementsIsNamedAndLeftAlone) {
  const std::filesystem::path file = driver.GetEngine().DataFolder() / "achievements.txt";
  std::string many = "valley.robber\n", repeated;
  for (int line = 0; line < 1000; ++line) many += fmt::format("{}\n", line);
  for (int line = 0; line < 5000; ++line) repeated += "valley.robber\n";
  // The limit counts lines, not different names: 5000 copies of one name are refused. The first
  // list has 1 + 1000 = 1001 lines, one too many; cutting off its final "999" leaves 1000, which
  // is read.
  const std::pair<std::string, bool> cases[] = {
      {"valley.robber\n" + std::string(500, 'a') + "\n", false},
      {many, false},
      {repeated, false},
      {many.substr(0, many.rfind("999\n")), true},
  };
  for (const auto& [lines, read] : cases) {
    SCOPED_TRACE(lines.size());
    ReplaceFile(file, lines);
    Driver game({.dataFolder = driver.GetEngine().DataFolder()});
    // Begins once the driver stands, so the complaint has to come while the question is answered.
    testing::internal::CaptureStderr();
    const Json unlocked = (*game.Answer("achievements"))["unlocked"];
    const std::string errors = testing::internal::GetCapturedStderr();
    // Only valley.robber counts in the list that is read; the numbers name no achievement and are
    // not reported.
    EXPECT_EQ(unlocked.size(), read ? 1 : 0);
    // Both sides are truths: the message is absent exactly when the file is read.
    EXPECT_EQ(errors.find(file.string() + ": holds more than achievements") == std::string::npos, read);
  }
  // The game that holds the folder leaves it as it is too, and says what it does not keep.
  ReplaceFile(file, repeated);
  testing::internal::CaptureStderr();
  Play({"new-game paladin"});
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(file), repeated);
  for (const char* earned : {"valley.first_adventure", "valley.paladin"})
    EXPECT_THAT(errors, HasSubstr(fmt::format("{}: {} is not kept", file.string(), earned)));
  // What was earned still counts while this game runs, though the file lacks it; the valley.robber
  // lines of the refused file add nothing.
  EXPECT_THAT(Do("achievements")["unlocked"],
              ElementsAre("achievement_first_adventure", "achievement_paladin"));
}

// A list of as many lines as there may be can only be full of identifiers that are none of ours: the last of
// them give way to what the player earns, so that the list stays one that the game reads.
TEST_F(Menus, WhatThePlayerEarnsIsKeptInAFullListOfAchievements) {
  const std::filesystem::path file = driver.GetEngine().DataFolder() / "achievements.txt";
  std::string most;
  for (int line = 0; line < 1000; ++line) most += fmt::format("{:03}\n", line);
  ReplaceFile(file, most);
  testing::internal::CaptureStderr();
  Play({"new-game paladin"});
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      AllOf(
          HasSubstr(
              file.string() +
              R"(: is full, so "999", which names no achievement of this game, gives way to valley.first_adventure)"),
          HasSubstr(R"(so "998", which names no achievement of this game, gives way to valley.paladin)")));
  // The first achievement takes the place of 999 and goes to the end. The second must pass over it
  // to find 998, the last unknown name. That leaves 000 to 997, 998 lines, and the two earned:
  // 1000 again.
  const std::string kept = ReadFile(file);
  EXPECT_EQ(std::ranges::count(kept, '\n'), 1000);
  EXPECT_THAT(kept, HasSubstr("\n997\nvalley.first_adventure\nvalley.paladin\n"));
  EXPECT_THAT(kept, testing::StartsWith("000\n"));

  Driver again({.dataFolder = driver.GetEngine().DataFolder()});
  EXPECT_THAT((*again.Answer("achievements"))["unlocked"],
              ElementsAre("achievement_first_adventure", "achievement_paladin"));
}

TEST_F(Menus, EachClassCardShowsTheItemThatClassBeginsWith) {
  Do("wait 2.1");
  const std::pair<const char*, const char*> classes[] = {
      {"Robber", "robber"}, {"Paladin", "paladin"}, {"Mage", "mage"}};
  for (const auto& [card, heroClass] : classes) {
    SCOPED_TRACE(card);
    std::string shown;
    // The card belongs to the menu's scene, so it is read before the new game replaces that. The 8
    // is the length of "Holding ".
    for (const ObjectHandle& child : Object(card).Children()) {
      if (child->Name().starts_with("Holding ")) shown = child->Name().substr(8);
    }
    Do(std::string("new-game ") + heroClass);
    EXPECT_EQ(Records()["inventoryData"]["itemName"][0], shown);
    while (Shows("Continue")) Do("click Continue");
    // Back to the menu, where the next card is looked up.
    Play({"click \"Let's do it...\"", "press pause", "click \"Main menu\"", "wait 0.5"});
  }
}

TEST_F(Menus, SettingsAreHeardAtOnceAndKept) {
  Play({"wait 2.1", "click Settings"});
  const double full = Loudness();
  // Without real sound to begin with, the comparisons below would prove nothing.
  ASSERT_GT(full, 10);
  for (const char* slider : {"Music volume", "Master volume"}) {
    // 40 decibels down is a hundredth of the amplitude; asking only for a twentieth leaves room
    // for the music's own rise and fall.
    Volume(slider).SetValue(-40);
    EXPECT_LT(Loudness(), full / 20) << slider;
    Volume(slider).SetValue(-1000);  // as far down as it goes
    EXPECT_EQ(Loudness(), 0) << slider;
    // Nearly full again, so that the next slider is tried on music that can be heard; it is also
    // the level looked for after the restart.
    Volume(slider).SetValue(-1);
  }
  Volume("Effects volume").SetValue(-1000);
  EXPECT_EQ(Mixer(MixerParameter::EffectsVolume), kSilenceDecibels);
  Play({"click Medium", "click Low"});

  Driver again({.dataFolder = driver.GetEngine().DataFolder()});
  again.Wait(2.1f);
  EXPECT_EQ(again.GetEngine().GetDisplay().quality, Quality::Low);
  EXPECT_EQ(again.GetEngine().GetAudio().Volume(MixerParameter::MusicVolume), -1);
}

TEST_F(Menus, PausingMutesTheEffectsUntilItEndsByAnyRoad) {
  Begin("paladin");
  Do("save");
  // The main menu comes last because it leaves the game, while the other two leave one that can be
  // paused again.
  for (const char* leave : {"click Resume", "load 0", "click \"Main menu\""}) {
    SCOPED_TRACE(leave);
    // Five lower each round, so a level restored from an earlier round would not pass for the new
    // one.
    const float level = Mixer(MixerParameter::EffectsVolume) - 5;
    Play({"press pause", "click Settings"});
    // Moved during the pause, the slider must not break the silence: its level is held back until
    // the pause ends.
    Volume("Effects volume").SetValue(level);
    EXPECT_EQ(Mixer(MixerParameter::EffectsVolume), -80);
    EXPECT_EQ(Get<AudioSource>("Music").pitch, 0.5f);
    Play({"click Close", leave, "wait 0.5"});
    EXPECT_EQ(Mixer(MixerParameter::EffectsVolume), level);
    EXPECT_EQ(Get<AudioSource>("Music").pitch, 1);
    EXPECT_EQ(Do("state")["timeScale"], 1);
  }
}

TEST_F(Menus, OneWhoFallsAsHePausesGetsTheDeathScreen) {
  Begin("paladin");
  const int slot = Do("save")["slot"];
  // Death may come just before the pause or during it; either way the death screen wins and the
  // pause is over.
  const std::pair<const char*, const char*> orders[] = {{"set currentHealth 0", "press pause"},
                                                        {"press pause", "set currentHealth 0"}};
  for (const auto& [first, then] : orders) {
    SCOPED_TRACE(first);
    Play({first, then, "wait 3"});
    EXPECT_FALSE(The<GUIController>().gameIsPaused);
    EXPECT_TRUE(Shows("You have fallen"));
    EXPECT_EQ(Get<AudioSource>("Music").pitch, 0.5f);
    // Brings him back to life for the other order.
    Do(fmt::format("load {}", slot));
    EXPECT_EQ(Do("object Player")["hp"], 100);
  }
}

// What acts on a slot waits, plainly, until one is chosen; the chosen one is green in a bright frame.
TEST_F(Menus, TheSlotButtonsWaitForAChosenSlot) {
  Begin("mage");
  Play({"save", "save", "press pause"});
  // Each window is reached from the one before, hence the leading "click Close": saving and
  // loading from the pause, then loading from the death screen and from the main menu.
  const struct {
    std::vector<std::string> open;
    std::vector<std::string> actions;
  } windows[] = {
      {{"click \"Save game\""}, {"Overwrite", "Delete"}},
      {{"click Close", "click \"Load game\""}, {"Load"}},
      {{"click Close", "click Resume", "set currentHealth 0", "wait 2.1", "click \"Load game\""}, {"Load"}},
      {{"click Close", "click \"Main menu\"", "wait 0.5", "click \"Load game\""}, {"Load"}},
  };
  for (const auto& [open, actions] : windows) {
    SCOPED_TRACE(open.back());
    for (const std::string& line : open) Do(line);
    for (const std::string& action : actions) {
      EXPECT_EQ(FailureOf("click " + action),
                fmt::format("\"{}\" is covered, disabled or no control", action));
      EXPECT_LT(Widget(action)["color"][3], 0.5f);
    }
    // Also shows that the choice made in the previous window was not carried over.
    EXPECT_EQ(FailureOf("click Chosen"), "\"Chosen\" is not shown");
    Do("click \"Save 1\"");
    const Json chosen = Widget("Chosen"), slot = Widget("Save 1");
    EXPECT_GT(chosen["rect"][2], slot["rect"][2]);
    EXPECT_EQ(slot["color"], Json::parse("[0.0, 1.0, 0.0, 1.0]"));
    for (const std::string& action : actions) {
      EXPECT_TRUE(Widget(action)["clickable"]);
      EXPECT_EQ(Widget(action)["color"][3], 1);
    }
  }
  // Deleting the chosen slot leaves none chosen, so the buttons wait once more.
  Play({"click Close", "load 1", "press pause", "click \"Save game\"", "click \"Save 1\"", "click Delete"});
  EXPECT_FALSE(Widget("Overwrite")["clickable"]);
}

TEST_F(Menus, TheMusicFollowsTheCombatCount) {
  Begin("paladin");
  const auto& audio = The<AudioManager>();
  // One enemy calls for battle music and none for ambient, within a single frame. Which piece is
  // picked is left open, so belonging to the right list is enough.
  for (const int enemies : {1, 0}) {
    The<PlayerController>().combatEnemies = enemies;
    driver.RunFrame();
    EXPECT_THAT(enemies ? audio.battleMusic : audio.ambientMusic,
                testing::Contains(audio.backgroundMusicSource->Clip()));
  }
  Do("wait 80");
  EXPECT_TRUE(audio.backgroundMusicSource->IsPlaying());
}

TEST_F(Menus, TheMusicGoesRoundAndOnWithoutAHole) {
  Do("wait 2.1");
  AudioSource& menuMusic = Get<AudioSource>("Music");
  ASSERT_TRUE(menuMusic.loop);
  const SoundRef piece = menuMusic.Clip();
  Recording heard = Hear(2 * static_cast<float>(piece->Seconds()) + 1);
  EXPECT_LT(LongestSilence(heard), 0.1);
  EXPECT_EQ(menuMusic.Clip(), piece);
  // Even if the music played all through the first 2.1 seconds, two full rounds and one second
  // more leave it at 3.1.
  EXPECT_LT(menuMusic.Offset(), 3.2f) << "it did not come round twice";

  Begin("paladin");
  // Steps and other effects would otherwise fill a gap in the music and hide it.
  driver.GetEngine().GetAudio().SetVolume(MixerParameter::EffectsVolume, kSilenceDecibels);
  AudioSource& gameMusic = *The<AudioManager>().backgroundMusicSource;
  // As this source does not loop, sound after the end means that the game itself began another
  // piece.
  ASSERT_FALSE(gameMusic.loop);
  heard = HearTheMusicEnd(gameMusic);
  EXPECT_LT(LongestSilence(heard), 0.1);
  EXPECT_TRUE(gameMusic.IsPlaying());
  // The old piece ended 1.5 seconds before the recording did, so the new one can be little further
  // than that.
  EXPECT_LT(gameMusic.Offset(), 1.6f) << "the next piece did not begin";
}

TEST_F(Menus, AdvertisementsShowOnlyWhenTheirUnitsAreSet) {
  Begin("paladin");
  EXPECT_FALSE(GetScene().Find("Interstitial"));
  auto& services = driver.GetEngine().Shared<Services>();
  // Set during the game and looked for in the menu, so the setting has to outlive the change of
  // scene.
  services.banner = services.interpages = "house";
  Play({"press pause", "click \"Main menu\"", "wait 0.5"});
  EXPECT_TRUE(GetScene().Find("Banner"));
  Play({"new-game mage", "click Continue", "click \"Let's do it...\""});
  EXPECT_FALSE(GetScene().Find("Banner"));
}

TEST_F(Menus, EveryScreenFitsEveryShapeOfWindow) {
  // Plays the lines, then measures what is shown at three sizes: one of 20:9 and two of 16:9. The
  // last size stays, so the next lines are played at 1280 by 720.
  const auto after = [&](std::initializer_list<std::string> lines) {
    Play(lines);
    for (const PixelSize size : {PixelSize(2400, 1080), PixelSize(1920, 1080), PixelSize(1280, 720)}) {
      driver.GetEngine().GetDisplay().size = size;
      // Half a pixel wider on each side, to forgive rounding.
      const Rect picture{Vec2(-0.5f), Vec2(size) + 0.5f};
      for (const ShownWidget& widget : ListShownWidgets(GetScene(), InputMode::Touch)) {
        SCOPED_TRACE(*std::rbegin(lines) + ": " + widget.object->Name());
        const auto text = widget.object->Get<Text>();
        EXPECT_TRUE(!text || text->Fits());
        // A widget scrolled out of view may lie outside the picture, but its text has to fit all
        // the same.
        if (widget.scrolledOut) continue;
        EXPECT_TRUE(picture.Contains(widget.rect.min));
        EXPECT_TRUE(picture.Contains(widget.rect.max));
        // What can be clicked measures at least 48 on its shorter side, less a tenth for rounding.
        EXPECT_TRUE(!widget.clickable || std::min(widget.rect.Size().x, widget.rect.Size().y) >= 47.9f);
      }
    }
  };
  after({"wait 2.1"});
  for (const char* screen : {"New game", "Load game", "Settings", "Achievements"}) {
    after({fmt::format("click \"{}\"", screen)});
    Do("click Close");
  }
  // From here on the steps form one game, each starting from the screen that the last one left
  // open.
  after({"new-game robber"});
  after({"click \"Let's do it...\"", "press crouch"});
  after({"press journal", "click Dagger"});
  for (const char* tab : {"click Quests", "click Skills", "click Stats"}) after({tab});
  after({"click Close", "save", "press pause"});
  after({"click \"Save game\""});
  after({"click Close", "click Resume", "place Cauldron", "wait 0.1", "press action"});
}

}  // namespace
}  // namespace valley
