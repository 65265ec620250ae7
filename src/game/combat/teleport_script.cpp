#include "game/combat/teleport_script.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/summoned_ai.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"

namespace valley {
namespace {

// Where a pad leads.
struct Arrival {
  Vec3 player;
  std::optional<float> yaw;
  Vec3 archer, melee;
  std::array<std::string_view, 2> markers;  // by the stage of the librarian's quest
};

constexpr Arrival kInside{{290, 27.5f, -3},
                          std::nullopt,
                          {288, 27.5f, -5},
                          {288, 27.5f, -1},
                          {"UndeadMage (1)", TeleportScript::kWayOut}};
constexpr Arrival kOutside{{-8, 22, 105}, 90, {-8, 22, 102}, {-8, 22, 110}, {"LP", "Librarian"}};

void BringAlong(ObjectHandle summon, Vec3 place) {
  if (summon && summon->Get<SummonedAI>()->currentHP > 0) summon->SetPosition(place);
}

void PointTheWay(Scene& scene, const Arrival& arrival) {
  auto& quests = scene.The<QuestManager>();
  const Handle<QuestSlot> entry = quests.Entry("LibrarianSpecialQuest");
  if (!entry || static_cast<size_t>(entry->questStage) >= arrival.markers.size()) return;
  // MARKER
}

}  // namespace

void TeleportScript::OnContactBegin(const Contact& contact) {
  const auto player = contact.other.FindUpward<PlayerController>();
  if (!player) return;
  const Arrival& arrival = Object().Name() == kWayIn ? kInside : kOutside;
  player->Object().Place(arrival.player, arrival.yaw ? Yaw(*arrival.yaw) : player->Object().Rotation());
  BringAlong(player->currentSummonedArcher, arrival.archer);
  BringAlong(player->currentSummonedMelee, arrival.melee);
  PointTheWay(GetScene(), arrival);
}

}  // namespace valley
