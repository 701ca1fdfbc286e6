// The crow's fight: its phases, its attacks and its death sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CrowTestSupport.h"
#include "EventRecorder.h"
#include "core/Events.h"
#include "core/Random.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "gameplay/enemies/Bullet.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// Puts a crow made of a head and a chain of 37 linked body nodes through its phases, attacks and
// death, one fixed update at a time. Tests enter a fight midway by writing the phase, attack state
// and step straight into the head, then wait with FramesUntil and read back the same fields.
// AwakeCrow or MakeCrow has to run first, since the tests work on the crow they leave in the
// fixture. Frames advances the whole space, while calling the head's own Update freezes the nodes
// and bullets, which position checks rely on. Weak spots, killed nodes and chain indices tie the
// phases together: what phase two records in hitNodes, phase three uses again.
class CrowPhasesTest : public CrowFixture {
 protected:
  /// Phase two's circling step, as after its dig.
  void CirclingInPhaseTwo() {
    crow->SetPhase(BirdHead::PHASE_TWO);
    crow->SetAttackState(BirdHead::AS_IDLE);
    // Written after SetPhase so that it stands whatever step the phase change itself leaves.
    crow->phaseStep = 2;
  }
  // Searches the chain from the lead at 0 towards the tail. A handle that is not in the chain
  // gives -1, so a wrong anchor shows up as a failed comparison and not as a bad access.
  int Index(const TransformHandle& t) const {
    for (std::size_t i = 0; i < crow->chain.size(); ++i)
      if (crow->chain[i] == t) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(CrowPhasesTest, PhaseOneRisesAboveThePlayerThenCirclesWithARippleOfSpikes) {
  AwakeCrow();
  // The limit of 1200 updates is 20 s at 60 updates a second. FramesUntil also stops at its limit,
  // so the step is asserted again before anything builds on it.
  const int rise = FramesUntil([&] { return crow->phaseStep == 2; }, 1200);
  ASSERT_EQ(crow->phaseStep, 2) << "risen within " << rise << " updates";
  EXPECT_GT(NodeAt(0).y, PositionOf(crow->player).y + 50.0f);
  EXPECT_EQ(crow->attackState, BirdHead::AS_IDLE);
  // The step number changes before the step's own movement settings can be relied on; two more
  // updates let step 2 apply them.
  Frames(2);
  EXPECT_FLOAT_EQ(crow->speed, 50.0f);
  EXPECT_FLOAT_EQ(crow->acceleration, 40.0f);
  EXPECT_FLOAT_EQ(crow->minimumSpeed, 30.0f);
  EXPECT_FLOAT_EQ(crow->hoverRadius, 35.0f);
  // The ripple is a function of space time, so the time is read after the last update and with no
  // update before the loop. One wave spans 4 pi, about 12.6 nodes, and the sine exceeds 0.5 for a
  // third of it, so roughly four neighbouring nodes in each wave carry spikes. As time grows, the
  // pattern moves four nodes a second towards the head.
  const float T = space->GetElapsedTime();
  for (std::size_t i = 0; i < crow->chain.size(); ++i)
    EXPECT_EQ(Node(i)->HasSpikes, std::sin(0.5f * static_cast<float>(i) + 2.0f * T) > 0.5f) << i;
}

TEST_F(CrowPhasesTest, PhaseTwoWalksItsWeakSpotToTwentyEightNineteenAndTenEachRevivedLater) {
  AwakeCrow();
  // The head looks this object up by name when a weak spot dies, and moves the killed node to it.
  // Its position is the (-30, 3) checked further down.
  Object* weapon = MakeObject("PlayerWeapon", {-30.0f, 3.0f});
  weapon->InitializeObject();
  CirclingInPhaseTwo();
  // Circling lasts 6 s, which is 360 updates. The tolerance of two updates used for times here
  // absorbs the update in which a step is entered or noticed.
  const int circled = FramesUntil([&] { return crow->phaseStep == 6; }, 600);
  EXPECT_NEAR(circled * kStep, 6.0f, 2.0f * kStep);
  EXPECT_EQ(crow->attackState, BirdHead::AS_CHARGING);
  // Chain indices in the order the weak spot visits them, nine nodes apart and moving from the
  // tail end towards the head.
  const int expected[] = {28, 19, 10};
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    Frames(2);  // the spot takes its anchor's place at the start of the head's next update
    EXPECT_EQ(Index(crow->weakSpotAnchor), expected[m]);
    EXPECT_FALSE(Spot(crow->weakSpot)->IsDead()) << "revived";
    EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(crow->weakSpot)), NodeAt(static_cast<std::size_t>(expected[m]))),
              3.0f);
    KillSpot(crow->weakSpot);
    // The kill is only noticed in the head's next update, which records the anchor in hitNodes and
    // sends the node to the weapon.
    Frames(1);
    ASSERT_EQ(crow->hitNodes.size(), static_cast<std::size_t>(m + 1));
    EXPECT_EQ(crow->hitNodes[static_cast<std::size_t>(m)], crow->chain[static_cast<std::size_t>(expected[m])]);
    BirdNode* node = Node(static_cast<std::size_t>(expected[m]));
    EXPECT_EQ(node->NodeState, BirdNode::NS_CHASE_PLAYER) << "the node leaves the body";
    EXPECT_LT(glm::distance(NodeAt(static_cast<std::size_t>(expected[m])), glm::vec2(-30.0f, 3.0f)), 0.5f)
        << "moved to the player's weapon";
    // Only the first two kills bring the spot back, 0.7 s or about 42 updates later, and each
    // revival advances the phase by one step: 7 after the first, 8 after the second. The third
    // kill has no revival to wait for.
    if (m < 2) {
      const int revived = FramesUntil([&] { return !Spot(crow->weakSpot)->IsDead(); }, 200);
      EXPECT_NEAR(revived * kStep, 0.7f, 2.0f * kStep);
      EXPECT_EQ(crow->phaseStep, 7 + m);
    }
  }
  // Step 9 waits for the running charge attack to finish its cycle, whose length varies, so only a
  // generous limit of 30 s is set and no exact time is checked.
  const int ended = FramesUntil([&] { return crow->phaseStep == 9; }, 1800);
  EXPECT_EQ(crow->phaseStep, 9) << "the third spot stays dead; the charge's cycle ended after " << ended;
  EXPECT_TRUE(Spot(crow->weakSpot)->IsDead());
}

