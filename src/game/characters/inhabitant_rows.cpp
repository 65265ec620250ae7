/*
 * Turns a character into the text by which a save refers to it, and that text back into a
 * character. The player goes by object name and the rest by the ID of their brain, so the two
 * functions must keep to the same names.
 */
#include "game/characters/inhabitant_rows.h"

#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/combat/summoned_ai.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {

NullableText SavedReference(ObjectHandle character) {
  if (!character) return std::nullopt;
  if (character->HasTag(tag::kPlayer)) return std::string(object_name::kPlayer);
  if (const auto inhabitant = character->Get<Inhabitant>()) return inhabitant->ID;
  // A servant that the save does not keep cannot be found after a load.
  if (const auto summon = character->Get<SummonedAI>())
    return summon->IsSaved() ? NullableText(summon->ID) : std::nullopt;
  return std::nullopt;
}

// The search does not stop at a match, so of several equal IDs the last one visited wins.
ObjectHandle FindSaved(const Scene& scene, const NullableText& reference) {
  if (reference == object_name::kPlayer) return scene.Find(object_name::kPlayer);
  ObjectHandle found;
  const auto match = [&](const auto& brain) {
    if (reference == brain.ID) found = brain.Object();
  };
  scene.ForEach<CivilianAI>(match);
  scene.ForEach<GuardAI>(match);
  scene.ForEach<SummonedAI>(match);
  return found;
}

}  // namespace valley
