// The jumper: its difficulty numbers, the ground probes, the jump cycle, its
// spears and its death with its legs, in 1/60 s frames.
#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/WeakSpot.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// The jumper takes its numbers from its difficulty on its first update and makes its legs and weak
// spot as separate objects, which the tests find by name. From then on probes under its feet tell
// it whether it has landed, and a state machine leads it through crouch, leap, rise, fall and
// landing, with spears thrown in the fall. Most tests play whole frames and watch its public
// fields; some write the body's velocity or the state directly to reach a moment sooner. Since
// names are shared, tests that make several jumpers in turn delete each one's objects before the
// next.
class JumperTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
    MakeCamera({0.0f, 0.0f});
  }

  // A floor tagged "Wall" whose top is at y = 0: a collider without a body stays put.
  void Floor() {
    Object* o = MakeObject("Floor", {0.0f, -0.5f}, {200.0f, 1.0f});
    o->CreateComponent<Collider>();
    o->InitializeObject();
    o->AddTag("Wall");
  }

  // A jumper as a level places one: sprite, ghost collider, dynamic body, emitter.
  Jumper* MakeJumper(glm::vec2 at, EnemyDifficulty difficulty, bool triggered = true, bool body = true) {
    Object* o = MakeObject("Jumper", at, {3.0f, 3.0f});
    o->CreateComponent<Sprite>();
    o->CreateComponent<Collider>()->setGhost(true);
    if (body) o->CreateComponent<RigidBody>();
    o->CreateComponent<AudioEmitter>();
    auto* jumper = o->CreateComponent<Jumper>();
    // Both fields are set before InitializeObject, but the difficulty is turned into numbers only
    // on the first update, so a test has to play a frame before reading them.
    jumper->Difficulty = difficulty;
    jumper->StartTriggered = triggered;
    o->InitializeObject();
    return jumper;
  }

  // The simulation's own body, for reading and setting the velocity directly. It needs a jumper
  // made with a body, as the RigidBody component is used unchecked.
  static Phys::RigidBody* Body(const Jumper* j) { return j->GetOwner()->GetComponent<RigidBody>()->GetSimBody(); }
  std::size_t Count(const char* name) { return space->FindObjectsByName(name).size(); }
};