TEST_F(CrowPhasesTest, WithoutThePlayersWeaponAKilledNodeStaysWhereItDied) {
  AwakeCrow();
  // Clears every object of that name, so the head's lookup finds nothing and its branch without a
  // weapon runs.
  for (const GameObjHandle& weapon : space->FindObjectsByName("PlayerWeapon")) weapon.Get()->Delete();
  CirclingInPhaseTwo();
  FramesUntil([&] { return crow->phaseStep == 6; }, 600);
  Frames(1);
  KillSpot(crow->weakSpot);
  const glm::vec2 before = NodeAt(28);
  crow->Update(kStep);  // the head alone: the node does not move in between
  // Exact equality is possible because only the head was updated: a change in position could only
  // come from the head moving the node.
  EXPECT_EQ(NodeAt(28), before);
  EXPECT_EQ(crow->hitNodes.size(), 1u);
}

TEST_F(CrowPhasesTest, PhaseThreeMovesItsThreeSpotsToTheHitNodesThenHuntsSixteenEightAndTheHeadWhileGrowing) {
  AwakeCrow();
  // Recreates what three kills in phase two leave behind: the nodes in kill order, each already
  // out of the body and chasing the player.
  crow->hitNodes = {crow->chain[28], crow->chain[19], crow->chain[10]};
  for (const TransformHandle& t : crow->hitNodes) BirdHead::GetNode(t)->NodeState = BirdNode::NS_CHASE_PLAYER;
  crow->SetPhase(BirdHead::PHASE_THREE);
  crow->SetAttackState(BirdHead::AS_IDLE);
  crow->phaseStep = 2;
  // Entering step 3 is what creates the second and third weak spots, so their handles are checked
  // only afterwards.
  FramesUntil([&] { return crow->phaseStep == 3; }, 600);
  ASSERT_NE(Spot(crow->weakSpot2), nullptr);
  ASSERT_NE(Spot(crow->weakSpot3), nullptr);
  EXPECT_EQ(crow->weakSpot2.Get()->name, "CrowWeakSpot2");
  EXPECT_TRUE(crow->hardMode);
  Frames(1);
  // Spots and hit nodes pair up by order: the first spot takes hitNodes[0], the second hitNodes[1]
  // and the third hitNodes[2].
  EXPECT_EQ(crow->weakSpotAnchor, crow->hitNodes[0]);
  EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(crow->weakSpot2)), PositionOf(crow->hitNodes[1])), 3.0f);
  // The middle spot dies first to show that the order of kills does not matter and that each death
  // frees its own node only. Step 4 comes once all three are dead.
  KillSpot(crow->weakSpot2);
  Frames(1);
  EXPECT_EQ(BirdHead::GetNode(crow->hitNodes[1])->NodeState, BirdNode::NS_NORMAL) << "its node rejoins the body";
  EXPECT_EQ(BirdHead::GetNode(crow->hitNodes[2])->NodeState, BirdNode::NS_CHASE_PLAYER);
  KillSpot(crow->weakSpot);
  KillSpot(crow->weakSpot3);
  Frames(1);
  EXPECT_EQ(crow->phaseStep, 4);
  // Each kill here grows the body by four nodes at every twelfth index. From 37 nodes there are
  // four such places (12, 24, 36, 48), giving 37 + 16 = 53; from 53 there are six, up to 72,
  // giving 53 + 24 = 77.
  const std::size_t sizes[] = {53, 77};
  // The target moves eight nodes closer to the head with each kill: 16, 8, then 0. Indices refer
  // to the chain as already grown by the previous kill.
  const int anchors[] = {16, 8};
  for (int k = 0; k < 2; ++k) {
    Frames(1);
    EXPECT_EQ(Index(crow->weakSpotAnchor), anchors[k]);
    KillSpot(crow->weakSpot);
    Frames(1);
    EXPECT_EQ(crow->chain.size(), sizes[k]);
  }
  // Inserting in the middle shifts every later node, so nodeNumber has to be rewritten to match
  // the new index.
  for (std::size_t i = 0; i < crow->chain.size(); ++i) EXPECT_EQ(Node(i)->nodeNumber, static_cast<int>(i));
  Frames(1);
  EXPECT_EQ(Index(crow->weakSpotAnchor), 0) << "the head picture is the last target";
  KillSpot(crow->weakSpot);
  Frames(1);
  EXPECT_EQ(crow->phase, BirdHead::PHASE_DEAD);
  EXPECT_FLOAT_EQ(crow->deathTimer, 0.0f) << "zeroed: the dive that follows ends within 5 s";
}

