/*
 * Makes a button usable or not, and fades the images and texts in its whole tree to match.
 */
#include "game/core/labels.h"

#include "engine/ui/widgets.h"

namespace valley {
namespace {

constexpr float kUnavailableAlpha = 0.4f;

}  // namespace

void MakeAvailable(Button& button, bool available) {
  button.interactable = available;
  // Set and not multiplied, so repeated calls do not fade further; an image's own alpha is
  // replaced.
  const float alpha = available ? 1 : kUnavailableAlpha;
  button.Object().VisitTree([&](SceneObject& object) {
    for (const Handle<Image>& image : object.GetAll<Image>()) image->color = image->color.WithAlpha(alpha);
    for (const Handle<Text>& text : object.GetAll<Text>())
      text->style.color = text->style.color.WithAlpha(alpha);
  });
}

}  // namespace valley
