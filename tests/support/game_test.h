#pragma once

#include "drive/driver.h"
#include "support/engine_test.h"

namespace valley {

// The real game under the driver. Script faults throw, and so fail the test.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const DriverOptions& options = {}) : driver(options) {}

  // Runs one line of the driver's commands, which must succeed.
  Json Do(const std::string& line) {
    Json answer = driver.Answer(line).value();
    if (!answer["ok"]) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
  }
  std::string FailureOf(const std::string& line) { return driver.Answer(line)->value("error", "no failure"); }

  void Play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) Do(line);
  }
  // A new game, with its prologue closed.
  void Begin(const std::string& heroClass) { Play({"new-game " + heroClass, "click \"Let's do it...\""}); }
  // The first shown widget with that text, or else that name, as `ui` describes it.
  Json Widget(const std::string& textOrName) {
    const Json widgets = Do("ui")["widgets"];
    for (const char* key : {"text", "name"}) {
      for (const Json& widget : widgets) {
        if (widget[key] == textOrName) return widget;
      }
    }
    throw std::runtime_error(textOrName + " is not shown");
  }
  bool Shows(const std::string& text) {
    const Json widgets = Do("ui")["widgets"];
    return std::any_of(widgets.begin(), widgets.end(),
                       [&](const Json& widget) { return widget["text"] == text; });
  }
  Json Records() { return Do("state")["records"]; }

  Scene& GetScene() { return driver.GetScene(); }
  template <class T>
  T& The() {
    return GetScene().The<T>();
  }
  // Inactive objects too.
  SceneObject& Object(std::string_view name) { return driver.FindObject(name); }
  template <class T>
  T& Get(std::string_view name) {
    return *Object(name).Get<T>();
  }

  Driver driver;
};

}  // namespace valley