TEST_F(CrowPhasesTest, AThirdPhaseStartedBeforeTheSecondsKillsPutsItsSpotsWhereTheSecondsWouldHaveBeen) {
  AwakeCrow();  // a respawn on the last checkpoint: no hit nodes
  crow->SetPhase(BirdHead::PHASE_THREE);
  crow->SetAttackState(BirdHead::AS_IDLE);
  crow->phaseStep = 2;
  FramesUntil([&] { return crow->phaseStep == 3; }, 600);
  // With hitNodes empty, the spots fall back to indices 28, 19 and 10, the same places phase two
  // would have used. The second update lets them move onto their anchors.
  Frames(2);
  EXPECT_EQ(Index(crow->weakSpotAnchor), 28);
  EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(crow->weakSpot)), NodeAt(28)), 3.0f);
  EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(crow->weakSpot2)), NodeAt(19)), 3.0f);
  EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(crow->weakSpot3)), NodeAt(10)), 3.0f);
  KillSpot(crow->weakSpot);
  KillSpot(crow->weakSpot2);
  KillSpot(crow->weakSpot3);
  Frames(1);
  EXPECT_EQ(crow->phaseStep, 4);
}

TEST_F(CrowPhasesTest, GrowBodyInsertsFourPlainNodesAtEveryTwelfthIndex) {
  MakeCrow();
  crow->GrowBody();
  ASSERT_EQ(crow->chain.size(), 53u);
  // The indices are those of the finished chain. At 12, for example, the new nodes are 12 to 15
  // and the node that used to be 12 is now 16. At 48 the node after the insertion is 52, the tail.
  for (std::size_t at : {12u, 24u, 36u, 48u}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(ComponentOf<Sprite>(crow->chain[at])->getTexName(), "Crow_BodyTemp2.png");
    EXPECT_FALSE(Node(at)->HasSpikesAtAll);
    // Next points towards the head and Previous towards the tail. Both ends of each inserted group
    // are checked in both directions, because a link missed on one side would split the body
    // there.
    EXPECT_EQ(Node(at)->Next, crow->chain[at - 1]);
    EXPECT_EQ(Node(at - 1)->Previous, crow->chain[at]);
    EXPECT_EQ(Node(at + 3)->Previous, crow->chain[at + 4]);
    EXPECT_EQ(Node(at + 4)->Next, crow->chain[at + 3]);
  }
  crow->GrowBody();
  EXPECT_EQ(crow->chain.size(), 77u);
}

