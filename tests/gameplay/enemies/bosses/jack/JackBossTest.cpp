// The Jack boss: its spawner, set-up, engagement, intro, spikes, weak spots and
// fight; its attacks; the move trigger; and the boss death sequence.
#include <cmath>
#include <algorithm>
#include <vector>

#include "EventRecorder.h"
#include "JackBossTestSupport.h"
#include "core/SessionServices.h"
#include "core/TagSystem.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "ui/HudPopUpType.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/jack/BossMoveTrigger.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// Adds the two steps that bring the head to where a hit on its weak spot counts.
// FightingPastTheCooldown has to run first, because the head ignores hits that come too soon.
// HitTheHead does no waiting of its own, so a test that wants several counted hits must let more
// than two seconds of frames pass between calls.
class JackHeadTest : public JackFixture {
 protected:
  // Engaged and fighting in phase one, recovering, past the head's first cooldown.
  void FightingPastTheCooldown() {
    Engaged();
    // Written straight after engagement, this skips the intro: the head goes to its fight without
    // waiting for the birds.
    jack->state = 2;
    jack->FightPhase = 1;
    jack->FightStep = 1000;
    jack->AttackTimer.Reset();
    Frames(150);  // past the cooldown from the head's construction
  }
  // A hit on the head's spot while it recovers, and the frame that counts it.
  void HitTheHead() {
    // Step 1000 is the recovery. It is entered again on each call so that the hit lands in a fresh
    // recovery, however many frames the test has run since the last one.
    jack->FightStep = 1000;
    jack->AttackTimer.Reset();
    // A spot with no health left is what the head takes for a hit. The head looks at it in its own
    // update, so nothing is counted until the frame below has run.
    Spot(jack->HeadWeakSpot)->SetMaxHealth(0, true);
    Frames(1);
  }
};
using JackAttacksTest = JackFixture;
using BossSpawnerTest = JackFixture;
using BossMoveTriggerTest = JackFixture;

constexpr float kFrame = 1.0f / 60.0f;

// Turns a frame count into seconds for the timing checks, so 300 frames read as 5 s. This holds
// only while one frame of the fixture advances the session by 1/60 s.
float Seconds(int frames) { return static_cast<float>(frames) * kFrame; }

// --- BossSpawner ---

TEST_F(BossSpawnerTest, BuildsThirteenObjectsWithTheNeckTaggedInOrder) {
  const std::size_t before = space->FindObjectsByName("BossSpawner").size();
  ASSERT_EQ(before, 0u);
  Spawn();
  // The first eight names are in neck order and are compared by index with the tag list below, so
  // new names belong after them.
  const char* names[] = {"Body01", "Body02", "Body03", "Body04", "Body05", "Body06", "Body07",
                         "Body08", "JackShirt", "JackHandLeft", "JackHandRight", "JackHead", "JackBox"};
  for (const char* name : names) {
    ASSERT_EQ(space->FindObjectsByName(name).size(), 1u) << name;
    EXPECT_EQ(At(space->GetObjectByName(name).Get()), kSpawner) << name;
  }
  const std::vector<GameObjHandle> neck = SessionServices::Tags(*session).Get("JackBody");
  ASSERT_EQ(neck.size(), 8u);
  for (std::size_t i = 0; i < neck.size(); ++i) EXPECT_EQ(neck[i].Get()->name, names[i]);
  EXPECT_EQ(jack->BodyParts.size(), 8u);
  // The ground lies 4 below the spawner's 154, and the two bounds are centred on its x: (42 + 84)
  // / 2 = 63.
  EXPECT_EQ(jack->groundPosition, 150.0f);
  EXPECT_EQ(jack->leftPosition, 42.0f);
  EXPECT_EQ(jack->rightPosition, 84.0f);
  EXPECT_EQ(jack->state, 0);  // the set-up starts the intro
  Object* left = space->GetObjectByName("JackHandLeft").Get();
  EXPECT_TRUE(left->HasTag("JackHandLeft"));
  // Both hands come from the same preset, so the left one is mirrored by a negative x scale.
  EXPECT_EQ(left->GetComponent<Sprite>()->scale_offset, glm::vec2(-1.0f, 1.0f));
  EXPECT_EQ(Head()->GetComponent<Sprite>()->GetZlayer(), 20);
  EXPECT_EQ(Box()->GetComponent<Sprite>()->GetZlayer(), 23);
  EXPECT_EQ(space->GetObjectByName("JackShirt").Get()->GetComponent<Sprite>()->GetZlayer(), 18);
  EXPECT_EQ(TransformOf(Head())->GetWorldScale(), glm::vec2(9.5f));
  EXPECT_EQ(space->FindObjectsByName("BoxSpike").size(), 6u);
}

