#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/scene/routine.h"
#include "engine/ui/text.h"

// Showing, hiding and writing on the interface.
namespace valley {

inline void Show(std::initializer_list<ObjectHandle> objects) {
  for (const ObjectHandle& object : objects) object->SetActive(true);
}
// Passes over those that are gone.
inline void ShowAll(std::span<const ObjectHandle> objects) {
  for (const ObjectHandle& object : objects) {
    if (object) object->SetActive(true);
  }
}
inline void Hide(std::initializer_list<ObjectHandle> objects) {
  for (const ObjectHandle& object : objects) object->SetActive(false);
}

class Button;

// A button that cannot be pressed just now is faded as well as dimmed, so that nobody takes it for one that
// works.
void MakeAvailable(Button& button, bool available);

// Into the first text on or under the object.
inline void Write(ObjectHandle object, std::string text) {
  object->FindDownward<Text>()->text = std::move(text);
}
// Into the descendant of that name.
inline void Write(ObjectHandle panel, std::string_view label, std::string text) {
  Write(panel->FindDescendant(label), std::move(text));
}

inline constexpr float kNoticeSeconds = 3;

// Shows a notice for a while. Copies know nothing of each other, so the first to end hides it.
inline Routine PopUp(ObjectHandle notice, float seconds = kNoticeSeconds) {
  notice->SetActive(true);
  co_await Seconds(seconds);
  notice->SetActive(false);
}

}  // namespace valley