TEST_F(CrowPhasesTest, ACheatDiveGivesUpWithinTwoSecondsAndAFreshCrowEndsTheEncounterThroughItsDeath) {
  std::vector<BossDeadEvent> dead;
  Listen(*space, &dead);
  AwakeCrow();
  // A bird that is already flying when the boss is killed; it must be told to die exactly once
  // during the whole sequence.
  Object* bird = MakeObject("BirdThingWithHealth", {0.0f, 30.0f});
  std::vector<KillYourselfEvent> birdKilled;
  bird->InitializeObject();
  Listen(*bird, &birdKilled);
  const KillBossOnCheatsEvent kill;
  // The cheat sends the crow into a fast dive; the next update must already carry the dive's
  // speeds.
  space->Dispatch(&kill);
  Frames(1);
  EXPECT_FLOAT_EQ(crow->speed, 420.0f);
  EXPECT_FLOAT_EQ(crow->acceleration, 520.0f);
  EXPECT_FLOAT_EQ(crow->minimumSpeed, 260.0f);
  int frames = 1;
  BirdHead* fresh = nullptr;
  while (fresh == nullptr && frames < 200) {
    Frames(1);
    ++frames;
    // The old and the new crow can share the name BirdBoss, so isReformed is what tells the fresh
    // one apart.
    for (const GameObjHandle& o : space->FindObjectsByName("BirdBoss"))
      if (auto* head = ComponentOf<BirdHead>(o); head != nullptr && head->isReformed) fresh = head;
  }
  ASSERT_NE(fresh, nullptr);
  // Two seconds are 120 updates; the one extra is the update in which the dive began.
  EXPECT_LE(frames, 121);
  EXPECT_EQ(PositionOf(fresh->GetOwner()->GetComponent<Transform>()->GetHandle()), glm::vec2(0.0f, 25.0f));
  Frames(3);  // the fresh crow sets up, then ends itself
  EXPECT_TRUE(fresh->deathDone);
  EXPECT_EQ(fresh->chain.size(), 37u);
  EXPECT_TRUE(fresh->GetOwner()->GetComponent<BossDeath>()->IsDying);
  EXPECT_EQ(birdKilled.size(), 1u);
  EXPECT_EQ(Count("BirdNode") , 36) << "the old body is gone; the fresh one has 36 made nodes";
}

using CrowAttacksTest = CrowFixture;

// One attack run alone from the awake crow, the phases idle.
class CrowAttack : public CrowFixture {
 protected:
  void Run(BirdHead::AttackStates s, bool hard = false) {
    AwakeCrow();
    crow->SetPhase(BirdHead::PHASE_TWO);
    // Phase two itself rests at -1 once it hands over to its attacks, so the phase starts nothing
    // of its own and the attack under test runs undisturbed.
    crow->phaseStep = -1;
    // Set before the attack begins, so that its very first step already picks its numbers for the
    // right mode.
    crow->hardMode = hard;
    crow->SetAttackState(s);
  }
  /// The crow and its body gone, for the next case of a test.
  void RemoveCrow() {
    crow->GetOwner()->Delete();
    // The body nodes are objects of their own and are deleted one by one; those already gone are
    // skipped. Left in place, they would still be there when the next case makes its crow.
    for (const TransformHandle& t : crow->chain)
      if (Object* o = ObjectOf(t)) o->Delete();
    Frames(1);
  }
  /// Updates until the attack leaves `s`; the times its step went from `from` to 0 (a repeat).
  int RepeatsUntilLeaving(BirdHead::AttackStates s, int from, int limit = 20000) {
    int repeats = 0;
    for (int i = 0; i < limit && crow->attackState == s; ++i) {
      const int before = crow->attackStep;
      Frames(1);
      // Counts only returns to step 0 within the same attack. The last round leaves the attack
      // instead of returning, so callers add one: five volleys give four repeats.
      if (before == from && crow->attackState == s && crow->attackStep == 0) ++repeats;
    }
    return repeats;
  }
};

TEST_F(CrowAttack, SpikeVolleysNumberFiveToTenThenTheChargesTwoToFive) {
  // The number of rounds is drawn at random, so fixed seeds keep the runs repeatable while trying
  // several draws.
  for (int seed : {1, 7, 42, 1234, 20240}) {
    SCOPED_TRACE(seed);
    SeedRand(static_cast<unsigned>(seed));
    Run(BirdHead::AS_SHOOT_SPIKES);
    // A volley starts over from step 2, where it fires, while a charge starts over from step 3,
    // where it rushes; hence the different second arguments.
    const int volleys = RepeatsUntilLeaving(BirdHead::AS_SHOOT_SPIKES, 2) + 1;
    EXPECT_GE(volleys, 5);
    EXPECT_LE(volleys, 10);
    ASSERT_EQ(crow->attackState, BirdHead::AS_CHARGING);
    const int charges = RepeatsUntilLeaving(BirdHead::AS_CHARGING, 3) + 1;
    EXPECT_GE(charges, 2);
    EXPECT_LE(charges, 5);
    // The two attacks hand over to each other, so the fight alternates between them while the
    // phase rests.
    EXPECT_EQ(crow->attackState, BirdHead::AS_SHOOT_SPIKES);
    EXPECT_EQ(ComponentOf<Sprite>(crow->leadNode)->getTexName(), "Final_Crow_Idle.png");
    RemoveCrow();
  }
}

