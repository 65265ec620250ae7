/*
 * Builds people and a rabbit with FigureMaker, steps the engine by frames or seconds and checks
 * the clip events, the animator's state and the posed body. The tests of people call Make first,
 * which puts a fresh figure, its animator and an empty Listener into the fixture, and then set
 * bools and play states on it. A state may be played by itself, or through Start together with the
 * bool that belongs to it. The difference matters, since several tests turn on which of the bools
 * is still set.
 */
#include "scenes/valley/figures.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "names/clips.h"
#include "support/engine_test.h"

namespace valley {
namespace {

using namespace clip;
using art::Fighting;
using art::Look;
using art::Role;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The last two name only a role and leave the other fields of Look at their defaults.
constexpr Look kSwordsman{Role::Guard, Fighting::OneHanded}, kShieldBearer{Role::Royalist, Fighting::Shield},
    kTwoHander{Role::Bandit, Fighting::TwoHanded}, kArcher{Role::Undead, Fighting::Archer},
    kMage{Role::Republican, Fighting::Mage}, kSummonedArcher{Role::Spirit, Fighting::Archer},
    kVillager{Role::VillageWoman}, kPrisoner{Role::Solovey};

// Notes clip events, and ends a stun as the rules do.
struct Listener final : Script {
  // The event is noted before the bool is cleared, so a stun's end is on record whatever clearing
  // it sets off. No other bool is touched here: an attack bool that a test sets stays set.
  void OnClipEvent(ClipEvent event) override {
    heard.push_back(event);
    if (event == kDeclineStunAfterAnimationEnd) Object().Get<Animator>()->SetBool(kIsStunned, false);
  }

  std::vector<ClipEvent> heard;
};

class Figures : public EngineTest {
 protected:
  // Replaces the figure of the previous case. The new Listener starts with nothing heard, and one
  // frame passes before the test plays anything.
  void Make(const Look& look) {
    if (root) root->Destroy();
    root = &GetScene().Create("Figure");
    maker.AddPerson(*root, look);
    animator = root->Get<Animator>();
    listener = &root->Add<Listener>();
    RunFrames(1);
  }
  // The bool goes first, so the state already finds it set when it begins.
  void Start(ClipState state, ClipBool flag) {
    animator->SetBool(flag, true);
    animator->Play(state);
  }
  // Poses the finest model on the CPU. A vertex follows exactly one joint, so a single matrix
  // places it, with no blending of weights.
  std::vector<Vec3> PosedCorners() const {
    std::vector<Vec3> corners;
    for (const Vertex& vertex : root->Get<FigureRenderer>()->model.Finest()->vertices) {
      corners.emplace_back(animator->SkinMatrices()[vertex.joint] * Vec4(vertex.position, 1));
    }
    return corners;
  }

