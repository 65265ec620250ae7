#include "drive/driver.h"
#include "drive/record_json.h"
#include "engine/animation/animator.h"
#include "engine/ui/survey.h"

namespace valley {

Json Driver::DescribeWidgets() const {
  Json widgets = Json::array();
  for (const ShownWidget& widget : ListShownWidgets(GetScene(), InputMode::Touch)) {
    const auto [r, g, b, a] = widget.color;
    widgets.push_back(
        {{"name", widget.object->Name()},
         {"text", widget.caption},
         {"rect", {widget.rect.min.x, widget.rect.min.y, widget.rect.Size().x, widget.rect.Size().y}},
         {"color", {r, g, b, a}},
         {"clickable", widget.clickable}});
  }
  return {{"widgets", widgets}};
}

Json Driver::DescribeObject(std::string_view name) const {
  const SceneObject& object = FindObject(name);
  Json description = {{"active", object.IsActive()},
                      {"tag", object.GetTag().Text()},
                      {"position", RecordJson(object.Position())},
                      {"yaw", object.Euler().y}};
  if (const auto animator = object.Get<Animator>()) description["animation"] = animator->State().Text();
  return description;
}

Json Driver::DescribeState() const {
  return {{"scene", GetScene().Name()}, {"timeScale", GetScene().GetEngine().GetTime().scale}};
}

}  // namespace valley