TEST_F(CrowAttack, InHardModeUpToElevenVolleys) {
  int most = 0;
  for (int seed : {1, 7, 42, 1234, 20240, 99}) {
    SeedRand(static_cast<unsigned>(seed));
    Run(BirdHead::AS_SHOOT_SPIKES, true);
    const int volleys = RepeatsUntilLeaving(BirdHead::AS_SHOOT_SPIKES, 2) + 1;
    EXPECT_GE(volleys, 5);
    EXPECT_LE(volleys, 11);
    most = std::max(most, volleys);
    RemoveCrow();
  }
  // At least one seed has to go beyond the minimum; without this, a count stuck at five would pass
  // the range checks.
  EXPECT_GT(most, 5);
}

TEST_F(CrowAttack, AVolleyArmsThreeSpikedNodesInANineBandAndFiveOrSixInHardModeAndFiresTwoBulletsEach) {
  for (bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    Run(BirdHead::AS_SHOOT_SPIKES, hard);
    Frames(1);
    const std::size_t armed = crow->spikeNodes.size();
    if (hard) {
      EXPECT_TRUE(armed == 5u || armed == 6u) << armed;
    } else {
      EXPECT_EQ(armed, 3u);
    }
    // The least distance the band's centre keeps from the ends. With 37 nodes the centre lies
    // between 4 and 33, or between 8 and 29 in hard mode.
    const int w = hard ? 8 : 4;
    EXPECT_GE(crow->spikeCenter, w);
    EXPECT_LE(crow->spikeCenter, 37 - w);
    for (const TransformHandle& t : crow->spikeNodes) EXPECT_TRUE(BirdHead::GetNode(t)->HasSpikes);
    // Bullets from the previous case may still be flying, as RemoveCrow does not delete them, so
    // only the increase is compared: three armed nodes add six.
    const int before = Count("SpikeBullet");
    FramesUntil([&] { return crow->attackStep != 1; }, 200);
    // Leaving step 1 only ends the warning; the bullets are made in the update after it.
    Frames(1);
    EXPECT_EQ(Count("SpikeBullet") - before, static_cast<int>(2 * armed));
    RemoveCrow();
  }
}

TEST_F(CrowAttack, TheBandIsShiftedInsideTheBodyWhenThePlayerIsNearItsEnd) {
  Run(BirdHead::AS_SHOOT_SPIKES);
  Frames(180);  // the body spreads out behind its lead
  PlacePlayer(NodeAt(36));
  // Going back to step 0 makes the head choose its band again around the player's new place.
  // Updating the head alone keeps the nodes where the player was just put.
  crow->attackStep = 0;
  crow->Update(kStep);
  // The player stands at node 36, too close to the tail, so the centre is pulled back to 37 - 4 =
  // 33. At node 0 it is pushed up to 4 in the same way.
  EXPECT_EQ(crow->spikeCenter, 33);
  PlacePlayer(NodeAt(0));
  crow->attackStep = 0;
  crow->Update(kStep);
  EXPECT_EQ(crow->spikeCenter, 4);
}

