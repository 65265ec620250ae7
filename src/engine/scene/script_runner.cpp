/*
 * Takes a scene's scripts through creation, readiness and their repeated steps. Activation and
 * enabling put scripts on waiting lists; CreateSince and MakeReady take them off in rank order and
 * move their stage from New through Created to Ready. RunStep then calls live scripts that are
 * Ready. The stage changes before the callback runs, so one that throws is not tried again.
 */
#include "engine/scene/script_runner.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/script.h"

namespace valley {

int ScriptOrder::RankOf(const std::type_info& type) const {
  // A type that is not listed gets the list's length: after three listed types, ranked 0 to 2, it
  // ranks 3.
  return static_cast<int>(std::find(types_.begin(), types_.end(), &type) - types_.begin());
}

void ScriptRunner::Start() {
  started_ = true;
  CreateSince(0);
  MakeReady();
}

void ScriptRunner::RunPhysicsStep() {
  RunStep(&Script::OnPhysicsStep);
  MakeReady();  // what that step made must be ready for its first contact
}

void ScriptRunner::RunFrame() { RunStep(&Script::OnFrame); }

void ScriptRunner::CreateSince(size_t count) {
  if (!started_ || uncreated_.size() <= count) return;
  for (Script* script : TakeInOrder(uncreated_, count)) {
    if (script->stage_ != Script::Stage::New || !script->Object().IsActive()) continue;
    script->stage_ = Script::Stage::Created;
    script->Guarded([&] { script->OnCreate(); });
  }
}

bool ScriptRunner::Precedes(const Script* a, const Script* b) {
  return std::tuple(a->rank_, a->CreationOrder()) < std::tuple(b->rank_, b->CreationOrder());
}

std::vector<Script*> ScriptRunner::TakeInOrder(std::vector<Handle<Script>>& waiting, size_t from) {
  std::vector<Script*> scripts;
  for (size_t i = from; i < waiting.size(); ++i) {
    if (waiting[i]) scripts.push_back(waiting[i].Get());
  }
  // Cut before any callback runs, so scripts that callbacks add are kept for a later take.
  waiting.resize(from);
  std::sort(scripts.begin(), scripts.end(), Precedes);
  return scripts;
}

void ScriptRunner::NoteActivated(Script& script) {
  script.rank_ = order_.RankOf(typeid(script));
  if (script.stage_ == Script::Stage::New) uncreated_.emplace_back(script);
}

void ScriptRunner::NoteEnabled(Script& script) {
  // Sorted insertion is what lets NoteDisabled find the script by binary search, so its rank must
  // not change while it is in the list.
  live_.insert(std::lower_bound(live_.begin(), live_.end(), &script, Precedes), &script);
  if (script.stage_ != Script::Stage::Ready) unready_.emplace_back(script);
}

void ScriptRunner::NoteDisabled(Script& script) {
  live_.erase(std::lower_bound(live_.begin(), live_.end(), &script, Precedes));
}

void ScriptRunner::MakeReady() {
  // An OnReady may enable further scripts, hence another round.
  while (!unready_.empty()) {
    for (Script* script : TakeInOrder(unready_, 0)) {
      if (script->stage_ != Script::Stage::Created || !script->IsLive()) continue;
      script->stage_ = Script::Stage::Ready;
      script->Guarded([&] { script->OnReady(); });
    }
  }
}

void ScriptRunner::RunStep(void (Script::*step)()) {
  MakeReady();
  stepping_ = live_;  // scripts switch each other on and off as they go
  for (Script* script : stepping_) {
    if (script->IsLive() && script->stage_ == Script::Stage::Ready)
      script->Guarded([&] { (script->*step)(); });
  }
}

}  // namespace valley
