/*
 * Keeps the arms, sleeves, grip and shield in view in step with the player's class and gear, until
 * death swaps the arms for the body. Dress and Wear record the class and the armor and both redraw
 * through ShowArms, while Wield chooses the rig. The frame step waits for the animator's dead
 * flag.
 */
#include "game/player/hands.h"

#include "engine/base/error.h"
#include "engine/render/mesh_renderer.h"
#include "names/clips.h"

namespace valley {

void Hands::Dress(PlayerClass hero) {
  hero_ = hero;
  ShowArms();
}

void Hands::Wear(std::string_view armorKey) {
  // Checked before armor_ changes, so a refused key leaves the arms as they were.
  if (!outfits.at(hero_).sleeves.contains(armorKey)) throw Error("the arms cannot wear \"{}\"", armorKey);
  armor_ = armorKey;
  ShowArms();
}

void Hands::ShowArms() {
  for (const auto& [wearer, outfit] : outfits) outfit.arms->SetActive(wearer == hero_);
  const Outfit& outfit = outfits.at(hero_);
  outfit.arms->Get<FigureRenderer>()->model = outfit.sleeves.find(armor_)->second;
}

void Hands::Wield(std::string_view itemKey, bool shield) {
  const auto found = holds.find(itemKey);
  if (found == holds.end()) throw Error("the hands cannot hold \"{}\"", itemKey);
  // Goes through all holds, so that the previous item's glow or bow goes out.
  for (const auto& [key, hold] : holds) {
    if (hold.extra) hold.extra->SetActive(key == itemKey);
  }
  const Hold& hold = found->second;
  const bool shieldShown = shield && hold.withShield;
  leftHand->Get<MeshRenderer>()->SetEnabled(shieldShown);
  FindUpward<Animator>()->SetRig(shieldShown ? hold.withShield : hold.alone);
}

// At death the camera leaves the body and looks down on it. The hand objects stay active, for the rules go on
// finding them by name.
void Hands::OnFrame() {
  if (!FindUpward<Animator>()->GetBool(clip::kIsDead)) return;
  Object().VisitTree([](SceneObject& part) {
    if (const auto held = part.Get<MeshRenderer>()) held->SetEnabled(false);
  });
  for (const auto& [key, hold] : holds) {
    if (hold.extra) hold.extra->SetActive(false);
  }
  const Outfit& outfit = outfits.at(hero_);
  outfit.arms->SetActive(false);
  outfit.body->SetActive(true);
  outfit.body->Get<Animator>()->Play(clip::kDeath);
  // Without this the death clip would be started again every frame.
  SetEnabled(false);
}

}  // namespace valley