TEST_F(CrowAttack, TheDigRebuildsTheReformSetShelterEndsAndReleasesThreeBirdsTwoSecondsApartFromTheHead) {
  std::vector<ConstructObjectEvent> rebuilt;
  std::vector<BossReconstructOverEvent> over;
  Object* piece = MakeObject("Piece", {-20.0f, -1.0f});
  piece->InitializeObject();
  // The tag selects which objects the crow rebuilds; the listener counts the rebuild events this
  // piece receives.
  piece->AddTag("ReformFromCrow");
  Listen(*piece, &rebuilt);
  Listen(*space, &over);
  AwakeCrow();
  crow->SetPhase(BirdHead::PHASE_TWO);  // its first step starts the dig
  FramesUntil([&] { return crow->attackStep == 2; }, 1200);
  ASSERT_EQ(crow->attackStep, 2) << "reached the dig target";
  // By the time the head reaches its dig target, the whole chain must have been switched to the
  // underground state, and it must be switched back when the dig ends.
  for (std::size_t i = 0; i < 37; ++i) EXPECT_EQ(Node(i)->NodeState, BirdNode::NS_INGROUND);
  FramesUntil([&] { return crow->attackStep == 4; }, 3600);
  ASSERT_EQ(crow->attackStep, 4);
  EXPECT_EQ(rebuilt.size(), 1u);
  std::vector<int> made;
  for (int i = 0; i < 600 && crow->attackState == BirdHead::AS_DIG_THEN_SHOOT; ++i) {
    const int before = Count("BirdThingWithHealth");
    // Taken before the update, since the bird is released from where the head stands during it.
    // The allowance of 3 covers the movement within that one update.
    const glm::vec2 head = PositionOf(crow->selfTransform);
    Frames(1);
    if (Count("BirdThingWithHealth") > before) {
      // Stores the number of the update, so differences between entries are release intervals: 2 s
      // is 120 updates.
      made.push_back(i);
      const auto birds = space->FindObjectsByName("BirdThingWithHealth");
      EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(birds.back())), head), 3.0f) << "from the head object";
    }
  }
  ASSERT_EQ(made.size(), 3u);
  EXPECT_NEAR((made[1] - made[0]) * kStep, 2.0f, 2.0f * kStep);
  EXPECT_NEAR((made[2] - made[1]) * kStep, 2.0f, 2.0f * kStep);
  EXPECT_EQ(over.size(), 1u);
  EXPECT_EQ(crow->attackState, BirdHead::AS_IDLE) << "the phase's one dig ended; it circles";
  for (std::size_t i = 0; i < 37; ++i) EXPECT_EQ(Node(i)->NodeState, BirdNode::NS_NORMAL);
}

TEST_F(CrowAttack, AVolleyWarnsForOneAndAHalfSecondsOrNineTenthsInHardMode) {
  struct Case {
    bool hard;
    float seconds;
  };
  for (const Case c : {Case{false, 1.5f}, Case{true, 0.9f}}) {
    SCOPED_TRACE(c.hard);
    Run(BirdHead::AS_SHOOT_SPIKES, c.hard);
    // One update takes the attack through step 0, which picks the nodes, into step 1, the warning
    // that is then timed: 90 updates normally, 54 in hard mode.
    Frames(1);
    ASSERT_EQ(crow->attackStep, 1);
    const float before = crow->spikeNodes.empty() ? 0.0f : BirdHead::GetNode(crow->spikeNodes[0])->SpikeDistanceOffset;
    const int warned = FramesUntil([&] { return crow->attackStep != 1; }, 600);
    EXPECT_NEAR(warned * kStep, c.seconds, 2.0f * kStep);
    if (!crow->spikeNodes.empty()) {
      EXPECT_LT(BirdHead::GetNode(crow->spikeNodes[0])->SpikeDistanceOffset, before) << "the spikes drew in";
    }
    RemoveCrow();
  }
}

// Each spiked node fires from its right spike along the spike and from its left
// spike the other way, at 30.
TEST_F(CrowAttack, SpikeBulletsLeaveAlongTheirSpikesAtThirty) {
  Run(BirdHead::AS_SHOOT_SPIKES);
  FramesUntil([&] { return crow->attackStep == 2; }, 600);
  ASSERT_EQ(crow->attackStep, 2);
  struct Shot {
    glm::vec2 at, direction;
  };
  std::vector<Shot> expected;
  // The shots are worked out before the firing update, while the spikes are still posed as they
  // will be when it fires. The left spike points the other way, so its direction is negated: at
  // rotation 0 the right one fires along (1, 0) and the left along (-1, 0).
  for (const TransformHandle& t : crow->spikeNodes) {
    const BirdNode* node = BirdHead::GetNode(t);
    const Transform* right = node->GetRightSpike().Get();
    const Transform* left = node->GetLeftSpike().Get();
    const float r = right->GetWorldRotation(), l = left->GetWorldRotation();
    expected.push_back({right->GetWorldTranslation(), {std::cos(r), std::sin(r)}});
    expected.push_back({left->GetWorldTranslation(), {-std::cos(l), -std::sin(l)}});
  }
  ASSERT_FALSE(expected.empty());
  std::vector<Object*> before;
  for (const GameObjHandle& h : space->FindObjectsByName("SpikeBullet")) before.push_back(h.Get());
  crow->Update(kStep);  // the head alone: the bullets have not moved yet
  std::size_t matched = 0;
  for (const GameObjHandle& h : space->FindObjectsByName("SpikeBullet")) {
    // Skips bullets that existed before this update, leaving only those just fired.
    if (std::find(before.begin(), before.end(), h.Get()) != before.end()) continue;
    const Bullet* bullet = ComponentOf<Bullet>(h);
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->speed, 30.0f);
    const glm::vec2 at = PositionOf(QX::TransformOf(h));
    for (const Shot& shot : expected)
      if (glm::distance(at, shot.at) < 1e-3f && glm::distance(glm::normalize(bullet->direction), shot.direction) < 1e-3f)
        ++matched;
  }
  EXPECT_EQ(matched, expected.size()) << "every spike fires once, outward along itself";
}

