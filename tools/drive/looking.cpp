/*
 * Reports what the game shows and holds, as JSON or plain values. Widgets come from the same touch
 * survey that Click searches, so the names, texts and items listed are ones it can match. Health
 * is the common source for LiesDead and for the hp of DescribeObject.
 */
#include "drive/driver.h"
#include "drive/record_json.h"
#include "engine/animation/animator.h"
#include "engine/ui/survey.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/combat/summoned_ai.h"
#include "game/core/all_datas_type.h"
#include "game/items/slot_info.h"
#include "game/player/player_controller.h"
#include "game/wildlife/animal_ai.h"
#include "names/scenes.h"

namespace valley {

Json Driver::DescribeWidgets() const {
  Json widgets = Json::array();
  for (const ShownWidget& widget : ListShownWidgets(GetScene(), InputMode::Touch)) {
    const auto [r, g, b, a] = widget.color;
    // The rect is a corner and a size: from (10, 20) to (110, 60) gives [10, 20, 100, 40].
    widgets.push_back(
        {{"name", widget.object->Name()},
         {"text", widget.caption},
         {"rect", {widget.rect.min.x, widget.rect.min.y, widget.rect.Size().x, widget.rect.Size().y}},
         {"color", {r, g, b, a}},
         {"clickable", widget.clickable}});
    // An empty slot has a null item; a widget that is no slot lacks the key.
    if (const auto slot = widget.object->Get<SlotInfo>())
      widgets.back()["item"] = slot->item ? Json(slot->item->itemName) : Json();
  }
  return {{"widgets", widgets}};
}

std::optional<int> Driver::Health(std::string_view name) const {
  const SceneObject& object = FindObject(name);
  std::optional<int> hp;
  // An object may carry several brains. An enabled one overrides those before it, a disabled one
  // counts only if none came before: disabled with 0, then enabled with 80, gives 80.
  const auto health = [&](const auto& brain) {
    if (brain && (brain->IsEnabled() || !hp)) hp = brain->currentHP;
  };
  health(object.Get<CivilianAI>());
  health(object.Get<GuardAI>());
  health(object.Get<SummonedAI>());
  health(object.Get<AnimalAI>());
  // Last, so that the player's own health wins over any brain's.
  if (const auto player = object.Get<PlayerController>()) hp = player->currentHealth;
  return hp;
}

bool Driver::LiesDead(std::string_view name) const {
  const std::optional<int> hp = Health(name);
  // Having no health is an error here, not the same as being alive.
  if (!hp) throw Error("\"{}\" is no one who can die", name);
  return *hp <= 0;
}

Json Driver::DescribeObject(std::string_view name) const {
  const SceneObject& object = FindObject(name);
  Json description = {{"active", object.IsActive()},
                      {"tag", object.GetTag().Text()},
                      {"position", RecordJson(object.Position())},
                      {"yaw", object.Euler().y}};
  if (const auto animator = object.Get<Animator>()) description["animation"] = animator->State().Text();
  if (const std::optional<int> hp = Health(name)) description["hp"] = *hp;
  return description;
}

Json Driver::DescribeState() const {
  Json state = {{"scene", GetScene().Name()}, {"timeScale", GetScene().GetEngine().GetTime().scale}};
  // Outside the main scene the key is left out.
  if (GetScene().Name() == scene_name::kMain)
    state["records"] = RecordJson(AllDatasType::Capture(GetScene()));
  return state;
}

}  // namespace valley