TEST_F(JumperTest, TheDifficultySetsItsNumbersAtStart) {
  struct Row {
    EnemyDifficulty difficulty;
    float spearInterval, jumpSpeed, legLength, footSpread;
    int weakSpotHealth;
  };
  const Row rows[] = {
      {EnemyDifficulty::GREEN, 1.0f, 50.0f, 4.0f, 2.5f, 1},
      {EnemyDifficulty::YELLOW, 0.5f, 70.0f, 7.0f, 4.5f, 1},
      {EnemyDifficulty::RED, 0.35f, 82.0f, 11.0f, 5.5f, 1},
      {EnemyDifficulty::BLACK, 0.35f, 82.0f, 11.0f, 5.5f, 1},
      {static_cast<EnemyDifficulty>(7), 0.0f, 1.0f, 5.0f, 4.0f, 3},  // the constructor's numbers
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.difficulty));
    Jumper* jumper = MakeJumper({0.0f, 30.0f}, row.difficulty);
    // The numbers, legs and weak spot exist only after this first update.
    Frames(1);
    ASSERT_TRUE(jumper->started);
    EXPECT_EQ(jumper->spearTimer.endTime, row.spearInterval);
    EXPECT_EQ(jumper->jumpSpeed, row.jumpSpeed);
    EXPECT_EQ(jumper->legLength, row.legLength);
    EXPECT_EQ(jumper->footSpread, row.footSpread);
    EXPECT_EQ(jumper->weakSpotHealth, row.weakSpotHealth);
    Object* spot = space->GetObjectByName("RollerWeakSpot").Get();
    ASSERT_NE(spot, nullptr);
    // The jumper passes its own weakSpotHealth on to the spot as its maximum, so the last row must
    // give 3 here as well.
    EXPECT_EQ(spot->GetComponent<WeakSpot>()->MaxHealth, row.weakSpotHealth);
    EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 2.0f));
    EXPECT_FALSE(spot->GetComponent<Sprite>()->visible);
    EXPECT_EQ(Body(jumper)->gravityMultiplier, 6.5f);
    const Sprite* sprite = jumper->GetOwner()->GetComponent<Sprite>();
    EXPECT_EQ(sprite->getTexName(), "Spider_Body_New.png");
    EXPECT_EQ(sprite->scale_offset, glm::vec2(1.3f, 1.3f));
    EXPECT_TRUE(sprite->transparent_layer);
    for (const auto& [name, texture] : {std::pair{"Jump_LeftLeg_Beam", "Spider_Leg_Left.png"},
                                        std::pair{"Jump_RightLeg_Beam", "Spider_Leg.png"}}) {
      Object* leg = space->GetObjectByName(name).Get();
      ASSERT_NE(leg, nullptr) << name;
      EXPECT_TRUE(leg->HasTag("PlayerBulletStopper"));
      EXPECT_EQ(leg->GetComponent<Sprite>()->getTexName(), texture);
      EXPECT_EQ(leg->GetComponent<Sprite>()->scale_offset, glm::vec2(2.6f, 1.3f));
      EXPECT_EQ(leg->GetComponent<Transform>()->GetWorldScale().y, row.legLength);
      // Legs and weak spot are looked up by name, so this row's must be gone before the next row
      // makes its own, or the search could return the old ones.
      leg->Delete();
    }
    spot->Delete();
    jumper->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(JumperTest, AFallIsHeldAtTwentyUnitsASecond) {
  Jumper* jumper = MakeJumper({0.0f, 50.0f}, EnemyDifficulty::GREEN);
  Frames(1);
  Body(jumper)->SetVelocity({3.0f, -35.0f});
  // Calling Update alone shows the clamp without a simulation step after it: y goes from -35 to
  // -20 and the sideways 3 is kept.
  jumper->Update(kStep);
  EXPECT_EQ(Body(jumper)->GetVelocity(), glm::vec2(3.0f, -20.0f));
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    // In whole frames gravity can act once after the clamp, at 6.5 * 10 = 65 units a second
    // squared, so a reading may be as low as -20 - 65/60, about -21.08.
    ASSERT_GE(Body(jumper)->GetVelocity().y, -20.0f - 6.5f * 10.0f * kStep) << "frame " << i;
  }
}

// There is no floor, so both probes miss. The height matters: from a foot at (2.5, 3) the origin
// is sqrt(2.5 * 2.5 + 3 * 3) = 3.9 away, less than the GREEN leg length of 4, so a miss taken for
// a hit at (0, 0) would look like ground within reach.
TEST_F(JumperTest, AProbeThatMissesIsNoLanding) {
  // Near the origin: a miss once measured to (0, 0), 3.9 units from the right foot.
  Jumper* jumper = MakeJumper({0.0f, 3.0f}, EnemyDifficulty::GREEN);
  Frames(1);
  EXPECT_FALSE(jumper->landed);
  EXPECT_EQ(jumper->rightFoot.x, 2.5f);
  // Twice the spread of 2.5 lies between the feet, at one height. A probe that wrongly reported a
  // hit would move one foot and break this.
  EXPECT_EQ(jumper->leftFoot, jumper->rightFoot - glm::vec2(5.0f, 0.0f)) << "no foot measured to (0, 0)";
  Frames(30);
  EXPECT_FALSE(jumper->landed);
}