// A charge winds up on its anticipation picture, raises its spikes on the
// "CrowSnakeDestroy" cue, charges on its attack picture with "BassCandyBoom",
// and ends on the idle picture.
TEST_F(CrowAttack, AChargeShowsItsPicturesAndPlaysItsCuesOnThePlayer) {
  // The cues play through the player's emitter, so giving the player one makes the latest cue
  // readable from _currentCue.
  AudioEmitter* ears = player->CreateComponent<AudioEmitter>();
  ears->Initialize();
  CuePool* cues = session->GetSessionSoundSpace()->GetCuePool();
  // Both cues must exist first: if a lookup gave null, the later comparison with an emitter that
  // played nothing would pass.
  ASSERT_NE(cues->GetCue("CrowSnakeDestroy"), nullptr);
  ASSERT_NE(cues->GetCue("BassCandyBoom"), nullptr);
  Run(BirdHead::AS_CHARGING);
  // Compares the texture, the sheet's grid and the frame range. The last frame counts from 0 and
  // can stop short of the grid: 9 by 8 has 72 cells, but 70 is the last one played. A failed
  // ASSERT in here leaves only the lambda, not the test.
  const auto picture = [&](const char* texture, int columns, int rows, unsigned last) {
    const Sprite* sprite = ComponentOf<Sprite>(crow->leadNode);
    const SpriteAnimation* animation = ComponentOf<SpriteAnimation>(crow->leadNode);
    EXPECT_EQ(sprite->getTexName(), texture);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetFrameDivX(), columns) << texture;
    EXPECT_EQ(animation->GetFrameDivY(), rows) << texture;
    EXPECT_FLOAT_EQ(animation->GetFrameRate(), 0.0166f) << texture;
    EXPECT_EQ(animation->GetStartFrame(), 0u) << texture;
    EXPECT_EQ(animation->GetEndFrame(), last) << texture;
  };
  Frames(1);
  picture("Final_Crow_Anticipation.png", 9, 8, 70);
  // A wind-up ends once the lead heads for the player: keep the player ahead of it.
  const auto ahead = [&] {
    const glm::vec2 v = BodyOf(crow->leadNode)->GetVelocity();
    // Normalizing a zero velocity would give an invalid position, so the player stays put until
    // the lead moves.
    if (glm::length(v) > 0.0f) PlacePlayer(NodeAt(0) + glm::normalize(v) * 20.0f);
  };
  const int wound = FramesUntil(
      [&] {
        // Run inside the condition so that the player is moved again on each check; placed just
        // once, it would fall out of line as the lead turns.
        ahead();
        return crow->attackStep == 2;
      },
      3000);
  ASSERT_EQ(crow->attackStep, 2);
  EXPECT_GE(wound * kStep, 2.4f);
  EXPECT_EQ(ears->_currentCue, cues->GetCue("CrowSnakeDestroy"));
  FramesUntil([&] { return crow->attackStep == 3; }, 600);
  ASSERT_EQ(crow->attackStep, 3);
  picture("Final_Crow_Attack.png", 7, 6, 40);
  EXPECT_EQ(ears->_currentCue, cues->GetCue("BassCandyBoom"));
  FramesUntil(
      [&] {
        ahead();
        return crow->attackState != BirdHead::AS_CHARGING;
      },
      20000);
  ASSERT_EQ(crow->attackState, BirdHead::AS_SHOOT_SPIKES);
  picture("Final_Crow_Idle.png", 8, 6, 40);
}

