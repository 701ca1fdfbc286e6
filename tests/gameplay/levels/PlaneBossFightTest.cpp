// The shipped plane levels fought to the end by a perfect stand-in player.
#include <cmath>
#include <memory>

#include "BossFight.h"
#include "gameplay/enemies/bosses/planes/Airplane.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/player/PlayerController.h"

namespace QX::Testing {
namespace {

constexpr int kSecond = 60;
constexpr float kPi = 3.14159265358979f;

struct PairFight {
  std::vector<int> deaths;
  std::vector<glm::vec2> planes;  // the live planes' positions each second
  int aloneAt = -1;               // one plane left
};

PairFight FightPair(const std::filesystem::path& scratch) {
  PairFight seen;
  BossFight fight(QX_ASSETS_DIR "/Levels/PlanePairLevel.json", scratch);
  EXPECT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  for (int frame = 0; frame < 90 * kSecond; ++frame) {
    fight.Frame();
    int live = 0;
    for (const char* name : {"PlaneSparky", "PlaneBoof"})
      if (Object* o = space->GetObjectByName(name).Get()) {
        ++live;
        if (frame % kSecond == 0) seen.planes.push_back(o->GetComponent<Transform>()->GetWorldTranslation());
      }
    if (live == 1 && seen.aloneAt < 0) seen.aloneAt = fight.Frames();
    if (!fight.DeathFrames().empty() && fight.Frames() > fight.DeathFrames().front() + 2 * kSecond) break;
  }
  seen.deaths = fight.DeathFrames();
  return seen;
}

TEST(BossFightPlanes, ThePairEndsWithinAMinuteInOneBossDeadEventTwiceAlike) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-boss-fight-pair";
  const PairFight first = FightPair(scratch);
  ASSERT_GT(first.aloneAt, 0) << "no plane was wrecked";
  ASSERT_EQ(first.deaths.size(), 1u);
  EXPECT_GT(first.deaths[0], first.aloneAt);
  EXPECT_LE(first.deaths[0], 60 * kSecond);
  const PairFight second = FightPair(scratch);
  EXPECT_EQ(second.aloneAt, first.aloneAt);
  EXPECT_EQ(second.deaths, first.deaths);
  EXPECT_EQ(second.planes, first.planes);
}

struct SingleFight {
  int startAt = -1;                     // the frame the fight started
  std::vector<int> deaths;
  std::vector<int> mostFallen;          // per main phase (0, 2, 4) the most corners down at once
  std::vector<float> turns;             // each angle the top came to rest at between phases
  std::vector<glm::vec2> body;          // the body's position each second
};

SingleFight FightSingle(const std::filesystem::path& scratch) {
  SingleFight seen;
  seen.mostFallen.assign(3, 0);
  BossFight fight(QX_ASSETS_DIR "/Levels/PlaneBossLevel.json", scratch);
  EXPECT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  Object* top = space->GetObjectByName("Airplane_Top").Get();
  Object* owner = space->GetObjectByName("RatBoss").Get();
  EXPECT_NE(top, nullptr);
  EXPECT_NE(owner, nullptr);
  if (top == nullptr || owner == nullptr) return seen;
  const GameObjHandle bodyHandle = space->GetObjectByName("RatBoss");
  float lastTurn = top->GetComponent<Transform>()->GetWorldRotation();
  for (int frame = 0; frame < 150 * kSecond; ++frame) {
    fight.Frame();
    const float turn = top->GetComponent<Transform>()->GetWorldRotation();
    if (turn != lastTurn) {
      // Came to rest at a quarter (set exactly once reached).
      for (int quarter = 1; quarter <= 3; ++quarter)
        if (turn == static_cast<float>(quarter) * kPi / 2.0f &&
            (seen.turns.empty() || seen.turns.back() != turn))
          seen.turns.push_back(turn);
      lastTurn = turn;
    }
    if (Object* body = bodyHandle.Get()) {
      if (frame % kSecond == 0) seen.body.push_back(body->GetComponent<Transform>()->GetWorldTranslation());
      if (const auto* plane = body->GetComponent<AirplaneSingle>()) {
        if (plane->IsActive && seen.startAt < 0) seen.startAt = fight.Frames();
        const int main = plane->Phase == AirplaneSingle::PHASE_HORISONTAL ? 0
                         : plane->Phase == AirplaneSingle::PHASE_VERTICAL ? 1
                         : plane->Phase == AirplaneSingle::PHASE_SPINNING ? 2
                                                                           : -1;
        if (main >= 0) seen.mostFallen[main] = std::max(seen.mostFallen[main], plane->FallenCorners());
      }
    }
    if (!fight.DeathFrames().empty() && fight.Frames() > fight.DeathFrames().front() + 2 * kSecond) break;
  }
  seen.deaths = fight.DeathFrames();
  return seen;
}

TEST(BossFightPlanes, TheSinglePlaneLosesItsCornersInEachPhaseTurnsThreeQuartersAndDiesOnceTwiceAlike) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-boss-fight-single";
  const SingleFight first = FightSingle(scratch);
  ASSERT_GE(first.startAt, 0) << "the fight never started";
  EXPECT_EQ(first.mostFallen, (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(first.turns, (std::vector<float>{kPi / 2.0f, kPi, 3.0f * kPi / 2.0f}));
  ASSERT_EQ(first.deaths.size(), 1u);
  const float seconds = static_cast<float>(first.deaths[0] - first.startAt) / kSecond;
  EXPECT_GE(seconds, 41.0f);
  EXPECT_LE(seconds, 120.0f);
  const SingleFight second = FightSingle(scratch);
  EXPECT_EQ(second.startAt, first.startAt);
  EXPECT_EQ(second.deaths, first.deaths);
  EXPECT_EQ(second.mostFallen, first.mostFallen);
  EXPECT_EQ(second.turns, first.turns);
  EXPECT_EQ(second.body, first.body);
}

// The credits elevator's single plane fought from the player's spawn, beside
// the cabin its ending rides up in.
class ElevatorEndingPlane : public ::testing::Test {
 protected:
  static constexpr glm::vec2 kCabin = ElevatorBody::kCreditsCabin;

  void Start(const char* scratch) {
    fight = std::make_unique<BossFight>(QX_ASSETS_DIR "/Levels/CreditsElevator.json",
                                        std::filesystem::temp_directory_path() / scratch);
    ASSERT_TRUE(fight->UntilPlayer());
    space = fight->GetSpace();
    Object* cabinObject = space->GetObjectByName("ElevatorCabin").Get();
    ASSERT_NE(cabinObject, nullptr);
    cabin = cabinObject->GetComponent<ElevatorBody>();
    cabinAt = cabinObject->GetComponent<Transform>();
  }

  // Ten seconds into the ride the player stands in the cabin, 10 units a second up.
  void ExpectTheRideTenSecondsOn() {
    for (int frame = 0; frame < 10 * kSecond; ++frame) fight->Frame(false);
    const glm::vec2 player = fight->Player()->GetComponent<Transform>()->GetWorldTranslation();
    EXPECT_GT(cabinAt->GetWorldTranslation().y, kCabin.y + 90.0f) << "10 units a second";
    EXPECT_NEAR(player.x, kCabin.x, 0.05f) << "the player rides in the cabin";
    EXPECT_NEAR(player.y, cabinAt->GetWorldTranslation().y, 1.5f);
  }

  std::unique_ptr<BossFight> fight;
  Space* space = nullptr;
  const ElevatorBody* cabin = nullptr;
  const Transform* cabinAt = nullptr;
};

// Its death puts the player on the ledge beside the cabin's stop, the cabin
// glides in, the player is walked into it and the ride up begins.
TEST_F(ElevatorEndingPlane, TheSinglePlanesDeathPutsThePlayerBesideTheCabinAndTheCreditsRideBegins) {
  ASSERT_NO_FATAL_FAILURE(Start("quill-elevator-plane"));
  const glm::vec2 safeSpot = space->GetObjectByName("PlayerSafeSpot")->GetComponent<Transform>()->GetWorldTranslation();
  EXPECT_EQ(safeSpot, kCabin - glm::vec2(4.0f, -0.5f));
  for (int frame = 0; frame < 120 * kSecond && fight->DeathFrames().empty(); ++frame) fight->Frame();
  ASSERT_EQ(fight->DeathFrames().size(), 1u) << "the plane was not killed in " << fight->Frames() << " frames";
  bool onSafeSpot = false;
  int phase3 = -1;
  for (int frame = 0; frame < 30 * kSecond && cabin->GetPhase() < 5; ++frame) {
    fight->Frame(false);
    const glm::vec2 player = fight->Player()->GetComponent<Transform>()->GetWorldTranslation();
    if (glm::distance(player, safeSpot) < 0.01f) onSafeSpot = true;
    if (phase3 < 0 && cabin->GetPhase() == 3) {
      phase3 = fight->Frames();
      EXPECT_NEAR(cabinAt->GetWorldTranslation().x, kCabin.x, 0.01f);
      EXPECT_NEAR(cabinAt->GetWorldTranslation().y, kCabin.y, 0.01f);
      EXPECT_LT(glm::distance(player, safeSpot), 1.0f) << "the player waits on the ledge";
    }
  }
  EXPECT_TRUE(onSafeSpot);
  ASSERT_GT(phase3, 0) << "the cabin never came into place";
  ASSERT_EQ(cabin->GetPhase(), 5) << "the ride never began";
  ExpectTheRideTenSecondsOn();
}

// As the launcher's tester plays it: the cheats' autoplay on (P) and the plane
// killed by the cheats (K). The death sequence and the ending take the player
// over; autoplay, left on, flew it off the ledge and into the open below while
// the empty cabin rose past the credits.
TEST_F(ElevatorEndingPlane, WithAutoplayOnTheCheatsKillStillEndsWithThePlayerRidingTheCabinUp) {
  ASSERT_NO_FATAL_FAILURE(Start("quill-elevator-plane-autoplay"));
  auto* controller = fight->Player()->GetComponent<PlayerController>();
  controller->SetAutoplay(true);  // as the cheats' autoplay key does
  for (int frame = 0; frame < kSecond; ++frame) fight->Frame(false);
  KillBossOnCheatsEvent kill;
  space->Dispatch(&kill);
  for (int frame = 0; frame < 60 * kSecond && cabin->GetPhase() < 5; ++frame) fight->Frame(false);
  ASSERT_EQ(fight->DeathFrames().size(), 1u) << "the cheats did not kill the plane";
  ASSERT_EQ(cabin->GetPhase(), 5) << "the ride never began";
  EXPECT_FALSE(controller->autoplay);
  ExpectTheRideTenSecondsOn();
}

}  // namespace
}  // namespace QX::Testing