TEST_F(JumperTest, LandsCrouchesLeapsAndLandsAgain) {
  Floor();
  for (const bool horizontal : {false, true}) {
    SCOPED_TRACE(horizontal);
    // The player stands to the right, so a jumper that moves horizontally has the sign 1; one that
    // does not keeps 0 wherever the player is.
    player->GetComponent<Transform>()->SetWorldTranslation({40.0f, 0.0f});
    Jumper* jumper = MakeJumper({0.0f, 5.0f}, EnemyDifficulty::GREEN);
    jumper->MovesHorizontally = horizontal;
    std::vector<Jumper::JumpStates> states{Jumper::NOT_JUMPING};
    glm::vec2 launch{0.0f};
    const AudioEmitter* emitter = jumper->GetOwner()->GetComponent<AudioEmitter>();
    for (int i = 0; i < 900; ++i) {
      Frames(1);
      EXPECT_EQ(jumper->directionSign, horizontal ? 1 : 0);
      // Only changes are recorded, and the state is seen once a frame, so one entered and left
      // within the same update does not appear in the list.
      if (jumper->jumpState != states.back()) {
        states.push_back(jumper->jumpState);
        if (jumper->jumpState == Jumper::RISING) {
          // The velocity is taken in the first frame that shows RISING, before gravity has worn
          // much of it away: 50 less one step's 65/60 is about 48.9.
          launch = Body(jumper)->GetVelocity();
          EXPECT_EQ(emitter->_currentCue, space->GetSoundSpace()->GetCuePool()->GetCue("JumperJump"));
        }
      }
      // Seven entries make a full cycle from NOT_JUMPING back to NOT_JUMPING. A jumper that gets
      // stuck runs out the 900 frames and fails on the comparison of the lists.
      if (states.size() >= 7) break;
    }
    // SETUP lasts no further than the update that enters it.
    const std::vector<Jumper::JumpStates> cycle{Jumper::NOT_JUMPING, Jumper::CROUCHING, Jumper::LEAPING,
                                                Jumper::RISING,      Jumper::FALLING,   Jumper::LANDING,
                                                Jumper::NOT_JUMPING};
    EXPECT_EQ(states, cycle);
    EXPECT_GT(launch.y, 40.0f);  // 50, less the frame's gravity
    if (horizontal) {
      EXPECT_GE(launch.x, 0.0f);
      EXPECT_LE(launch.x, 25.0f);
    } else {
      EXPECT_EQ(launch.x, 0.0f);
    }
    EXPECT_TRUE(jumper->landed);
    EXPECT_EQ(jumper->legAngle, 0.0f);
    // The jumper's parts and spears are objects of their own, so they are deleted by name along
    // with it before the second pass.
    for (const char* name : {"Jump_LeftLeg_Beam", "Jump_RightLeg_Beam", "RollerWeakSpot", "EnemySpear"})
      for (const GameObjHandle& o : space->FindObjectsByName(name)) o->Delete();
    jumper->GetOwner()->Delete();
    Frames(1);
  }
  // A player to its left: it leaps left.
  player->GetComponent<Transform>()->SetWorldTranslation({-40.0f, 0.0f});
  Jumper* jumper = MakeJumper({0.0f, 5.0f}, EnemyDifficulty::GREEN);
  jumper->MovesHorizontally = true;
  Frames(2);
  EXPECT_EQ(jumper->directionSign, -1);
}