// Phase two's last steps: to the shoot target, hardened, spikes up, then the charges.
TEST_F(CrowPhasesTest, PhaseTwoEndsAtItsShootTargetHardenedWithItsSpikesRisingThenCharges) {
  AwakeCrow();
  crow->SetPhase(BirdHead::PHASE_TWO);
  // With no attack active, nothing but the phase's own steps steers the crow to its target.
  crow->SetAttackState(BirdHead::AS_NO_STATE);
  crow->phaseStep = 9;
  const glm::vec2 shootPoint = PositionOf(crow->shootTarget) + glm::vec2(0.0f, 10.0f);
  FramesUntil([&] { return crow->phaseStep != 9; }, 3600);
  ASSERT_EQ(crow->phaseStep, 10) << "never reached the point over the shoot target";
  EXPECT_LT(glm::distance(NodeAt(0), shootPoint), 1.5f);
  EXPECT_TRUE(ObjectOf(crow->leadNode)->HasTag("BirdHeadHard"));
  // Restarts the clock at a known moment, so the rise of the spikes can be measured from zero.
  crow->attackTimer.Reset();
  Frames(15);  // a quarter of a second: the front quarter of the body is spiked
  const std::size_t n = crow->chain.size();
  // Spikes rise from the head backwards, the whole body in one second. After 0.25 s the value is
  // 37 x 0.25 = 9.25, so nodes 0 to 9 have spikes and node 10 does not.
  const float raised = static_cast<float>(n) * crow->attackTimer.GetTime();
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(Node(i)->HasSpikes, raised > static_cast<float>(i)) << i;
  EXPECT_TRUE(Node(0)->HasSpikes);
  EXPECT_FALSE(Node(n - 1)->HasSpikes);
  // The 15 updates already run since the reset are added, so the total covers the full second.
  const int raising = FramesUntil([&] { return crow->phaseStep != 10; }, 600) + 15;
  EXPECT_EQ(crow->phaseStep, 11);
  EXPECT_NEAR(raising * kStep, 1.0f, 2.0f * kStep);
  Frames(1);
  EXPECT_FLOAT_EQ(crow->speed, 90.0f);
  EXPECT_FLOAT_EQ(crow->acceleration, 140.0f);
  EXPECT_FLOAT_EQ(crow->minimumSpeed, 50.0f);
  // Its clock runs on from the hardening: 1.5 s after it the charges begin.
  const int charging = FramesUntil([&] { return crow->phaseStep != 11; }, 600) + 1;
  EXPECT_EQ(crow->phaseStep, -1);
  EXPECT_EQ(crow->attackState, BirdHead::AS_CHARGING);
  EXPECT_NEAR((raising + charging) * kStep, 1.5f, 2.0f * kStep);
}

class BossDeathSnakeTest : public CrowFixture {};

TEST_F(BossDeathSnakeTest, OnThirtySevenNodesStepOneBurstsEightTailNodesThenTheSwellTakesEveryThirdDownToTheHead) {
  std::vector<BossDeadEvent> dead;
  Listen(*space, &dead);
  AwakeCrow();
  // Marked as the reformed crow, which goes straight into BossDeath where an ordinary one would
  // dive first.
  crow->isReformed = true;
  crow->SetPhase(BirdHead::PHASE_DEAD);
  BossDeath* death = crow->GetOwner()->GetComponent<BossDeath>();
  std::vector<int> walked;
  int frames = 0;
  int swellFrom = -1;
  while (dead.empty() && frames < 4000) {
    // The step and its state are saved before the update because the update acts on them and may
    // move on; NodeIndex is read afterwards, once entering the step has chosen its node.
    const int step = death->Step;
    const auto state = death->StepState;
    Frames(1);
    ++frames;
    if (step == 1 && state == BossDeath::ENTER) walked.push_back(death->NodeIndex);
    if (step == 3 && state == BossDeath::ENTER) swellFrom = death->NodeIndex;
  }
  // Every third node from the tail at 36 down to 15 makes eight bursts. The swell then picks up at
  // the next one, 12.
  const std::vector<int> expected = {36, 33, 30, 27, 24, 21, 18, 15};
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(swellFrom, 12) << "then 12, 9, 6, 3 and 0";
  ASSERT_EQ(dead.size(), 1u);
  EXPECT_NEAR(frames, 1930, 15) << "the player is held through the steps and the slow motion";
  EXPECT_FALSE(player->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
  EXPECT_TRUE(controller->InputEnabled);
  // Samples of the nodes that are passed over between two bursts: they must die along with their
  // neighbours although the walk never stops at them.
  for (int i : {34, 35, 13, 14}) EXPECT_TRUE(Node(static_cast<std::size_t>(i))->IAmDead) << i;
  EXPECT_EQ(death->OrbitMode, 2) << "the remains fly away";
  // One more second, to be sure the death is announced once and not again while the remains fly
  // off.
  Frames(60);
  EXPECT_EQ(dead.size(), 1u);
}

}  // namespace
}  // namespace QX::Testing
