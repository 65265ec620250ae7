#pragma once

#include "engine/render/draw_list.h"

namespace valley {

class Engine;

// Hands the player's input to the widgets of the current scene, and lists them for drawing.
class Ui {
 public:
  explicit Ui(Engine& engine);
  ~Ui();

  // At the start of every frame, whatever the time scale.
  void Update();
  DrawList Draw();
};

}  // namespace valley
