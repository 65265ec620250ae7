/*
 * Runs widget listeners so that a standard exception becomes a fault report naming the object, and
 * notes the selected object with the interface.
 */
#include "engine/ui/widget.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace valley {

// Only exceptions derived from std::exception are caught here.
void RunListener(const Component& widget, const std::function<void()>& listener) {
  try {
    listener();
  } catch (const std::exception& fault) {
    widget.GetEngine().ReportFault(
        fmt::format("a listener of \"{}\": {}", widget.Object().Name(), fault.what()));
  }
}

void Control::BecomeSelected() { GetEngine().GetUi().Select(Object()); }

}  // namespace valley
