/*
 * Plays the states of the player's hands and checks which clip events they fire, in what order,
 * and what state the animator ends in. Begin sets a bool and plays a state, the Listener gathers
 * events as frames run, and TakeEvents hands them over. One player and one animator serve a whole
 * test, so events and bools left by one step carry over into the next unless they are taken or
 * cleared.
 */
#include "scenes/valley/hands.h"

#include "engine/render/mesh_renderer.h"
#include "names/clips.h"
#include "support/engine_test.h"

namespace valley {
namespace {

using namespace clip;

struct Listener final : Script {
  std::vector<ClipEvent> heard;

  void OnClipEvent(ClipEvent event) override {
    heard.push_back(event);
    if (event == kDeclineStunAfterAnimationEnd) Get<Animator>()->SetBool(kIsStunned, false);
  }
};

class HandsTest : public EngineTest {
 protected:
  void Begin(ClipState state, ClipBool flag) {
    animator.SetBool(flag, true);
    animator.Play(state);
  }
  // Leaves the list empty, so the next case starts from nothing.
  std::vector<ClipEvent> TakeEvents() { return std::exchange(listener.heard, {}); }

  // These are initialised in the order they stand in: the player comes first, and the animator is
  // looked up only after AddHands has run.
  SceneObject& player = GetScene().Create("Player");
  Listener& listener = player.Add<Listener>();
  Hands& hands = AddHands(player, player.CreateChild("Main Camera"));
  Animator& animator = *player.Get<Animator>();
};

TEST_F(HandsTest, EveryStateFiresItsEventsOnceAndIsLeft) {
  const struct {
    ClipState state;
    ClipBool flag;
    std::vector<ClipEvent> events;
  } cases[] = {{kAttack, kIsAttacking, {kDamage, kSpawnSpell, kSetIsAttacking}},
               {kTwoHandAttack, kIsAttacking, {kDamage, kSpawnSpell, kSetIsAttacking}},
               {kHugeAttack, kIsHugeAttacking, {kHugeDamage, kSetIsAttacking}},
               {kTwoHandHugeAttack, kIsHugeAttacking, {kHugeDamage, kSetIsAttacking}},
               {kBowAttack, kIsDrawingArrow, {kBowSimpleDamage}},
               {kStun, kIsStunned, {kDeclineStunAfterAnimationEnd, kSetIsAttacking}},
               {kBlock, kIsBlocking},
               {kRun, kIsRunning},
               {kTwoHandRun, kIsRunning},
               {kCrouchingIdle, kIsCrouching},
               {kCrouchingRun, kIsCrouchRunning}};
  for (const char* key : {"", "Dagger", "Waraxe", "Big waraxe", "Bow", "Fireball"}) {
    hands.Wield(key, true);
    for (const auto& [state, flag, events] : cases) {
      SCOPED_TRACE(std::string(key) + ": " + std::string(state.Text()));
      Begin(state, flag);
      RunSeconds(3);
      // The attack flags stay set for the three seconds, so a move that repeated itself would show
      // its events twice.
      EXPECT_EQ(TakeEvents(), events);
      animator.SetBool(flag, false);
      RunFrames(1);
      EXPECT_EQ(animator.State(), kIdle);
    }
  }
}

TEST_F(HandsTest, ASwingLandsOnceThoughTheWeaponChangesUnderIt) {
  // Moves the change of weapon through the swing a frame at a time, from 1 to 35 frames after its
  // start. An event lost or doubled by the change breaks the exact list.
  for (int frames = 1; frames < 36; ++frames) {
    SCOPED_TRACE(frames);
    hands.Wield("Dagger", false);
    Begin(kAttack, kIsAttacking);
    RunFrames(frames);
    hands.Wield("Big waraxe", false);
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre(kDamage, kSpawnSpell, kSetIsAttacking));
  }
}

TEST_F(HandsTest, StunAndDeathOutlastWhatIsPlayedOverThem) {
  Begin(kStun, kIsStunned);
  RunFrames(10);
  Begin(kAttack, kIsAttacking);
  RunSeconds(2);
  // The attack was played over the stun, yet none of its kDamage or kSpawnSpell may be heard.
  EXPECT_THAT(TakeEvents(), testing::ElementsAre(kDeclineStunAfterAnimationEnd, kSetIsAttacking));

  hands.Dress(PlayerClass::Mage);
  Begin(kDeath, kIsDead);
  Begin(kRun, kIsRunning);
  RunSeconds(1);
  EXPECT_EQ(animator.State(), kDeath);
  EXPECT_TRUE(hands.outfits[PlayerClass::Mage].body->IsActive());
  EXPECT_FALSE(GetScene().Find<MeshRenderer>("PlayerWeapon")->IsEnabled());
}

}  // namespace
}  // namespace valley
