/*
 * Stops and resumes the running game, and carries out saving, loading and leaving. BeginPause
 * keeps the effects volume in effectVolumeBeforeMute and mutes the mixer; EndPause or Leave puts
 * the volume back, with whatever the settings window has written there meanwhile.
 */
#include "game/menus/pause_menu.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/save_load.h"
#include "game/core/services.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/menus/loading_bar.h"
#include "game/menus/save_windows.h"
#include "game/player/player_controller.h"
#include "names/objects.h"

namespace valley {

void PauseMenu::Pause() {
  // While another window or a dialogue is open, the call neither pauses nor resumes.
  if (The<GUIController>().GUIopened || The<DialogueManager>().dialogueIsOpen) return;
  The<GUIController>().gameIsPaused ? EndPause() : BeginPause();
}

void PauseMenu::BeginPause() {
  auto& gui = The<GUIController>();
  Show({gui.blurScreen, gui.pauseMenu});
  gui.StopTime();
  The<PlayerController>().TakeControl();
  gui.gameIsPaused = true;
  Audio& mixer = GetEngine().GetAudio();
  // Has to be read before the mute, or the effects would stay at kSilenceDecibels after the pause.
  effectVolumeBeforeMute = mixer.Volume(MixerParameter::EffectsVolume);
  mixer.SetVolume(MixerParameter::EffectsVolume, kSilenceDecibels);
  gui.ClearView();
  Hide({gui.permanentGUI, gui.pointer});
}

void PauseMenu::EndPause() {
  auto& gui = The<GUIController>();
  Hide({gui.blurScreen, gui.pauseMenu, gui.settingsMenu, gui.saveMenu, gui.loadMenu});
  gui.RestoreView();
  gui.ResumeTime();
  gui.gameIsPaused = false;
  The<PlayerController>().GiveControl();
  GetEngine().GetAudio().SetVolume(MixerParameter::EffectsVolume, effectVolumeBeforeMute);
  Show({gui.permanentGUI, gui.pointer});
}

void PauseMenu::Save() {
  auto& windows = The<SaveWindows>();
  // An Error thrown by Save skips CreateSaveSlot, so a failed save is not listed.
  windows.ChangeSaves("Game saved.", "The game could not be saved.",
                      [&] { windows.CreateSaveSlot(SaveLoad::Of(*this).Save(GetScene())); });
}

void PauseMenu::Load() {
  AdsService::ShowInterpages(GetEngine());
  // The save is read before Leave is called, so one that cannot be read leaves the pause and its
  // mute in place.
  if (auto save = The<SaveWindows>().ReadSelectedSave())
    Leave().StartRoutine(&LoadingBar::LoadMainScene, std::move(save));
}

void PauseMenu::BackToMenu() { Leave().StartRoutine(&LoadingBar::LoadMenu); }

// Lets the effects sound again, and gives the loading bar of the canvas that can be seen.
LoadingBar& PauseMenu::Leave() {
  // Without a pause the field may still hold its initial 0, which must not reach the mixer.
  if (The<GUIController>().gameIsPaused)
    GetEngine().GetAudio().SetVolume(MixerParameter::EffectsVolume, effectVolumeBeforeMute);
  return *Find<LoadingBar>(The<PlayerController>().IsDead() ? object_name::kDeathCanvas
                                                            : object_name::kCanvas);
}

}  // namespace valley
