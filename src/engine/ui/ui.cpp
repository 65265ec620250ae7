#include "engine/ui/ui.h"

namespace valley {

Ui::Ui(Engine&) {}
Ui::~Ui() = default;
void Ui::Update() {}
DrawList Ui::Draw() { return {}; }

}  // namespace valley
