/*
 * Connects a script to its engine and to its scene's runner: changes in activation and enabling
 * are passed on so that the runner's lists follow the component's state.
 */
#include "engine/scene/script.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace valley {

Time& Script::GetTime() const { return GetEngine().GetTime(); }

Random& Script::GetRandom() const { return GetEngine().GetRandom(); }

void Script::Report(const std::exception& fault) const {
  // Dereferencing `this` makes typeid give the derived script's type, as Script has virtual
  // methods.
  GetEngine().ReportFault(
      fmt::format("{} of \"{}\": {}", TypeName(typeid(*this)), Object().Name(), fault.what()));
}

void Script::Start(RoutineName name, Routine routine) {
  if (Object().IsActive()) GetEngine().routines_.Start(*this, name, std::move(routine));
}

void Script::OnObjectActivated() { GetScene().scripts_.NoteActivated(*this); }

void Script::OnObjectDeactivated() { StopAllRoutines(); }

void Script::OnEnabled() { GetScene().scripts_.NoteEnabled(*this); }

void Script::OnDisabled() { GetScene().scripts_.NoteDisabled(*this); }

}  // namespace valley
