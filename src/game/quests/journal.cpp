/*
 * Builds the journal's entries, shows the terms of the one clicked and steers the compass to the
 * tracked quest. The quests themselves are members of the manager, reached through the rows of the
 * quest table, and each keeps a handle to its entry, null while it has none. CreateEntry has to
 * run before Track, which uses the entry unchecked.
 */
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/items/item.h"
#include "game/quests/compass.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_table.h"
#include "names/widgets.h"

namespace valley {

using namespace widget_name;

// Null means either an unknown key or a quest without an entry in the journal.
Handle<QuestSlot> QuestManager::Entry(std::string_view questKey) const {
  const auto row = std::ranges::find(QuestTable(), questKey, &QuestRow::key);
  return row == QuestTable().end() ? nullptr : (this->*row->quest).entry;
}

QuestSlot& QuestManager::CreateEntry(Quest& quest) {
  SceneObject& button = GetScene().Instantiate(*sideQuestPrefab, containerForList);
  button.SetName(std::string(quest.key));
  Write(button, quest.questName);
  quest.entry = button.Get<QuestSlot>();
  // What a quest teaches is written in only for one who asked to learn (see AddQuestToJournal).
  const int skillPoints = quest.entry->skillPoints;
  // The cast copies only the part that quest and entry share. It would overwrite the entry's skill
  // points, so they were put aside above.
  static_cast<QuestTerms&>(*quest.entry) = quest;
  quest.entry->skillPoints = skillPoints;
  return *quest.entry;
}

// Does no harm to a quest without an entry, which is simply marked inactive.
void QuestManager::RemoveEntry(Quest& quest) {
  if (quest.entry) quest.entry->Object().Destroy();
  quest.entry = nullptr;
  quest.isActive = false;
}

void QuestManager::SetQuestInfo() {
  const Handle<QuestSlot> clicked = GetEngine().GetUi().Selected()->Get<QuestSlot>();
  ShowTerms(*clicked);
  if (!The<GameManager>().withQuestMarkers) return;
  // Read before the loop clears every mark. Clicking the tracked quest therefore ends its
  // tracking, and clicking another moves the tracking there.
  const bool wasTracked = clicked->IsTracked();
  for (const ObjectHandle& entry : containerForList->Children()) entry->Get<QuestSlot>()->ShowTracked(false);
  hasActivaQuest = false;
  Hide({compass->icon});
  // An entry does not know its quest, so the table is searched for the one that holds it.
  for (const QuestRow& row : QuestTable()) {
    if (!wasTracked && (this->*row.quest).entry == clicked) Track(this->*row.quest);
  }
}

void QuestManager::ShowTerms(const QuestSlot& entry) {
  Show({questInfo});
  Write(questInfo, kQuestName, entry.questName);
  Write(questInfo, kDescription, entry.description);
  Write(questInfo, kCurrentGoal, entry.CurrentGoal());
  Write(questInfo, kGoldReward, fmt::format("Gold:{}", entry.goldReward));
  Write(questInfo, kExperienceReward, fmt::format("Experience:{}", entry.experienceReward));
  Write(questInfo, kPrestigeReward, fmt::format("Prestige:{}", entry.prestigeReward));
  Write(questInfo, kSkillPoints, fmt::format("Skill points:{}", entry.skillPoints));

  const Handle<Item> reward = entry.objectReward;
  Write(questInfo, kObjectRewardText, reward ? reward->itemName : "");
  Image& picture = *questInfo->FindDescendant(kObjectRewardImage)->Get<Image>();
  // Without a reward the sprite is cleared and made transparent, or the picture of the quest shown
  // before would remain.
  picture.sprite = reward ? reward->icon : nullptr;
  picture.color = kWhite.WithAlpha(reward ? 1 : 0);
}

void QuestManager::ClearQuestInfo() { Hide({questInfo}); }

void QuestManager::Track(Quest& quest) {
  quest.entry->ShowTracked(true);
  hasActivaQuest = true;
  // Without markers a quest is tracked in the journal only.
  const bool shown = quest.currentQuestMarker && The<GameManager>().withQuestMarkers;
  // The compass keeps its former marker when there is none to show, but its icon is hidden.
  if (shown) compass->questMarker = quest.currentQuestMarker;
  compass->icon->SetActive(shown);
}

void QuestManager::PointAt(Quest& quest, Handle<QuestMarker> target) {
  // An empty target leaves the previous marker in force.
  if (target) compass->questMarker = quest.currentQuestMarker = target;
}

}  // namespace valley