TEST_F(JumperTest, ThrowsSpearPairsWhileFalling) {
  struct Row {
    EnemyDifficulty difficulty;
    float interval;
  };
  for (const Row row : {Row{EnemyDifficulty::GREEN, 1.0f}, Row{EnemyDifficulty::RED, 0.35f},
                        Row{EnemyDifficulty::BLACK, 0.35f}}) {
    SCOPED_TRACE(row.interval);
    Jumper* jumper = MakeJumper({0.0f, 500.0f}, row.difficulty);  // no floor: it falls and falls
    Frames(1);
    // The state is forced because nothing below would ever start a jump. The frame before it lets
    // the jumper start, and resetting the timer makes the first interval count from here.
    jumper->jumpState = Jumper::FALLING;
    jumper->spearTimer.Reset();
    std::vector<int> pairs;  // frames with new spears
    for (int i = 1; i <= 150; ++i) {
      Frames(1);
      // New this frame: the jumper updates after the bullets, so they have not started.
      std::vector<const Bullet*> made;
      for (const GameObjHandle& spear : space->FindObjectsByName("EnemySpear"))
        if (!spear->GetComponent<Bullet>()->started) made.push_back(spear->GetComponent<Bullet>());
      if (made.empty()) continue;
      ASSERT_EQ(made.size(), 2u) << "frame " << i;
      pairs.push_back(i);
      // The directions cancel out and each has an x of 1 or -1, so one spear flies left and the
      // other right.
      EXPECT_EQ(made[0]->direction + made[1]->direction, glm::vec2(0.0f, 0.0f));
      EXPECT_EQ(std::abs(made[0]->direction.x), 1.0f);
      for (const Bullet* b : made) {
        EXPECT_EQ(b->speed, 26.0f);
        EXPECT_NE(std::find(b->DamageTags.begin(), b->DamageTags.end(), "Player"), b->DamageTags.end());
      }
    }
    ASSERT_GE(pairs.size(), 2u);
    // The first update more than the interval after each pair.
    const int every = static_cast<int>(std::floor(row.interval * 60.0f + 1e-3f)) + 1;
    // The count is 61 frames for an interval of 1 s and 22 for 0.35 s; the small term added before
    // rounding down keeps 0.35 * 60 from falling to 20. One frame either way is allowed for the
    // rounding of the timer's sums.
    EXPECT_NEAR(pairs[0], every, 1);
    for (std::size_t k = 1; k < pairs.size(); ++k) EXPECT_NEAR(pairs[k] - pairs[k - 1], every, 1);
    // No pair may be missing at the end: a gap of 61 frames fits twice into 150, a gap of 22 six
    // times.
    EXPECT_EQ(pairs.size(), static_cast<std::size_t>(150 / (pairs[1] - pairs[0])));
    for (const char* name : {"Jump_LeftLeg_Beam", "Jump_RightLeg_Beam", "RollerWeakSpot", "EnemySpear"})
      for (const GameObjHandle& o : space->FindObjectsByName(name)) o->Delete();
    jumper->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(JumperTest, ItsWeakSpotDeadDeletesItWithItsLegs) {
  Jumper* jumper = MakeJumper({0.0f, 5.0f}, EnemyDifficulty::GREEN);
  GameObjHandle self = jumper->GetOwner();
  Frames(30);
  Object* spot = space->GetObjectByName("RollerWeakSpot").Get();
  ASSERT_NE(spot, nullptr);
  GotHitEvent hit;
  // A GREEN weak spot has 1 health, so this single hit kills it, and its death must take the
  // jumper and both legs along.
  hit.Damage = 1;
  spot->Dispatch(&hit);
  Frames(2);
  EXPECT_FALSE(self);
  EXPECT_EQ(Count("Jump_LeftLeg_Beam"), 0u);
  EXPECT_EQ(Count("Jump_RightLeg_Beam"), 0u);
}

TEST_F(JumperTest, IdleUntilTriggeredByDistanceOrNameAndStillWithoutABody) {
  Floor();
  player->GetComponent<Transform>()->SetWorldTranslation({30.0f, 0.0f});
  Jumper* near = MakeJumper({0.0f, 5.0f}, EnemyDifficulty::GREEN, false);
  near->TriggerDistance = 25.0f;
  Jumper* named = MakeJumper({-100.0f, 5.0f}, EnemyDifficulty::GREEN, false);
  named->TriggerName = "Wake";
  Frames(10);
  EXPECT_FALSE(near->triggered);
  EXPECT_FALSE(named->triggered);
  // From (24, 0) to the jumper at (0, 5) is about 24.5, inside its 25; from x = 30 it was about
  // 30.4. The other jumper is 124 units away along x and must go on waiting for its name.
  player->GetComponent<Transform>()->SetWorldTranslation({24.0f, 0.0f});
  EnvironmentTriggerEvent other;
  other.triggerName = "Sleep";
  space->Dispatch(&other);
  Frames(1);
  EXPECT_TRUE(near->triggered);
  EXPECT_FALSE(named->triggered);
  EnvironmentTriggerEvent wake;
  wake.triggerName = "Wake";
  space->Dispatch(&wake);
  // No frame is played in between: the event wakes the jumper as it is dispatched, while distance
  // is noticed in an update.
  EXPECT_TRUE(named->triggered);

  Jumper* bodiless = MakeJumper({50.0f, 5.0f}, EnemyDifficulty::GREEN, true, false);
  testing::internal::CaptureStderr();
  Frames(60);
  // The whole output of 60 frames must be this one line, so the complaint is made once and the two
  // jumpers with bodies print nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Jumper on \"Jumper\" needs a Transform and a RigidBody, and \"Player\" a Transform; it stays still\n");
  EXPECT_FALSE(bodiless->started);
  EXPECT_EQ(bodiless->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(50.0f, 5.0f));
}

}  // namespace
}  // namespace QX::Testing