  FigureMaker maker;
  ObjectHandle root;
  Handle<Animator> animator;
  Handle<Listener> listener;
};

TEST_F(Figures, MovesFireTheirEventsInOrderAndEndAtRest) {
  // The moves are played without setting their bool, and the list of events must match exactly. A
  // swordsman's kAttack has to give kDamage and kSetIsAttacking once in the four seconds; a second
  // blow would add another kDamage and fail.
  const struct {
    std::vector<Look> looks;
    ClipState state;
    std::vector<ClipEvent> events;
  } cases[] = {
      {{kSwordsman, kShieldBearer, kTwoHander, kPrisoner}, kAttack, {kDamage, kSetIsAttacking}},
      {{kSwordsman, kShieldBearer, kTwoHander, kPrisoner}, kHugeAttack, {kHugeDamage, kSetIsAttacking}},
      {{kArcher, kSummonedArcher}, kAttack, {kBowSimpleDamage, kSetIsAttacking}},
      {{kMage}, kAttack, {kSpawnSpell, kSetIsAttacking}},
      {{kSwordsman, kArcher, kMage}, kStun, {kDeclineStunAfterAnimationEnd}},
  };
  for (const auto& [looks, state, events] : cases) {
    for (const Look& look : looks) {
      SCOPED_TRACE(testing::Message() << state.Text() << " of role " << static_cast<int>(look.role));
      Make(look);
      animator->Play(state);
      RunSeconds(4);
      EXPECT_THAT(listener->heard, ElementsAreArray(events));
      EXPECT_EQ(animator->State(), kIdle);
    }
  }
}

TEST_F(Figures, HeldStatesLastUntilTheirBoolIsCleared) {
  const std::tuple<Look, ClipState, ClipBool> cases[] = {{kVillager, kWalk, kIsWalking},
                                                         {kVillager, kRun, kIsRunning},
                                                         {kMage, kRun, kIsRunning},
                                                         {{Role::Miner}, kPickaxe, kIsPickaxing},
                                                         {{Role::Smith}, kHammer, kIsHammering},
                                                         {kPrisoner, kSummonedBlock, kIsBlocking}};
  for (const auto& [look, state, flag] : cases) {
    SCOPED_TRACE(state.Text());
    Make(look);
    Start(state, flag);
    // Five seconds show that the state doesn't run out by itself; after the bool is cleared it has
    // two and a half to get back to idle.
    RunSeconds(5);
    EXPECT_EQ(animator->State(), state);
    animator->SetBool(flag, false);
    RunSeconds(2.5f);
    EXPECT_EQ(animator->State(), kIdle);
  }
}

TEST_F(Figures, ABlockPausesWithTheShieldUpAndThenCancelsItself) {
  Make(kShieldBearer);
  // The ray starts three units in front of the figure and runs back towards it. It must meet
  // nothing before the block, so a later hit can be put down to the raised shield.
  const auto shielded = [&] {
    return GetScene().GetPhysics().Raycast({{0.15f, 1.2f, 3}, -kForward}).has_value();
  };
  EXPECT_FALSE(shielded());
  Start(kBlock, kIsBlocking);
  // Stops at the first event, so that the shield is tested at the moment of the pause. The limit
  // of one second turns a missing event into a failure instead of an endless loop.
  for (int frame = 0; frame < kFramesPerSecond && listener->heard.empty(); ++frame) RunFrames(1);
  EXPECT_TRUE(shielded());
  RunSeconds(1);
  // The test never clears kIsBlocking, so the figure has to leave the block while the bool it was
  // started with was left set.
  EXPECT_THAT(listener->heard, ElementsAre(kPauseBlock, kCancelBlock));
  EXPECT_NE(animator->State(), kBlock);
}

TEST_F(Figures, TheAttackBoolAloneBringsBlowsButOnlyOnceTheRunIsOver) {
  Make(kSwordsman);
  Start(kRun, kIsRunning);
  // No attack state is played here: the bool has to wait while kIsRunning holds the run, and takes
  // effect once that is cleared.
  animator->SetBool(kIsAttacking, true);
  RunSeconds(2);
  EXPECT_EQ(animator->State(), kRun);
  animator->SetBool(kIsRunning, false);
  RunSeconds(2);
  // Nothing clears kIsAttacking, so a second blow follows the first. Two seconds are enough for
  // one whole blow and the kDamage of the next, but not for its end.
  EXPECT_THAT(listener->heard, ElementsAre(kDamage, kSetIsAttacking, kDamage));
}

TEST_F(Figures, AStunEndsEvenIfARoutinePlaysSomethingElseMeanwhile) {
  Make(kVillager);
  Start(kStun, kIsStunned);
  RunSeconds(0.5f);
  // The walk begins while kIsStunned is still set. The end of the stun must be reported all the
  // same, exactly once, because that event is what makes the Listener clear the bool.
  Start(kWalk, kIsWalking);
  RunSeconds(2);
  EXPECT_THAT(listener->heard, ElementsAre(kDeclineStunAfterAnimationEnd));
  EXPECT_NE(animator->State(), kStun);
}

TEST_F(Figures, TheDeadLieOnTheGroundWithinTheirColliderAndStayThere) {
  constexpr float kLeeway = 0.15f;  // for a hat or a fingertip
  // Centres and sizes are given in x and z. With the leeway, the melee rectangle runs from -0.22 -
  // 0.94 - 0.15 = -1.31 to 0.87 in x, and from -2.535 to -0.125 in z, so those bodies must lie
  // wholly behind the origin.
  const Vec2 meleeCenter{-0.22f, -1.33f}, meleeSize{1.88f, 2.11f}, rangedCenter{-0.68f, -0.2f},
      rangedSize{2.15f, 1.54f};
  const std::tuple<Look, Vec2, Vec2> cases[] = {
      {kSwordsman, meleeCenter, meleeSize},      {kTwoHander, meleeCenter, meleeSize},
      {kSummonedArcher, meleeCenter, meleeSize}, {kArcher, rangedCenter, rangedSize},
      {kMage, rangedCenter, rangedSize},         {kVillager, Vec2(0), Vec2(2)}};
  for (const auto& [look, center, size] : cases) {
    SCOPED_TRACE(static_cast<int>(look.role));
    Make(look);
    animator->SetBool(kIsDead, true);
    animator->PlayFrom(kDeath, 1);
    // Walking is asked for on top of death; the height limits below fail if it gets the body up
    // again.
    Start(kWalk, kIsWalking);
    RunSeconds(0.1f);
    Bounds body;
    for (const Vec3 corner : PosedCorners()) body.Add(corner);
    // The rectangle is aligned with the axes, so testing the two extreme corners of the body's
    // bounds covers all its vertices.
    const Rect collider{center - size / 2.f - kLeeway, center + size / 2.f + kLeeway};
    EXPECT_TRUE(collider.Contains(Flat(body.min))) << body.min.x << ", " << body.min.z;
    EXPECT_TRUE(collider.Contains(Flat(body.max))) << body.max.x << ", " << body.max.z;
    EXPECT_LT(body.max.y, 0.55f);
    EXPECT_NEAR(animator->RootPosition().y, 0.13f, 0.05f);
  }
}

TEST_F(Figures, APlantedFootKeepsPaceWithTheGround) {
  const std::tuple<ClipState, float> cases[] = {{kWalk, 1.5f}, {kRun, 2.f}, {kRun, 4.f}};
  for (const auto& [state, pace] : cases) {
    SCOPED_TRACE(pace);
    Make({.pace = pace});
    SceneObject& foot = root->CreateChild("Foot");
    foot.Add<JointSocket>("LeftFoot");
    Start(state, state == kWalk ? kIsWalking : kIsRunning);
    // The window that is measured starts at this point of the clip, so the foot has to stay
    // planted for the tenth of a second after the next frame.
    animator->PlayFrom(state, 0.02f);
    RunFrames(1);
    const float before = foot.Position().z;
    RunSeconds(0.1f);
    // The figure itself stays where it is, so a planted foot must slide back as fast as the ground
    // would pass. At pace 1.5 that is 0.15 in a tenth of a second, give or take 0.015.
    EXPECT_NEAR((before - foot.Position().z) / 0.1f, pace, 0.1f * pace);
  }
}

TEST_F(Figures, FightersHaveTheChildrenThatTheRulesLookFor) {
  // The summoned fighter has to stay last: the check after the loop looks at the figure that root
  // still holds. The names are the children required, and others may exist.
  const std::pair<Look, std::vector<std::string>> cases[] = {
      {kShieldBearer, {"Weapon", "Shield"}},
      {kArcher, {"Weapon", "Arrow", "RayStart"}},
      {kMage, {"RayStart", "SpawnFinger", "ExtraSoundsMage"}},
      {{Role::Spirit, Fighting::OneHanded}, {"RayStart"}}};
  for (const auto& [look, names] : cases) {
    Make(look);
    for (const std::string& name : names) EXPECT_TRUE(root->FindChild(name)) << name;
  }
  // No rule ever draws the weapon of the summoned.
  EXPECT_TRUE(root->FindChild("Weapon")->Get<MeshRenderer>()->IsEnabled());
}

TEST_F(Figures, ARabbitRunsUnaskedUntilItDies) {
  SceneObject& rabbit = GetScene().Create("Rabbit");
  maker.AddRabbit(rabbit);
  // The rabbit isn't made by Make, so root and listener stay empty here; only the animator is set,
  // which is all that Start needs.
  animator = rabbit.Get<Animator>();
  RunSeconds(1);
  EXPECT_EQ(animator->State(), kRun);
  Start(kDead, kIsDead);
  RunSeconds(1);
  const Vec3 lying = animator->RootPosition();
  // Jumping into the death clip must leave the root where the dead rabbit already lay, so the two
  // states have to agree on the resting place.
  animator->PlayFrom(kDeath, 1);
  EXPECT_THAT(animator->RootPosition(), IsNear(lying, 0.001f));
}

}  // namespace
}  // namespace valley
