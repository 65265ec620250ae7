/*
 * Tells where the members of a squad go in a regroup. PostsOf picks a list of names and a list of
 * places, and Assign pairs them by index, so the order of both lists decides who stands where.
 * Each call builds a new vector, which can be changed without touching the tables. March uses the
 * posts in play, and HasComeToBattle compares them with saved positions on a load.
 */
#include "game/quests/squads.h"

#include <span>

#include "names/objects.h"

namespace valley {
namespace {

using namespace object_name;

// March enables a warrior with this mark and calls MarchTo for him, where the others get
// RunToPost.
constexpr bool kLeavesPatrol = true;

// A faction's soldiers, in the order in which they take a regroup's places.
constexpr std::string_view kRepublicans[] = {"Republican3", "Republican4",      "Republican1",
                                             "Republican2", kHeadOfRepublicans, kStrangeRoyalist};
constexpr std::string_view kRoyalists[] = {"Royalist3", "Royalist4", "Royalist1", "Royalist2",
                                           kHeadOfRoyalists};
constexpr std::string_view kGuards[] = {"TwoHand Guard", "ArcherGuard", "Mage",        "Guard",
                                        kPrisonGuard,    kHeadOfGuard,  "ArcherGuard2"};

struct Place {
  Vec3 position;
  // In degrees, and not kept within one turn: 543 faces the same way as 183, and -55.2 the same
  // way as 304.8.
  float yaw;
  bool leavesPatrol = false;
};

// By index the two marked places fall to Republican3 and Republican4.
const Place kRepublicansRally[] = {
    {{158.65f, 22.32f, -9.33f}, 189.58f, kLeavesPatrol},
    {{154.47f, 22.09f, -9.1f}, 543, kLeavesPatrol},
    {{158.3f, 22.25f, -13}, 175},
    {{155.3f, 22.16f, -13}, 174},
    {{156.4f, 22.16f, -15.55f}, 166.6f},
};
// A load takes a saved start position equal to one of these as a sign of the battle. A changed
// number no longer matches existing saves, and a place repeated in another regroup would be
// mistaken for the attack.
const Place kRepublicansAttack[] = {
    {{152.4f, 22.32f, -48.69f}, 358},  {{149, 22.09f, -31}, 363},   {{151.279f, 22.16f, -38.95f}, 124},
    {{153.49f, 22.16f, -40.65f}, 291}, {{150, 21.95f, -43.1f}, 38}, {{155, 21.95f, -38.3f}, 395},
};
const Place kRoyalistsRally[] = {
    {{104.6f, 22.32f, 145.2f}, -55.2f, kLeavesPatrol},
    {{98, 22.09f, 141.6f}, 315, kLeavesPatrol},
    {{97.97f, 22.25f, 145.75f}, -37.8f},
    {{101, 22.16f, 147}, 329},
    {{98.58f, 22.16f, 148.84f}, -53},
};
const Place kRoyalistsAttack[] = {
    {{56.18795f, 22.32f, 160.3629f}, 85.72501f}, {{41.2506f, 22.09f, 160.5618f}, 288.921f},
    {{54.25641f, 22.16f, 153.4668f}, 229.563f},  {{51.44122f, 22.16f, 152.79f}, 97.925f},
    {{51.47403f, 21.95f, 161.92f}, 166.643f},
};
// Seven places for seven guards, so nobody is left out; the marked one falls to "TwoHand Guard".
const Place kGuardsMuster[] = {
    {{28.16f, 21.7f, -64.11f}, 165.746f, kLeavesPatrol},
    {{32.23f, 21.61f, -60.73f}, 165.024f},
    {{29.18f, 21.7f, -61.72f}, 157.977f},
    {{30.82f, 22.16f, -63.29f}, 164.8f},
    {{34.15f, 22.16f, -62.52f}, -191.149f},
    {{32.86f, 22.16f, -67.28f}, -172.514f},
    {{35.37f, 22.16f, -59.98f}, -162.545f},
};
const Place kGuardsAttack[] = {
    {{52.2f, 21.7f, -79.3f}, 165.746f, kLeavesPatrol},
    {{50, 21.61f, -87.82f}, 359.386f},
    {{57.9f, 21.7f, -82.3f}, 177.865f},
    {{73.98f, 22.16f, -83.61f}, 164.8f},
    {{71.39f, 22.16f, -84}, -191.149f},
    {{79.52f, 22.16f, -84.04f}, -225.197f},
    {{76.04f, 22.16f, -95.71f}, -347.159f},
};
// Only one faction ever comes to the village's aid, so the two share these.
const Place kAlliesMuster[] = {
    {{29.54f, 21.50507f, -58.65f}, 159.976f}, {{24.36f, 21.42112f, -57.78f}, 159.049f},
    {{28.96f, 22.16f, -66.07f}, 169.945f},    {{36.69f, 22.16f, -64.79f}, 161.904f},
    {{32.95f, 21.95f, -65.4f}, 169.658f},     {{37.94f, 22.16f, -61.46f}, 147.943f},
};
const Place kAlliesAttack[] = {
    {{71.35f, 22.32f, -81.22f}, 159.976f}, {{68.01f, 22.32f, -80.53f}, 159.049f},
    {{74.77f, 22.16f, -90.67f}, 353.677f}, {{77.35f, 22.16f, -89.96f}, 346.23f},
    {{79.06f, 21.95f, -85.89f}, 236.206f}, {{77.99f, 22.16f, -96.76f}, 147.943f},
};
constexpr float kSecondRoyalistAttackHeight = 22.09f;

// Members without a place stay where they are.
std::vector<SquadPost> Assign(std::span<const std::string_view> members, std::span<const Place> places) {
  std::vector<SquadPost> posts;
  // The shorter list sets the count. Six republicans meet five rally places, so kStrangeRoyalist
  // gets no post; five royalists meet six allied places, so the sixth goes unused.
  for (size_t i = 0; i < std::min(members.size(), places.size()); ++i) {
    posts.push_back({members[i], places[i].position, places[i].yaw, places[i].leavesPatrol});
  }
  return posts;
}

}  // namespace

std::vector<SquadPost> PostsOf(Regroup regroup) {
  switch (regroup) {
    case Regroup::RepublicansRally: return Assign(kRepublicans, kRepublicansRally);
    case Regroup::RepublicansAttack: return Assign(kRepublicans, kRepublicansAttack);
    case Regroup::RoyalistsRally: return Assign(kRoyalists, kRoyalistsRally);
    case Regroup::RoyalistsAttack: return Assign(kRoyalists, kRoyalistsAttack);
    case Regroup::GuardsMuster: return Assign(kGuards, kGuardsMuster);
    case Regroup::GuardsAttack: return Assign(kGuards, kGuardsAttack);
    case Regroup::RepublicansMuster: return Assign(kRepublicans, kAlliesMuster);
    case Regroup::RepublicansJoinAttack: return Assign(kRepublicans, kAlliesAttack);
    case Regroup::RoyalistsMuster: return Assign(kRoyalists, kAlliesMuster);
    case Regroup::RoyalistsJoinAttack: {
      std::vector<SquadPost> posts = Assign(kRoyalists, kAlliesAttack);
      // Index 1 is Royalist4, whose height drops from 22.32 to 22.09. Only this call's copy
      // changes, so the republicans still get 22.32 from kAlliesAttack.
      posts[1].position.y = kSecondRoyalistAttackHeight;
      return posts;
    }
    // Leads to the empty list, for which March moves nobody.
    case Regroup::Count: break;
  }
  return {};
}

}  // namespace valley
