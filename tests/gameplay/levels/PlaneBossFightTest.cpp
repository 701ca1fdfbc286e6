// The shipped plane levels fought to the end by a perfect stand-in player.
#include <cmath>

#include "BossFight.h"
#include "gameplay/enemies/Airplane.h"
#include "gameplay/enemies/AirplaneSingle.h"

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

}  // namespace
}  // namespace QX::Testing
