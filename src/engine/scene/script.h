#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/base/random.h"
#include "engine/base/symbol.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace valley {

class Collider;
struct Contact;
using ClipEvent = Symbol<struct ClipEventKind>;

// A component that carries rules. Nothing here is called while the object is inactive. A disabled script
// misses OnReady, OnFrame and OnPhysicsStep only: it is created, hears contacts and events, and its routines
// go on.
class Script : public Component {
 public:
  // The first creation step. At a scene's start all of these come before any OnReady.
  virtual void OnCreate() {}
  // The second creation step, once, before the script's first frame.
  virtual void OnReady() {}
  virtual void OnFrame() {}
  // Just before the bodies move; not while game time stands still.
  virtual void OnPhysicsStep() {}

  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) { hearsContactStay_ = false; }
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) { hearsTriggerStay_ = false; }
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnClipEvent(ClipEvent) {}

  // Runs one more copy of a member routine, at once up to its first wait. Routines end with their script and
  // when its object is deactivated; on an inactive object none starts.
  template <class Owner, class... Params, class... Args>
  void StartRoutine(Routine (Owner::*member)(Params...), Args&&... args) {
    Start(member, (dynamic_cast<Owner&>(*this).*member)(std::forward<Args>(args)...));
  }
  // The same without a name: StopRoutines does not reach it.
  void StartRoutine(Routine routine) { Start({}, std::move(routine)); }
  void StopRoutines(RoutineName name) { RoutineScheduler::Stop(*this, name); }
  void StopAllRoutines() { RoutineScheduler::Stop(*this, std::nullopt); }

 protected:
  Script() = default;
  Script(const Script& other) : Component(other) {}

  Time& GetTime() const;
  Random& GetRandom() const;
  Physics& GetPhysics() const { return GetScene().GetPhysics(); }
  ObjectHandle Find(std::string_view name) const { return GetScene().Find(name); }
  template <class T>
  Handle<T> Find(std::string_view name) const {
    return GetScene().Find<T>(name);
  }
  template <class T>
  T& The() const {
    return GetScene().The<T>();
  }

 private:
  friend class RoutineScheduler;
  friend class SceneObject;
  friend class ScriptRunner;

  // The script boundary: a fault in one script is reported, and the game plays on.
  template <class Call>
  void Guarded(Call&& call) {
    try {
      call();
    } catch (const std::exception& fault) {
      Report(fault);
    }
  }
  void Report(const std::exception& fault) const;
  void Start(RoutineName name, Routine routine);
  void OnObjectActivated() final;
  void OnObjectDeactivated() final;
  void OnEnabled() final;
  void OnDisabled() final;

  enum class Stage : uint8_t { New, Created, Ready } stage_ = Stage::New;
  // Each until it turns out not to override its message.
  bool hearsContactStay_ = true;
  bool hearsTriggerStay_ = true;
  int rank_ = 0;
  RoutineScheduler::Tasks routines_;
};

}  // namespace valley
