/*
 * Keeps whether a quest is tracked in the colour of its entry's image, with no separate flag.
 */
#include "game/quests/quest_slot.h"

#include "engine/ui/image.h"

namespace valley {
namespace {

constexpr Color kTrackedTint{1, 0, 0, 1};

}  // namespace

bool QuestSlot::IsTracked() const { return Get<Image>()->color == kTrackedTint; }

void QuestSlot::ShowTracked(bool tracked) { Get<Image>()->color = tracked ? kTrackedTint : kWhite; }

}  // namespace valley
