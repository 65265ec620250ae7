/*
 * Starts the program: RunProgram handles the arguments and calls the lambda, which builds the
 * engine, starts the game and plays it in a window.
 */
#include <random>

#include "engine/engine.h"
#include "engine/host/command_line.h"
#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "scenes/scenes.h"

int main(int count, char** arguments) {
  using namespace valley;
  bool fullScreen = false;
  // The entry holds the address of fullScreen, which the lambda reads by reference once it is
  // called.
  const std::vector<Argument> own = {{"--fullscreen", &fullScreen, "Fill the screen (F11)"}};
  return RunProgram(count, arguments, "The Valley", own, [&](const CommonArguments& common) {
    Engine engine({.seed = std::random_device()(),
                   .dataFolder = common.dataFolder.empty() ? UserDataFolder() : common.dataFolder,
                   .audioOutput = AudioOutput::Device,
                   .backgroundLoads = SceneLoad::Pace::Background});
    StartGame(engine);
    // A size given by the user turns off fitting to the screen.
    WindowOptions window{.title = "The Valley", .fitsScreen = !common.size, .fullScreen = fullScreen};
    if (common.size) window.size = *common.size;
    PlayInWindow(engine, window);
    return 0;
  });
}
