#include "game/quests/quest_manager.h"

#include "engine/ui/text.h"

namespace valley {

Handle<QuestSlot> QuestManager::Entry(std::string_view questKey) const {
  const ObjectHandle entry = containerForList->FindChild(questKey);
  return entry ? entry->Get<QuestSlot>() : nullptr;
}

void QuestManager::ClearQuestInfo() {
  questInfo->VisitTree([](const SceneObject& part) {
    if (const auto label = part.Get<Text>()) label->text.clear();
  });
}

}  // namespace valley