TEST_F(BossSpawnerTest, BuildsNothingBesideAJackHead) {
  // This object has the name but no JackHead component, which shows that the name alone keeps the
  // spawner from building.
  MakeObject("JackHead", {0.0f, 0.0f})->InitializeObject();
  Object* o = MakeObject("BossSpawner", kSpawner);
  auto* spawner = o->CreateComponent<BossSpawner>();
  o->InitializeObject();
  Frames(3);
  // The spawner counts as set up even when it declined to build.
  EXPECT_TRUE(spawner->IsSetUp);
  EXPECT_EQ(space->FindObjectsByName("JackBox").size(), 0u);
  spawner->Start();  // a second build asked for
  EXPECT_EQ(space->FindObjectsByName("Body01").size(), 0u);
}

// --- JackHead: set-up and engagement ---

TEST_F(JackHeadTest, AMissingPieceIsNamedOnceAndTheHeadWaits) {
  Object* o = MakeObject("JackHead", kSpawner);
  auto* lonely = o->CreateComponent<JackHead>();
  o->InitializeObject();
  ::testing::internal::CaptureStderr();
  Frames(5);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(lonely->IsSetUp);
  // 2 is the value the state has before set-up. Set-up changes it to 0, which the end of this test
  // relies on to tell the two apart.
  EXPECT_EQ(lonely->state, 2);
  std::size_t count = 0;
  // The search resumes one character past the last match, so each mention is counted. A head that
  // reported on every update would give several over the five frames.
  for (std::size_t at = printed.find("\"JackBox\""); at != std::string::npos; at = printed.find("\"JackBox\"", at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << printed;
  // The pieces made later are found.
  Object* spawner = MakeObject("BossSpawner", kSpawner);
  spawner->CreateComponent<BossSpawner>();
  spawner->InitializeObject();
  Frames(1);
  EXPECT_EQ(space->FindObjectsByName("JackBox").size(), 0u);  // the spawner saw the head
  // The spawner will not help once a head exists, so its pieces are made by hand. The two hands
  // share a preset and differ only in the name and tag given here.
  for (auto [type, name] : {std::pair{ObjectPresets::_JackBox, "JackBox"}, std::pair{ObjectPresets::_JackShirt, "JackShirt"},
                            std::pair{ObjectPresets::_JackHand, "JackHandLeft"}, std::pair{ObjectPresets::_JackHand, "JackHandRight"}}) {
    Object* piece = ObjectPresets::CreatePresetObject(type, space->GetHandle(), name).Get();
    piece->AddTag(name);
  }
  Frames(2);
  EXPECT_TRUE(lonely->IsSetUp);
  EXPECT_EQ(lonely->state, 0);
}

TEST_F(JackHeadTest, EngagesUnder28WithinTenVerticallyAndTakesTheGrappleUntilFiveSecondsAfter) {
  Spawn();
  controller->grappleEnabled = true;
  // The cases separate two conditions. The grapple goes by height alone, so 30 away and 1 below
  // takes it without a fight. The fight also needs the distance, and 10.1 below fails both
  // although 10.1 is well under 28.
  struct Case {
    glm::vec2 at;
    bool engaged;
    bool grappleTaken;
  };
  // The head is at the spawner, (63, 154).
  const Case cases[] = {
      {{33.0f, 155.0f}, false, true},   // 30 away, 1 below: no fight, but no grapple either
      {{63.0f, 143.9f}, false, false},  // 10.1 below
      {{63.0f, 150.0f}, true, true},    // 4 below, 4 away
  };
  for (const Case& c : cases) {
    // Given back before each case, or a case that leaves the grapple alone would still see it
    // taken by the one before. The engaging case has to come last because engagement lasts.
    controller->grappleEnabled = true;
    PlacePlayer(c.at);
    Frames(1);
    EXPECT_EQ(jack->IsEngaged, c.engaged) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(controller->grappleEnabled, !c.grappleTaken) << c.at.x << ", " << c.at.y;
  }
  ASSERT_TRUE(jack->IsEngaged);
  EXPECT_FALSE(controller->InputEnabled);
  EXPECT_FALSE(controller->grappleEnabled);
  const int frames = FramesUntil([&] { return controller->InputEnabled; });
  EXPECT_NEAR(Seconds(frames), 5.0f, 2 * kFrame);
  EXPECT_TRUE(controller->grappleEnabled);
  // Three weak spots and two beams were made.
  EXPECT_EQ(space->FindObjectsByName("JackWeakSpot").size(), 3u);
  EXPECT_EQ(space->FindObjectsByName("Jack_Beam").size(), 2u);
}

// The HUD's pop-ups of one kind a boss sent so far.
int PopUps(const std::vector<HudPopUpEvent>& seen, HudPopUpType type) {
  int n = 0;
  for (const HudPopUpEvent& e : seen) n += e.m_Type == type;
  return n;
}

TEST_F(JackHeadTest, TheFightsStartShowsTheBossCardOnceAndTheDeathTheDefeatedCardOnce) {
  // The cards go to the space named "HUD", not to the one the boss lives in. The listener is
  // attached before the boss is made, so the zero count below covers its whole life.
  Space* hud = session->CreateSpace("HUD").Get();
  std::vector<HudPopUpEvent> seen;
  Listen(*hud, &seen);
  Spawn();
  EXPECT_EQ(PopUps(seen, BOSS_JACK), 0) << "a waiting boss shows no card";
  PlacePlayer({54.0f, 151.0f});
  Frames(1);
  EXPECT_EQ(PopUps(seen, BOSS_JACK), 1);
  // Two seconds of an engaged boss, enough to show a card that is sent again on later updates.
  Frames(120);
  EXPECT_EQ(PopUps(seen, BOSS_JACK), 1);
  EXPECT_EQ(PopUps(seen, BOSS_DEFEATED), 0);
  BossDeath* death = Box()->GetComponent<BossDeath>();
  Kill(Box());
  ASSERT_TRUE(death->IsDying);
  // The limit of 1200 frames is 20 s, well over the 8.7 s that the death's steps add up to. A
  // sequence that hangs fails the check below instead of looping for ever.
  for (int i = 0; i < 1200 && death->IsDying; ++i) Frames(1);
  EXPECT_FALSE(death->IsDying);
  EXPECT_EQ(PopUps(seen, BOSS_DEFEATED), 1);
  EXPECT_EQ(PopUps(seen, BOSS_JACK), 1);
}

// --- JackHead: intro ---

TEST_F(JackHeadTest, TheIntroWaitsForItsBirdsThenBooms1_1_0_9And0_7SecondsApart) {
  Engaged();
  // The first update of the intro makes the birds and moves on to step 1, where it waits for them.
  Frames(1);
  ASSERT_EQ(jack->FightStep, 1);
  EXPECT_EQ(jack->Birds.size(), 30u);
  // The unit of slack leaves room for movement in the frame just run.
  for (const GameObjHandle& bird : jack->Birds) EXPECT_GE(glm::distance(At(bird.Get()), At(Head())), 40.0f - 1.0f);
  const int arrive = FramesUntil([&] { return jack->FightStep == 2; }, 60 * 60);
  ASSERT_EQ(jack->FightStep, 2) << "the birds never all reached the head";
  EXPECT_GT(arrive, 60);
  // The first boom's wait counts from the intro's start, long past: it came at once.
  // Timed from a fresh timer, each step waits its own length.
  jack->FightStep = 2;
  for (float expected : {1.1f, 0.9f, 0.7f}) {
    const int step = jack->FightStep;
    jack->FightTimer.Reset();
    const int frames = FramesUntil([&] { return jack->FightStep != step; });
    EXPECT_NEAR(Seconds(frames), expected, 1.5f * kFrame) << "step " << step;
  }
  // After the last boom one more update hands over to the fight, which begins at step 0.
  Frames(1);
  EXPECT_EQ(jack->state, 2);
  EXPECT_EQ(jack->FightStep, 0);
}

// --- JackHead: spikes and weak spots ---

TEST_F(JackHeadTest, SpikesAreDangerousOnlyWhileTheHeadIsStrictlyNearer18) {
  Engaged();
  jack->state = 2;
  jack->FightStep = 1000;  // recovering: no attack moves the head
  jack->AttackTimer.Reset();
  // The box is locked and the head's following switched off so that the distance set by hand is
  // the one measured.
  Box()->GetComponent<RigidBody>()->lock_position();
  TransformOf(Box())->SetWorldTranslation({63.0f, 154.0f});
  jack->FollowX = jack->FollowY = false;
  struct Case {
    float distance;
    bool dangerous;
  };
  for (const Case c : {Case{17.5f, true}, Case{18.0f, false}, Case{25.0f, false}}) {
    TransformOf(Head())->SetWorldTranslation({63.0f, 154.0f + c.distance});
    // A time step of zero recomputes the distances without moving anything, which is why the
    // length below can be compared exactly.
    jack->Update(0.0f);  // the neck measured
    jack->Update(0.0f);  // the spikes set by it
    ASSERT_EQ(glm::length(jack->BoxFromHead), c.distance);
    for (const TransformHandle& spike : jack->Spikes) {
      Object* o = spike.Get()->GetOwner().Get();
      // A spike is made harmless by shifting its collider 9999 away, not by removing it, so the
      // object itself stays 6 from the box in every case. At exactly 18 the spikes are already
      // off.
      EXPECT_EQ(o->GetComponent<Collider>()->vpropGetTlateOff(), c.dangerous ? glm::vec2(0.0f) : glm::vec2(9999.0f))
          << c.distance;
      EXPECT_NEAR(glm::distance(At(o), At(Box())), 6.0f, 0.01f);
    }
  }
}

TEST_F(JackHeadTest, TheHeadsSpotOpensOnlyWithBothHandsDeadAndSin2TAtLeastMinusOneSeventh) {
  Engaged();
  jack->state = 2;
  jack->FightStep = 1000;
  jack->AttackTimer.Reset();
  jack->Attack = JackHead::At_OuterShoot;
  jack->FollowX = jack->FollowY = false;
  TransformOf(Head())->SetWorldTranslation(At(Box()) + glm::vec2(0.0f, 20.0f));
  Frames(2);
  EXPECT_TRUE(Spot(jack->LeftHandWeakSpot)->Active);
  EXPECT_FALSE(Spot(jack->HeadWeakSpot)->Active);
  Spot(jack->LeftHandWeakSpot)->SetMaxHealth(0, true);
  Spot(jack->RightHandWeakSpot)->SetMaxHealth(0, true);
  int open = 0, shut = 0;
  // 240 frames are 4 s, longer than the 3.14 s period of sin 2T, so both the open and the shut
  // part of the wave come up and the two counters below must both rise.
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    const float s = std::sin(2.0f * space->GetElapsedTime());
    const bool active = Spot(jack->HeadWeakSpot)->Active;
    // The edge is at about -0.143. A sine of -0.13 is skipped, -0.10 must find the spot open and
    // -0.20 must find it shut.
    if (std::abs(s + 1.0f / 7.0f) < 0.02f) continue;  // too near the edge to tell frames apart
    EXPECT_EQ(active, s >= -1.0f / 7.0f) << "sin 2T " << s;
    (active ? open : shut) += 1;
  }
  EXPECT_GT(open, 0);
  EXPECT_GT(shut, 0);
}

TEST_F(JackHeadTest, WithoutNeckPiecesTheHeadsSpotSitsOnTheHead) {
  Spawn();
  // The neck is emptied between building and engaging, because the weak spots are made at
  // engagement. That is why this test does not start from Engaged().
  jack->BodyParts.clear();
  PlacePlayer({54.0f, 151.0f});
  Frames(3);
  ASSERT_TRUE(jack->IsEngaged);
  EXPECT_EQ(At(jack->HeadWeakSpot.Get()), At(Head()));
}

TEST_F(JackHeadTest, AHeadHitWithinTwoSecondsOfAnotherIsNotCountedButReArms) {
  FightingPastTheCooldown();
  HitTheHead();
  EXPECT_EQ(jack->FightPhase, 2);  // counted: through step 999 into the recovery
  EXPECT_EQ(jack->FightStep, 1000);
  // The start time of this timer marks the last counted hit. If it is unchanged after the second
  // hit, that hit was not counted.
  const float firstHit = jack->HitTimer.startTime;
  Frames(113);  // 1.9 s after
  ASSERT_EQ(jack->FightStep, 1000);
  // Done directly and not through HitTheHead, which would restart the recovery this test has just
  // checked is still running.
  Spot(jack->HeadWeakSpot)->SetMaxHealth(0, true);
  Frames(1);
  EXPECT_EQ(jack->HitTimer.startTime, firstHit);
  EXPECT_EQ(jack->FightPhase, 2);
  EXPECT_FALSE(Spot(jack->HeadWeakSpot)->IsDead());  // re-armed all the same
}

// The head takes three counted hits: the first two each start a recovery one
// phase on, the third sends the box rolling to its death.
TEST_F(JackHeadTest, TheThirdCountedHeadHitStartsTheDying) {
  FightingPastTheCooldown();
  for (int hit = 1; hit <= 3; ++hit) {
    HitTheHead();
    if (hit < 3) {
      EXPECT_EQ(jack->state, 2) << "hit " << hit;
      EXPECT_EQ(jack->FightPhase, hit + 1) << "hit " << hit;
      Frames(130);  // past the 2 s cooldown
    }
  }
  // The phase goes from 1 to 2 to 3 with the first two hits. The third leads to no fourth phase
  // but leaves the fight for state -1, the roll to the middle.
  EXPECT_EQ(jack->state, -1);
  EXPECT_EQ(jack->FightStep, 0);
}

TEST_F(JackHeadTest, EngagementRebuildsEveryBossBarrierOnce) {
  // Two barriers, each with its own list, so that a head which rebuilds only the first one it
  // finds is caught.
  std::vector<ConstructObjectEvent> rebuilt[2];
  for (auto& events : rebuilt) {
    Object* barrier = MakeObject("BossBarrier", {40.0f, 150.0f});
    barrier->InitializeObject();
    Listen(*barrier, &events);
  }
  Spawn();
  Frames(30);
  EXPECT_TRUE(rebuilt[0].empty()) << "rebuilt before the fight";
  PlacePlayer({54.0f, 151.0f});
  Frames(60);
  ASSERT_TRUE(jack->IsEngaged);
  for (const auto& events : rebuilt) EXPECT_EQ(events.size(), 1u);
}

// The hand nearer the player shoots straight out from the head, the other
// sideways toward the player, both at 25.
TEST_F(JackHeadTest, TheHandNearerThePlayerFiresStraightOutTheOtherSidewaysTowardIt) {
  Engaged();
  Frames(1);
  // The hand offsets are kept relative to the head, so a hand's place in the world is the head's
  // position plus its offset.
  const auto hand = [&](bool left) { return At(Head()) + (left ? jack->LeftHandFromHead : jack->RightHandFromHead); };
  for (const bool nearLeft : {true, false}) {
    // One below the hand rather than on it, so the player is clearly nearest to that hand.
    PlacePlayer(hand(nearLeft) + glm::vec2(0.0f, -1.0f));
    Frames(1);  // the hands' and the player's offsets from the head
    const glm::vec2 head = At(Head());
    std::vector<Object*> before;
    // Bullets from the first round or from the head's own attacks may still be flying. Remembering
    // them lets the loop below look only at the new ones.
    for (const GameObjHandle& h : space->FindObjectsByName("Bullet")) before.push_back(h.Get());
    // Called directly with no frame after it, so the new bullets are still where they started and
    // can be matched to a hand by position.
    jack->FireFromHands();
    int fired = 0;
    for (const GameObjHandle& h : space->FindObjectsByName("Bullet")) {
      if (std::find(before.begin(), before.end(), h.Get()) != before.end()) continue;
      ++fired;
      const glm::vec2 from = At(h.Get());
      const bool left = glm::distance(from, head + jack->LeftHandFromHead) < 1e-3f;
      ASSERT_TRUE(left || glm::distance(from, head + jack->RightHandFromHead) < 1e-3f) << "not fired from a hand";
      const glm::vec2 out = glm::normalize(left ? jack->LeftHandFromHead : jack->RightHandFromHead);
      const Bullet* b = h->GetComponent<Bullet>();
      const glm::vec2 dir = glm::normalize(b->direction);
      EXPECT_FLOAT_EQ(b->speed, 25.0f);
      // Both vectors have length one, so a dot product of 1 means the same direction and 0 a right
      // angle. Zero fits both sideways directions, so the farther hand needs the second check to
      // pick the one toward the player.
      if (left == nearLeft) {
        EXPECT_NEAR(glm::dot(dir, out), 1.0f, 1e-4f) << (left ? "left" : "right") << " hand is nearer: straight out";
      } else {
        EXPECT_NEAR(glm::dot(dir, out), 0.0f, 1e-4f) << (left ? "left" : "right") << " hand is farther: sideways";
        EXPECT_GT(glm::dot(dir, jack->PlayerFromHead), 0.0f) << "sideways toward the player";
      }
    }
    EXPECT_EQ(fired, 2);
  }
}

// --- JackHead: the fight's timing ---

TEST_F(JackHeadTest, ShotIntervalsShortenWithEachPhase) {
  Engaged();
  jack->state = 2;
  struct Case {
    int phase;
    float outer, outer2, inner;
  };
  // With phase p the columns follow 3 - p/7, 1.4 - p/7 and 1 - p/6. For p = 2 that gives 2.714,
  // 1.114 and 0.667.
  const Case cases[] = {{1, 2.857f, 1.257f, 0.833f}, {2, 2.714f, 1.114f, 0.667f}, {3, 2.571f, 0.971f, 0.5f}};
  for (const Case& c : cases) {
    jack->FightPhase = c.phase;
    // Step 2 sets the two outer intervals and step 4 the inner one, so each step is entered by
    // hand and given one update.
    jack->FightStep = 2;
    jack->FightTimer.Reset();
    Frames(1);
    EXPECT_NEAR(jack->OuterShotInterval, c.outer, 0.001f);
    EXPECT_NEAR(jack->OuterShotInterval2, c.outer2, 0.001f);
    jack->FightStep = 4;
    jack->FightTimer.Reset();
    Frames(1);
    EXPECT_NEAR(jack->InnerShotInterval, c.inner, 0.001f);
  }
}

// --- JackHead: dying ---

TEST_F(JackHeadTest, TheCheatEndsTheAttackAndTheBoxDiesInTheMiddleOfItsOwnArena) {
  Engaged();
  jack->state = 2;
  jack->FightPhase = 1;
  jack->FightStep = 2;
  // Moved to the second arena before phase 3: the right bound in use stays 84.
  jack->leftPosition = 330.0f;
  jack->rightPosition = 380.0f;
  TransformOf(Box())->SetWorldTranslation({340.0f, 154.0f});
  TransformOf(Head())->SetWorldTranslation({340.0f, 154.0f});
  Frames(30);
  ASSERT_EQ(jack->Attack, JackHead::At_OuterShoot);
  ASSERT_NE(jack->AttackStep, 0);
  EXPECT_EQ(jack->RightPosition, 84.0f);
  const KillBossOnCheatsEvent kill;
  space->Dispatch(&kill);
  // The event is handled during the dispatch, so the state is checked with no frame in between.
  EXPECT_EQ(jack->state, -1);
  EXPECT_TRUE(jack->AttackEndRequested);
  const int frames = FramesUntil([&] { return jack->state == -5; }, 60 * 30);
  ASSERT_EQ(jack->state, -5) << "the box never reached the middle";
  // The middle comes from the arena the boss was moved to: (330 + 380) / 2 = 355. Using the old
  // right bound of 84 would give 207.
  EXPECT_NEAR(At(Head()).x, 355.0f, 1.6f);
  EXPECT_GT(frames, 0);
  EXPECT_TRUE(Box()->GetComponent<BossDeath>()->IsDying);
  Frames(1);
  EXPECT_EQ(space->FindObjectsByName("BoxSpike").size(), 0u);
  // The attack is only asked to end, so it winds down over some frames even after the head has
  // reached state -5.
  const int end = FramesUntil([&] { return jack->AttackStep == 0; }, 60 * 10);
  EXPECT_EQ(jack->AttackStep, 0) << "after " << end << " frames the dead head still attacks";
}

// --- Attacks ---

TEST_F(JackAttacksTest, AnAttackStartedWhileAnotherRunsChangesNothing) {
  Engaged();
  jack->StartAttack(JackHead::At_InnerShoot);
  // Raised by hand as a marker: the second start must leave both this request and the running
  // attack as they are.
  jack->AttackEndRequested = true;
  jack->StartAttack(JackHead::At_OuterShoot);
  EXPECT_EQ(jack->Attack, JackHead::At_InnerShoot);
  EXPECT_TRUE(jack->AttackEndRequested);
}

TEST_F(JackAttacksTest, InnerSweepsTurnBackAfter1_72SecondsAndEndAtTheSecondTurn) {
  Engaged();
  jack->state = 5;  // no state routine
  jack->StartAttack(JackHead::At_InnerShoot);
  Frames(1);  // step 1
  ASSERT_EQ(jack->AttackStep, 2);
  const int firstTurn = FramesUntil([&] { return jack->SweepCount == 1; });
  EXPECT_NEAR(Seconds(firstTurn), 1.72f, 2 * kFrame);
  // Asked for just after the first turn, yet the sweep runs on to its second turn. The end is
  // therefore timed from the start by adding both frame counts.
  jack->AttackEndRequested = true;
  const int end = FramesUntil([&] { return jack->AttackStep != 2; });
  EXPECT_NEAR(Seconds(firstTurn + end), 3.6f, 0.1f);
  Frames(1);
  EXPECT_EQ(jack->AttackStep, 0);
  // The hands are back at their resting offset, so the next attack does not begin displaced.
  EXPECT_EQ(jack->LeftHandOffset, glm::vec2(0.0f));
}

TEST_F(JackAttacksTest, OuterShootingLastsAbout12SecondsAndFiresFromBothHands) {
  Engaged();
  controller->SetInvincible(true);
  PlacePlayer({0.0f, 151.0f});  // out of the spikes' reach
  jack->state = 2;
  jack->FightPhase = 1;
  jack->FightStep = 2;
  jack->FightTimer.Reset();
  jack->ShotTimer.Reset();
  const int frames = FramesUntil([&] { return jack->FightStep != 2; }, 60 * 20);
  EXPECT_NEAR(Seconds(frames), 12.0f, 0.2f);
  EXPECT_GE(space->FindObjectsByName("Bullet").size(), 2u);
}

TEST_F(JackAttacksTest, WhileGravityPointsUpTheCycleSkipsJumping) {
  Engaged();
  controller->SetInvincible(true);
  PlacePlayer({0.0f, 151.0f});  // out of the spikes' reach
  jack->state = 2;
  jack->FightPhase = 2;
  jack->FightStep = 3;
  jack->FightTimer.Reset();
  Frames(1);
  EXPECT_EQ(jack->FightStep, 3);
  Frames(300);
  // Step 3 has turned gravity upward by now. The test depends on that, since it is what makes step
  // 4 go back to 2 instead of on to the jump in step 5.
  ASSERT_EQ(jack->FightStep, 4);
  EXPECT_EQ(jack->GravityDirection, glm::vec2(0.0f, 1.0f));
  FramesUntil([&] { return jack->FightStep != 4; }, 60 * 10);
  EXPECT_EQ(jack->FightStep, 2);  // not 5
}

TEST_F(JackAttacksTest, AJumpSlamsTheHeadToTheGroundWhileTheBoxLeaps) {
  Engaged();
  jack->state = 5;
  jack->StartAttack(JackHead::At_Jumping);
  Frames(2);
  ASSERT_NE(jack->SlamStep, 0);
  // Slam step 3 is reached when the head is down, at the ground height of 150. The box gets its
  // upward speed on the update after that.
  const int down = FramesUntil([&] { return jack->SlamStep == 3; }, 600);
  EXPECT_GT(down, 0);
  EXPECT_NEAR(At(Head()).y, 150.0f, 0.01f);
  Frames(1);
  EXPECT_GT(Box()->GetComponent<RigidBody>()->vpropGetVelocity().y, 0.0f);
  FramesUntil([&] { return jack->SlamStep == 0; }, 600);
  EXPECT_EQ(jack->SlamStep, 0);
}

// --- BossMoveTrigger ---

TEST_F(BossMoveTriggerTest, ThePlayersFirstTouchMovesTheBossToTheSecondArenaOnce) {
  Spawn();
  Object* o = MakeObject("BossMoveTrigger", {300.0f, 0.0f});
  auto* trigger = o->CreateComponent<BossMoveTrigger>();
  o->InitializeObject();
  // Kept to show that the move changes the left and right bounds and the ground but not this
  // value.
  const float movingRight = jack->rightPosition_moving;
  Object* stranger = MakeObject("Crate", {0.0f, 0.0f});
  CollisionEvent touch;
  touch.other_object = stranger->GetHandle();
  // The event is handed to the trigger directly, so no physics contact is needed. A touch by
  // something other than the player must not use the trigger up.
  o->Dispatch(&touch);
  EXPECT_FALSE(trigger->Triggered);
  touch.other_object = player->GetHandle();
  o->Dispatch(&touch);
  EXPECT_TRUE(trigger->Triggered);
  EXPECT_EQ(At(Head()), glm::vec2(360.73f, 0.75f));
  EXPECT_EQ(At(Box()), glm::vec2(360.73f, 0.75f));
  EXPECT_EQ(jack->state, 2);
  EXPECT_EQ(jack->GravityDirection, glm::vec2(0.0f, -1.0f));
  EXPECT_EQ(jack->leftPosition, 330.0f);
  EXPECT_EQ(jack->rightPosition, 380.0f);
  EXPECT_EQ(jack->groundPosition, -4.27f);
  EXPECT_EQ(jack->rightPosition_moving, movingRight);
  // Once only.
  TransformOf(Head())->SetWorldTranslation({0.0f, 0.0f});
  o->Dispatch(&touch);
  EXPECT_EQ(At(Head()), glm::vec2(0.0f, 0.0f));
}

TEST_F(BossMoveTriggerTest, ADyingOrDeadBossIsLeftAlone) {
  Spawn();
  // Rolling to its death and already dead. Each round makes a new trigger, because one that has
  // fired would ignore the touch whatever the state.
  for (int state : {-1, -5}) {
    Object* o = MakeObject("BossMoveTrigger", {300.0f, 0.0f});
    o->CreateComponent<BossMoveTrigger>();
    o->InitializeObject();
    jack->state = state;
    CollisionEvent touch;
    touch.other_object = player->GetHandle();
    o->Dispatch(&touch);
    EXPECT_EQ(jack->state, state);
    EXPECT_EQ(At(Head()), kSpawner);
  }
}

// --- BossDeath ---

class BossDeathSequenceTest : public JackFixture {
 protected:
  // The base set-up has to come first, as it makes the space that is listened to.
  void SetUp() override {
    JackFixture::SetUp();
    Listen(*space, &deaths);
  }
  // Returns with the sequence just begun: the kill takes effect at once, so callers can check
  // IsDying without running a frame.
  BossDeath* Killed() {
    Engaged();
    BossDeath* death = Box()->GetComponent<BossDeath>();
    Kill(Box());
    return death;
  }
  std::vector<BossDeadEvent> deaths;
};

TEST_F(BossDeathSequenceTest, DoctorStepsLastTheirLengthPlusTwoUpdatesEach) {
  BossDeath* death = Killed();
  ASSERT_TRUE(death->IsDying);
  EXPECT_FALSE(controller->InputEnabled);
  EXPECT_TRUE(player->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
  // The lengths of steps 0 to 5 in seconds, 8.7 in all.
  const float lengths[] = {1.0f, 1.7f, 1.5f, 0.2f, 3.0f, 1.3f};
  for (int step = 0; step < 6; ++step) {
    ASSERT_EQ(death->Step, step);
    int updates = 0, during = 0;
    float elapsed = -1.0f, lastDt = 0.0f;
    while (death->IsDying && death->Step == step) {
      const float before = space->GetElapsedTime();
      // Read before the frame because the update may change it. It tells which part of the step
      // the coming frame is spent on.
      const bool inDuring = death->StepState == BossDeath::DURING;
      Frames(1);
      ++updates;
      if (inDuring) {
        ++during;
        lastDt = space->GetElapsedTime() - before;
        elapsed = death->StepElapsed;
      }
      // The last update ends the sequence and gives the protection back, so the player is only
      // expected to be invincible while the boss is still dying.
      if (death->IsDying) {
        EXPECT_TRUE(controller->invincible);
      }
    }
    EXPECT_EQ(updates, during + 2) << "step " << step;
    EXPECT_GT(elapsed, lengths[step]) << "step " << step;
    // A step ends on the first update that passes its length. For the 1.0 s step the time may stop
    // at 1.01, but without the last frame it must not yet have been over 1.0.
    EXPECT_LE(elapsed - lastDt, lengths[step] + 1e-4f) << "step " << step;
  }
  EXPECT_FALSE(death->IsDying);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_TRUE(controller->InputEnabled);
  EXPECT_FALSE(controller->invincible);
  EXPECT_FALSE(player->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
}

TEST_F(BossDeathSequenceTest, ASecondKillIsIgnoredAndOneEventGoesOut) {
  BossDeath* death = Killed();
  // 100 frames are about 1.67 s, past the 1.0 s of step 0, so a sequence restarted by the second
  // kill would show up as a lower step.
  Frames(100);
  const int step = death->Step;
  Kill(Box());
  EXPECT_EQ(death->Step, step);
  FramesUntil([&] { return !death->IsDying; }, 60 * 30);
  // Extra frames after the end, so that a second event sent late is counted too.
  Frames(30);
  EXPECT_EQ(deaths.size(), 1u);
  // It grew to about 23 and burst.
  EXPECT_TRUE(Box()->GetComponent<Fracturing>()->alreadyFractured);
}

TEST_F(BossDeathSequenceTest, WithoutAPlayerTheSequenceStillEndsInItsEvent) {
  Spawn();
  BossDeath* death = Box()->GetComponent<BossDeath>();
  // Renaming hides the player from a lookup by name while leaving it in the space, so its
  // controller can still be checked at the end.
  player->name = "Nobody";
  Kill(Box());
  ASSERT_TRUE(death->IsDying);
  FramesUntil([&] { return !death->IsDying; }, 60 * 30);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_TRUE(controller->InputEnabled);
}

TEST_F(BossDeathSequenceTest, DestroyedMidwayItGivesThePlayerBackItsControls) {
  Killed();
  // Half a second is inside the first step, so the controls are still held when the box goes.
  Frames(30);
  EXPECT_FALSE(controller->InputEnabled);
  Box()->Delete();
  Frames(2);
  EXPECT_TRUE(controller->InputEnabled);
  EXPECT_FALSE(controller->invincible);
  EXPECT_FALSE(player->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
  // Removing the box gives the controls back but does not count as the boss's death, so no event
  // goes out.
  EXPECT_EQ(deaths.size(), 0u);
}

}  // namespace
}  // namespace QX::Testing
