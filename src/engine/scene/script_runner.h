#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/handle.h"

namespace valley {

class Script;

// Which types of script take their steps before which. Types that are not listed come last; scripts of the
// same rank go in creation order.
class ScriptOrder {
 public:
  template <class... Scripts>
  static ScriptOrder Of() {
    ScriptOrder order;
    order.types_ = {&typeid(Scripts)...};
    return order;
  }

  int RankOf(const std::type_info& type) const;

 private:
  std::vector<const std::type_info*> types_;
};

// Takes the scripts of one scene through their steps.
class ScriptRunner {
 public:
  explicit ScriptRunner(const ScriptOrder& order) : order_(order) {}

  // Every OnCreate, then every OnReady.
  void Start();
  void RunPhysicsStep();
  void RunFrame();

  // Whoever activates objects notes the count first, and afterwards has just those scripts created.
  size_t UncreatedCount() const { return uncreated_.size(); }
  void CreateSince(size_t count);

 private:
  friend class Script;

  static bool Precedes(const Script* a, const Script* b);
  static std::vector<Script*> TakeInOrder(std::vector<Handle<Script>>& waiting, size_t from);
  void NoteActivated(Script& script);
  void NoteEnabled(Script& script);
  void NoteDisabled(Script& script);
  void MakeReady();
  void RunStep(void (Script::*step)());

  const ScriptOrder& order_;
  bool started_ = false;
  std::vector<Handle<Script>> uncreated_;
  std::vector<Handle<Script>> unready_;
  std::vector<Script*> live_;
  std::vector<Script*> stepping_;
};

}  // namespace valley
