/*
 * Moves the player, and each current summon of his that is alive, to a fixed place on the far side
 * of the door he touches, then tells the quests which way he went.
 */
#include "game/combat/teleport_script.h"

#include "game/combat/summoned_ai.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"

namespace valley {
namespace {

// Where a pad leads.
struct Arrival {
  Vec3 player;
  // Empty keeps his own facing, as on the way in; on the way out he is turned to 90.
  std::optional<float> yaw;
  Vec3 archer, melee;
};

constexpr Arrival kInside{{290, 27.5f, -3}, std::nullopt, {288, 27.5f, -5}, {288, 27.5f, -1}};
constexpr Arrival kOutside{{-8, 22, 105}, 90, {-8, 22, 102}, {-8, 22, 110}};

void BringAlong(ObjectHandle summon, Vec3 place) {
  if (summon && summon->Get<SummonedAI>()->currentHP > 0) summon->SetPosition(place);
}

}  // namespace

void TeleportScript::OnContactBegin(const Contact& contact) {
  const auto player = contact.other.FindUpward<PlayerController>();
  if (!player) return;
  // Any name but kWayIn counts as the way out.
  const bool leadsIn = Object().Name() == kWayIn;
  const Arrival& arrival = leadsIn ? kInside : kOutside;
  player->Object().Place(arrival.player, arrival.yaw ? Yaw(*arrival.yaw) : player->Object().Rotation());
  BringAlong(player->currentSummonedArcher, arrival.archer);
  BringAlong(player->currentSummonedMelee, arrival.melee);
  The<QuestManager>().GuideThroughCrypt(leadsIn);
}

}  // namespace valley
