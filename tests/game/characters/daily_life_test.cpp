/*
 * Runs the village for seconds or minutes of game time and checks what its people do unprompted,
 * when bumped into, and when frightened. The tests place a few of them on the stage, let the
 * driver run frames, then read positions, destinations, animations and alarm flags. A fright goes
 * through two phases: the villager first runs to a guard and tells him, and only then looks for a
 * point to flee to. Several tests depend on the distances at which people are placed, since these
 * decide how long each phase lasts.
 */
#include "cast_test.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/flight_areas.h"
#include "game/characters/trades.h"
#include "game/dialogue/dialogue_manager.h"

namespace valley {
namespace {

class DailyLife : public CastTest {
 protected:
  // The player frightens a villager who has a guard some way off.
  CivilianAI& FrightenAwayFromTheGuard() {
    // The guard ends up 14 east and 4 north of the villager, and the player 1.5 to its west, on
    // the side away from the guard. The run is therefore long enough to be watched before the
    // guard is told.
    Begin("paladin");
    MakePlayerTough();
    Put("Villager1", Stage(-6, 0));
    Put("Guard", Stage(8, 4));
    PutPlayer(Stage(-7.5f, 0));
    Villager("Villager1").Frighten(Player().Object());
    return Villager("Villager1");
  }
};

TEST_F(DailyLife, PatrolsTurnAtTheirEndsAndWorkersGoRoundWhileNobodyIsAlarmed) {
  Begin("paladin");
  const auto patrols = GetScene().FindAll<CitizenAIPatrol>();
  std::map<std::string, std::vector<int>> visits;
  const auto note = [&](const std::string& name, int point) {
    // A walker is seen at the same point for several seconds, so only a change of point is kept:
    // sightings 0, 0, 1, 1, 0 become 0, 1, 0.
    if (visits[name].empty() || visits[name].back() != point) visits[name].push_back(point);
  };
  for (int second = 0; second < 130; ++second) {
    driver.Wait(1);
    for (const auto& patrol : patrols) {
      for (size_t i = 0; i < patrol->walkingPoints.size(); ++i) {
        if (Distance(patrol->Position(), patrol->walkingPoints[i]->Position()) < 0.3f &&
            !patrol->cameDestination)
          note(patrol->Object().Name(), i);
      }
    }
    for (const std::string name : {"VillageWorker1", "VillageWorker2"}) {
      const Trade& trade = *TradeOf(name);
      const size_t spot = trade.SpotNearest(Object(name).Position());
      // Nearness alone would count a worker who is still walking up. He is noted only once he
      // plays what belongs to the spot: idling where he rests, his trade's clip elsewhere.
      if (Animation(name) == (spot == Trade::kRestingSpot ? "Idle" : trade.work.Text())) note(name, spot);
    }
  }
  for (const auto& patrol : patrols)
    EXPECT_GE(visits[patrol->Object().Name()].size(), 3u) << patrol->Object().Name();
  // Only the first six visits are compared. Going 2, 1, 0 shows that he turns at the end; a list
  // that was too short would be filled up with zeros and would not match.
  visits["Bandit8"].resize(6);
  EXPECT_EQ(visits["Bandit8"], (std::vector{0, 1, 2, 1, 0, 1}));
  EXPECT_LE(visits["Hunter"].size(), 4u);
  // Workers go from 2 straight to 0 instead of back through 1, and get round just once in the 130
  // seconds.
  EXPECT_EQ(visits["VillageWorker1"], (std::vector{0, 1, 2, 0}));
  EXPECT_EQ(visits["VillageWorker2"], (std::vector{0, 1, 2, 0}));
  GetScene().ForEach<GuardAI>([](const GuardAI& it) {
    EXPECT_EQ(it.currentHP, it.guardHP) << it.Object().Name();
    EXPECT_FALSE(it.isAlerted) << it.Object().Name();
  });
  GetScene().ForEach<CivilianAI>(
      [](const CivilianAI& it) { EXPECT_FALSE(it.hasBeenAttacked) << it.Object().Name(); });
}

TEST_F(DailyLife, AWorkerAtHisBenchStandsAsHeStoodAfterALoad) {
  Begin("paladin");
  driver.Wait(1);
  SceneObject& worker = Object("VillageWorker2");
  ASSERT_EQ(Animation("VillageWorker2"), "Hammer");
  // He is turned by hand, so a load that merely set him at his bench in its usual direction would
  // be noticed.
  worker.SetLocalRotation(FromEuler({0, 12, 0}));
  Do("load " + Do("save")["slot"].dump());
  EXPECT_NEAR(Object("VillageWorker2").LocalEuler().y, 12, 0.01f);
  EXPECT_EQ(Animation("VillageWorker2"), "Hammer");
}

// The royalists' patrol walks through the spot where one stands to talk to their commander.
TEST_F(DailyLife, APatrolGoesRoundThePlayerWhereHeStandsAndNothingPushesHimInATalk) {
  Begin("paladin");
  Do("place HeadOfRoyalists");
  const Vec3 stood = Player().Position();
  float nearest = kInfinity;
  // The distance is taken at each frame, because the patrol could pass the closest point between
  // two sightings a second apart.
  for (int frame = 0; frame < 12 * kFramesPerSecond; ++frame) {
    driver.RunFrame();
    nearest = std::min(nearest, Distance(Object("Royalist3").Position(), stood));
  }
  // Without a patrol that really comes close, finding the player unmoved would prove nothing.
  EXPECT_LT(nearest, 1.5f) << "the patrol passes him by";
  EXPECT_THAT(Player().Position(), IsNear(stood, 0.01f));
  Do("press action");
  ASSERT_TRUE(Shows("Head of Royalists"));
  // At 0.3 the villager is pressed right up against the player. The talk holds him in place, and
  // the same crowding moves him once it is closed.
  Put("Villager1", stood + Vec3(0.3f, 0, 0));
  driver.Wait(2);
  EXPECT_THAT(Player().Position(), IsNear(stood, 0.01f));
  Do("click Bye");
  driver.Wait(1);
  EXPECT_GT(Distance(Player().Position(), stood), 0.1f) << "out of the talk, he gives way again";
}

TEST_F(DailyLife, TheThirdBumpGetsAnAnswer) {
  Begin("paladin");
  // The count is set directly in place of real bumps: 2 leaves the dialogue shut, while 3 opens it
  // and starts the count again from 0.
  Player().collisionCount = 2;
  driver.Wait(0.1f);
  EXPECT_FALSE(The<DialogueManager>().dialogueIsOpen);
  Player().collisionCount = 3;
  driver.Wait(0.1f);
  EXPECT_EQ(Player().collisionCount, 0);
  Do("click Bye");
}

TEST_F(DailyLife, AStruckVillagerFetchesAGuardAndCalmsDownOnceLeftAlone) {
  FrightenAwayFromTheGuard();
  EXPECT_EQ(Player().combatEnemies, 1);
  driver.Wait(1);
  EXPECT_FALSE(Warrior("Guard").isAlerted);
  ASSERT_TRUE(Within(5, [&] { return Warrior("Guard").isAlerted; }));
  EXPECT_EQ(Warrior("Guard").objectToAttack, ObjectHandle(Player().Object()));

  PutPlayer({290, 27.4f, -3});
  // The undead are switched off so that none of them can join the player's enemies, whose count
  // has to come down to 0 below.
  for (const auto& warrior : GetScene().FindAll<GuardAI>())
    warrior->Object().SetActive(!warrior->Object().HasTag(Tag("Undead")));
  driver.Wait(31);
  EXPECT_FALSE(Villager("Villager1").hasBeenAttacked);
  EXPECT_EQ(Player().combatEnemies, 0);
  EXPECT_TRUE(Within(45, [&] { return Animation("Villager1") == "Idle"; }));
  // It goes back to where the test put it before the fright.
  EXPECT_LE(Distance(Object("Villager1").Position(), Stage(-6, 0)), 1);
}

// It runs to the guard first, wherever its enemy is.
TEST_F(DailyLife, AFrightenedVillagerTakesFlightOnlyOnceItHasToldAGuard) {
  const CivilianAI& villager = FrightenAwayFromTheGuard();
  const GuardAI& guard = Warrior("Guard");
  const auto isTold = [&] { return guard.isAlerted; };
  for (int frame = 0; frame < 5 * kFramesPerSecond && !isTold(); ++frame) {
    ASSERT_FALSE(villager.foundWay) << frame;
    driver.RunFrame();
    // In the frame that alerts the guard, the villager may already have a new destination, so the
    // old one is checked only while he is still untold.
    if (!isTold()) {
      ASSERT_LE(Distance(Get<NavAgent>("Villager1").Destination(), guard.Position()), 0.5f) << frame;
    }
  }
  ASSERT_TRUE(isTold()) << "it has not reached the guard";
  EXPECT_EQ(guard.objectToAttack, ObjectHandle(Player().Object()));
  ASSERT_TRUE(Within(1, [&] { return villager.foundWay; })) << "it has found no point to flee to";
  // The guard stands south of the village, where no flight goes.
  EXPECT_GE(Get<NavAgent>("Villager1").Destination().z, kVillageFlight.south);
}

// Once it has told a guard, or has none to tell, it runs to points of its own country that no enemy about it
// is nearer to than it is.
TEST_F(DailyLife, AFrightenedVillagerFleesWithinItsCountryAndAwayFromItsEnemy) {
  Begin("paladin");
  MakePlayerTough();
  const struct {
    // A null guard stands for a villager who has nobody to tell and may flee at once.
    const char *name, *guard;
    Vec2 place;
    FlightArea country;
  } cases[] = {{"Villager1", "Guard", {-6, 6}, kVillageFlight},
               {"Solovey", nullptr, {30, 6}, kBanditCountryFlight}};
  for (const auto& [name, guard, place, country] : cases) {
    SCOPED_TRACE(name);
    Put(name, Ground(place));
    // The guard stands only 2 away, so the telling is over almost immediately and the flight can
    // be checked within a second.
    if (guard) Put(guard, Ground(place + Vec2(-2, 0)));
    PutPlayer(Ground(place + Vec2(6, 0)));
    driver.Wait(0.1f);
    CivilianAI& villager = Villager(name);
    villager.Frighten(Player().Object());
    ASSERT_TRUE(Within(1, [&] { return villager.foundWay; })) << "it has found no point to flee to";
    if (guard) {
      EXPECT_EQ(Warrior(guard).objectToAttack, ObjectHandle(Player().Object()));
    }
    const Vec3 point = Get<NavAgent>(name).Destination();
    EXPECT_GE(point.x, country.west);
    EXPECT_LE(point.x, country.east);
    EXPECT_GE(point.z, country.south);
    EXPECT_LE(point.z, country.north);
    // The player stands east of it, so only the points west of halfway between them will do.
    EXPECT_LT(point.x, Ground(place).x + 3);
  }
}

TEST_F(DailyLife, TwoWarriorsSentToOnePostBothComeToRest) {
  Begin("paladin");
  // The two come from opposite sides to one point that they cannot both occupy. Each has to settle
  // for a place near it instead of running on.
  Put("Guard", Stage(-5, 0));
  Put("TwoHand Guard", Stage(7, 0));
  for (const char* name : {"Guard", "TwoHand Guard"}) Warrior(name).MarchTo(Stage(0, 0));
  driver.Wait(6);
  for (const char* name : {"Guard", "TwoHand Guard"}) EXPECT_EQ(Animation(name), "Idle") << name;
}

}  // namespace
}  // namespace valley
