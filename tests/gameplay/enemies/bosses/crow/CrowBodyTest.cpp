// The crow's body: the head's set-up, waking, steering and wing wave, the
// nodes' following, chasing, legs and spikes, and the bird trails.
#include <gtest/gtest.h>

#include <cmath>

#include "CrowTestSupport.h"
#include "EventRecorder.h"
#include "core/Events.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/level/machinery/NodeTrail.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "serialization/Material.h"

namespace QX::Testing {
namespace {

using BirdHeadTest = CrowFixture;

// The picture the lit frame draws: the material's, when the sprite has one.
std::string LitPicture(const Sprite& sprite) {
  // The material's texture wins over the sprite's own name, so a test that swaps pictures has to
  // check both.
  const Material* material = sprite.GetMaterial();
  return material != nullptr ? material->dif_tex_get() : sprite.getTexName();
}

// Node 0 leads and node 36 is the tail. The head makes 36 nodes and puts its own object among them
// at 18, the middle, with 18 on either side.
TEST_F(BirdHeadTest, BuildsThirtySevenNodesAroundItsOwnObjectWithTheHeadPictureInFront) {
  MakeCrow();
  ASSERT_TRUE(crow->IsSetUp());
  ASSERT_EQ(crow->chain.size(), 37u);
  EXPECT_EQ(crow->bodyNodes.size(), 36u);
  EXPECT_EQ(crow->chain[18], crow->selfTransform) << "the head's own object is node 18";
  for (std::size_t k = 0; k < 37; ++k) {
    SCOPED_TRACE(k);
    BirdNode* node = Node(k);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->nodeNumber, static_cast<int>(k));
    EXPECT_EQ(node->head, crow->selfTransform);
    // Next points towards the lead and Previous towards the tail; each is a null handle at its end
    // of the chain.
    EXPECT_EQ(node->Next, k > 0 ? crow->chain[k - 1] : TransformHandle());
    EXPECT_EQ(node->Previous, k < 36 ? crow->chain[k + 1] : TransformHandle());
    // Nodes 0, 3, 6 up to 36 carry spikes, 13 in all, which gives the 26 spikes counted below.
    EXPECT_EQ(node->HasSpikesAtAll, k % 3 == 0);
    EXPECT_EQ(node->DisableBehavior, k == 0) << "only the lead is driven by the head";
    const auto* sprite = ComponentOf<Sprite>(crow->chain[k]);
    if (k == 0) {
      EXPECT_EQ(sprite->getTexName(), "Final_Crow_Idle.png");
      EXPECT_EQ(LitPicture(*sprite), "Final_Crow_Idle.png");
      EXPECT_EQ(crow->chain[k]->GetWorldScale(), glm::vec2(17.0f, 13.0f));
      // Layer 14 against the body's 11 keeps the head picture in front.
      EXPECT_EQ(sprite->GetZlayer(), 14);
      EXPECT_EQ(sprite->scale_offset, glm::vec2(-1.0f, 1.0f));
    } else if (k % 3 == 0) {
      // 18 is a multiple of 3, so this branch also covers the head's own object, whose picture
      // must have changed in its material as well as in its sprite.
      EXPECT_EQ(sprite->getTexName(), "Crow_BodyTemp2.png");
      EXPECT_EQ(LitPicture(*sprite), "Crow_BodyTemp2.png") << "the head's own object is drawn as body too";
      EXPECT_EQ(crow->chain[k]->GetWorldScale(), glm::vec2(9.0f, 7.0f));
      EXPECT_EQ(sprite->GetZlayer(), 11);
    }
  }
  EXPECT_EQ(crow->leadNode, crow->chain[0]);
  EXPECT_TRUE(ObjectOf(crow->leadNode)->HasTag("Spike"));
  EXPECT_EQ(crow->speed, 60.0f);
  EXPECT_EQ(crow->acceleration, 60.0f);
  EXPECT_EQ(crow->minimumSpeed, 25.0f);
  ASSERT_NE(Spot(crow->weakSpot), nullptr);
  EXPECT_EQ(crow->weakSpot.Get()->name, "CrowWeakSpot");
  EXPECT_EQ(Spot(crow->weakSpot)->MaxHealth, 3);
  EXPECT_EQ(crow->weakSpotAnchor, crow->leadNode);
  // The chain and the weak spot exist as soon as the head is set up, but spikes and legs come from
  // each node's own set-up, so they can only be counted after a frame. Two legs on each of 37
  // nodes make 74.
  Frames(1);  // the nodes set themselves up
  EXPECT_EQ(Count("Spike"), 26) << "two on each of the 13 spiked segments";
  EXPECT_EQ(Count("Jump_LeftLeg_Beam") + Count("Jump_RightLeg_Beam"), 74);
  EXPECT_FALSE(crow->IsActive());
}

// Set-up is tried again until it succeeds, and a failed try leaves the chain empty, so a later one
// starts from nothing.
TEST_F(BirdHeadTest, StaysDormantNamingWhatTheLevelLacks) {
  space->GetObjectByName("Crow_Target_Shoot2").Get()->Delete();
  Frames(1);
  testing::internal::CaptureStderr();
  MakeCrow();
  Frames(2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(crow->IsSetUp());
  EXPECT_TRUE(crow->chain.empty());
  EXPECT_NE(said.find("\"Crow_Target_Shoot2\""), std::string::npos) << said;
  // The first and the last place of the name are the same, so it was printed once although the
  // head went on trying over several frames.
  EXPECT_EQ(said.find("Crow_Target_Shoot2"), said.rfind("Crow_Target_Shoot2")) << "said once: " << said;

  // A head without its own body node (the bare preset adds none) waits too.
  GameObjHandle bare = ObjectPresets::CreatePresetObject(ObjectPresets::_BirdHead, space->GetHandle(), "Bare");
  // The mark returns with both heads waiting: the crow has all it needs now, while the bare head
  // still lacks its node and must name that instead.
  MakeObject("Crow_Target_Shoot2", {-40.0f, 6.0f})->InitializeObject();
  testing::internal::CaptureStderr();
  Frames(2);
  const std::string bareSaid = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(crow->IsSetUp()) << "the archetype's head finds the mark once it exists";
  EXPECT_FALSE(ComponentOf<BirdHead>(bare)->IsSetUp());
  EXPECT_NE(bareSaid.find("BirdNode"), std::string::npos) << bareSaid;
}

TEST_F(BirdHeadTest, WakesInTheFirstUpdateWithinOneHundredThirtyAndZoomsOnTheLead) {
  std::vector<CameraTriggerEvent> camera;
  // The camera event is sent to the session, so that is where the test listens.
  Listen(*session, &camera);
  MakeCrow();
  // Half a unit outside the waking distance of 130; the second placing is half a unit inside it,
  // and a single frame must then be enough.
  PlacePlayer(kBoss + glm::vec2(-130.5f, 0.0f));
  Frames(3);
  EXPECT_FALSE(crow->IsActive());
  EXPECT_TRUE(camera.empty());
  for (std::size_t k = 0; k < 37; ++k) EXPECT_FALSE(Node(k)->HasSpikes) << "asleep, no spike is out";
  PlacePlayer(kBoss + glm::vec2(-129.5f, 0.0f));
  Frames(1);
  EXPECT_TRUE(crow->IsActive());
  // One event for the waking. The camera is anchored to the lead node and not to the head's own
  // object, which sits in the middle of the body.
  ASSERT_EQ(camera.size(), 1u);
  EXPECT_TRUE(camera[0].changeOverTime);
  EXPECT_EQ(camera[0].newAnchor, crow->leadNode);
  EXPECT_FLOAT_EQ(camera[0].newZoom, 2.5f);
  EXPECT_FLOAT_EQ(camera[0].newWeight, 0.3f);
  EXPECT_FLOAT_EQ(camera[0].theTime, 1.0f);
}

TEST_F(BirdHeadTest, TheWingWaveReachesTheTailAfterOnePointFourFourSecondsAndIsNotRestartedBySameState) {
  AwakeCrow();
  crow->SetPhase(BirdHead::PHASE_TWO);
  crow->phaseStep = -1;  // nothing else asks for waves
  crow->StartWingWave(BirdNode::WS_TUNNELING);
  const int frames = FramesUntil([&] { return !crow->waveActive; }, 200);
  EXPECT_NEAR(frames * kStep, 1.44f, 1.5f * kStep);
  for (std::size_t k = 0; k < 37; ++k) EXPECT_EQ(Node(k)->WingState, BirdNode::WS_TUNNELING);
  // The tail is set back by hand as a marker: a wave started again would overwrite it within the
  // 120 frames below, as 2 s is longer than the 1.44 s a wave takes.
  Node(36)->WingState = BirdNode::WS_NORMAL;
  crow->StartWingWave(BirdNode::WS_TUNNELING);
  EXPECT_FALSE(crow->waveActive) << "the same state does not start a wave";
  Frames(120);
  EXPECT_EQ(Node(36)->WingState, BirdNode::WS_NORMAL);
}

TEST_F(BirdHeadTest, SteeringClampsTheLeadsSpeedWhicheverNodeIsSteered) {
  AwakeCrow();
  crow->SetPhase(BirdHead::PHASE_TWO);
  crow->phaseStep = -1;
  Phys::RigidBody* lead = BodyOf(crow->leadNode);
  // SteerNode is called here outside an update, so the step it works with is set by hand.
  crow->frameTime = kStep;
  crow->speed = 10.0f;
  crow->minimumSpeed = 5.0f;
  lead->SetVelocity({100.0f, 0.0f});
  // Node 5 is the one steered, yet the speed checked is the lead's: 100 must come down to the top
  // speed of 10.
  crow->SteerNode(crow->chain[5], 0.0f, 500.0f);
  EXPECT_NEAR(glm::length(lead->GetVelocity()), 10.0f, 1e-4f) << "above the top speed: clamped";
  lead->SetVelocity({1.0f, 0.0f});
  // The lead moves at 1, under the minimum of 5, with its target straight ahead. Being raised to
  // the minimum alone would give exactly 5, so a speed above it shows that the acceleration is
  // added as well.
  crow->SteerNode(crow->leadNode, NodeAt(0).x + 100.0f, NodeAt(0).y);
  EXPECT_GT(glm::length(lead->GetVelocity()), 5.0f) << "below the minimum: raised to it and pushed on";
}

TEST_F(BirdHeadTest, TheChasingHazardRisesOnlyWhileFarBelowTheDigTarget) {
  AwakeCrow();
  Transform* hazard = space->GetObjectByName("ChasingHazard").Get()->GetComponent<Transform>();
  Frames(60);
  // The hazard climbs 7.5 a second, 0.125 a frame, so 61 steps bring it from -210 to about -202.4.
  // The tolerance of 0.3 is a little over two frames of climbing.
  EXPECT_NEAR(hazard->GetWorldTranslation().y, -210.0f + 7.5f * 61 * kStep, 0.3f);
  // The dig target is at y = -3, so this is 159 below it, just inside the 160 at which the hazard
  // waits.
  hazard->SetWorldTranslation({0.0f, -3.0f - 159.0f});
  Frames(10);
  EXPECT_FLOAT_EQ(hazard->GetWorldTranslation().y, -162.0f) << "within 160 of the dig target it waits";
  crow->SetPhase(BirdHead::PHASE_THREE);
  crow->phaseStep = 99;  // the phase idles; only the hazard moves
  // 177 below the target, it has 7 units to climb to its stop at -173. At 0.125 a frame that takes
  // 56 frames, well within the 120. The tolerance is one step, since the last one may pass the
  // mark.
  hazard->SetWorldTranslation({0.0f, -180.0f});
  Frames(120);
  EXPECT_NEAR(hazard->GetWorldTranslation().y, -3.0f - 170.0f, 7.5f * kStep + 1e-3f)
      << "in the third phase it stops 170 below the second dig target";
}

TEST_F(BirdHeadTest, TriggersSetThePhaseAndACheatKillWakesItRebuildsTheSecondSetOnceAndDives) {
  std::vector<ConstructObjectEvent> rebuilt;
  Object* second = MakeObject("Pieces2", {40.0f, -1.0f});
  second->InitializeObject();
  // Tagged before the crow is made, because the covers are already counted right after MakeCrow.
  second->AddTag("ReformFromCrow2");
  Listen(*second, &rebuilt);
  MakeCrow();
  EXPECT_EQ(Count("ReformFromCrow_Cover"), 1) << "a cover for each reform-tagged object";
  Trigger("TriggerCrowPhase2");
  EXPECT_EQ(crow->phase, BirdHead::PHASE_TWO) << "even asleep";
  EXPECT_EQ(crow->attackState, BirdHead::AS_NO_STATE);
  // A trigger with an unknown name must leave the phase as it is.
  Trigger("SomethingElse");
  EXPECT_EQ(crow->phase, BirdHead::PHASE_TWO);
  const KillBossOnCheatsEvent kill;
  space->Dispatch(&kill);
  EXPECT_TRUE(crow->IsActive());
  EXPECT_EQ(crow->phase, BirdHead::PHASE_DEAD);
  // The phase-two trigger did not rebuild the second set, so the kill has to do it on its way to
  // the dead phase.
  EXPECT_EQ(rebuilt.size(), 1u);
  EXPECT_FLOAT_EQ(crow->deathTimer, 3.0f) << "the dive starts from the timer's value";
  space->Dispatch(&kill);
  EXPECT_EQ(rebuilt.size(), 1u) << "a kill in the dead phase is ignored";
}

// The counterpart of the test above: once the phase-three trigger has come, the second set counts
// as done, and the kill sends it no event.
TEST_F(BirdHeadTest, TheThirdPhaseTriggerMarksTheSecondSetAsRebuilt) {
  std::vector<ConstructObjectEvent> rebuilt;
  Object* second = MakeObject("Pieces2", {40.0f, -1.0f});
  second->InitializeObject();
  second->AddTag("ReformFromCrow2");
  Listen(*second, &rebuilt);
  MakeCrow();
  Trigger("TriggerCrowPhase3");
  EXPECT_EQ(crow->phase, BirdHead::PHASE_THREE);
  const KillBossOnCheatsEvent kill;
  space->Dispatch(&kill);
  EXPECT_TRUE(rebuilt.empty());
}

using BirdNodeTest = CrowFixture;

// A free node behind a leader, with the player present.
struct Pair {
  // Plain pointers to components of objects in the space; they must not be used after those
  // objects are deleted.
  BirdNode* node;
  Transform* leader;
};

class BirdNodeFollow : public CrowFixture {
 protected:
  // The leader stands at the origin and the node at (distance, 0), so the distance is also the gap
  // between them. Wings and leader are set before the node's first update, in which it sets itself
  // up.
  Pair MakePair(float distance) {
    Object* lead = MakeObject("Leader", {0.0f, 0.0f});
    lead->InitializeObject();
    GameObjHandle o = ObjectPresets::CreatePresetObject(ObjectPresets::_BirdNode, space->GetHandle(), "BirdNode",
                                                        distance, 0.0f);
    BirdNode* node = ComponentOf<BirdNode>(o);
    node->HasWings = false;
    node->Next = QX::TransformOf(lead->GetHandle());
    return {node, lead->GetComponent<Transform>()};
  }
};

TEST_F(BirdNodeFollow, FollowVelocityIsZeroAtPointThreeFactorFiveFromTwentyFivePointThreeAndZeroFromAThousand) {
  struct Row {
    float distance;
    float speed;  // |velocity| after one update: min(dist, 2.5) x 40 x clamp(0.2 (dist - 0.3), 0, 5)
  };
  // At 1.3 the factor is 0.2 x 1 = 0.2, giving 1.3 x 40 x 0.2 = 10.4. At 25.3 the factor reaches
  // its cap of 5 and the distance its cap of 2.5, giving 500, and 400 away gives the same. At 1000
  // the node no longer follows.
  const Row rows[] = {{0.3f, 0.0f}, {1.3f, 1.3f * 40.0f * 0.2f}, {25.3f, 2.5f * 40.0f * 5.0f},
                      {400.0f, 2.5f * 40.0f * 5.0f}, {1000.0f, 0.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    Pair p = MakePair(row.distance);
    Phys::RigidBody* body = BodyOf(p.node->GetOwner()->GetComponent<Transform>()->GetHandle());
    // A starting velocity other than zero, so that the rows expecting 0 show the node being
    // stopped and not merely left alone.
    body->SetVelocity({3.0f, 3.0f});
    p.node->Update(kStep);
    EXPECT_NEAR(glm::length(body->GetVelocity()), row.speed, 1e-3f);
    p.node->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(BirdNodeFollow, ALeadOrALeaderlessNodeKeepsItsVelocityAndAChaserCoastsWithoutAPlayer) {
  Pair p = MakePair(10.0f);
  Phys::RigidBody* body = BodyOf(p.node->GetOwner()->GetComponent<Transform>()->GetHandle());
  p.node->Update(kStep);  // set up
  p.node->DisableBehavior = true;
  // A marker velocity: an update that steers the node would change it, so finding it unchanged
  // proves that the node was left to itself.
  body->SetVelocity({3.0f, 4.0f});
  p.node->Update(kStep);
  EXPECT_EQ(body->GetVelocity(), glm::vec2(3.0f, 4.0f));
  p.node->DisableBehavior = false;
  p.node->NodeState = BirdNode::NS_CHASE_PLAYER;
  p.node->Update(kStep);  // still follows this update (the state counts from the next)
  player->Delete();
  Frames(1);
  // Set again because the update above still followed the leader and replaced the velocity.
  body->SetVelocity({3.0f, 4.0f});
  p.node->Update(kStep);
  EXPECT_EQ(body->GetVelocity(), glm::vec2(3.0f, 4.0f)) << "no player to chase: it coasts";
}

TEST_F(BirdNodeFollow, AChaserKeepsBetweenItsSpeedsAndRejoinsOneUpdateAfterItsStateTurnsBack) {
  Pair p = MakePair(10.0f);
  Phys::RigidBody* body = BodyOf(p.node->GetOwner()->GetComponent<Transform>()->GetHandle());
  p.node->NodeState = BirdNode::NS_CHASE_PLAYER;
  PlacePlayer({10.0f, 50.0f});
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const float v = glm::length(body->GetVelocity());
    // The first three frames are left out: the chase starts an update after the state is set, and
    // the speed limits are only expected to hold after that.
    if (i > 2) {
      EXPECT_GE(v, p.node->chase_minSpeed - 1e-3f);
      EXPECT_LE(v, p.node->chase_maxSpeed + 1e-3f);
    }
  }
  p.node->NodeState = BirdNode::NS_NORMAL;
  // With the velocity at zero the first push shows. The next update only takes in the new state
  // and leaves it at zero; the one after it follows the leader again.
  body->SetVelocity({0.0f, 0.0f});
  p.node->Update(kStep);
  EXPECT_EQ(body->GetVelocity(), glm::vec2(0.0f)) << "the state changed after following: not yet";
  p.node->Update(kStep);
  EXPECT_GT(glm::length(body->GetVelocity()), 0.0f);
}

// Legs are 9.2 long on even nodes and 8 on odd ones. Lowered spikes are not deleted: their
// colliders are shifted by 9999 both ways and their particles stop, and raising them undoes both.
TEST_F(BirdNodeTest, EvenNodesHaveLongerLegsAndSpikesAreOutOnlyWhileRaised) {
  AwakeCrow();
  crow->SetPhase(BirdHead::PHASE_TWO);
  crow->phaseStep = -1;  // nothing else sets the spikes
  EXPECT_NEAR(Node(2)->leg_length, 9.2f, 1e-4f);
  EXPECT_NEAR(Node(1)->leg_length, 8.0f, 1e-4f);
  // Node 3 is the first multiple of 3 behind the lead, so it has spikes to raise.
  BirdNode* spiked = Node(3);
  spiked->HasSpikes = true;
  Frames(1);
  for (const TransformHandle& spike : {spiked->GetLeftSpike(), spiked->GetRightSpike()}) {
    EXPECT_EQ(ComponentOf<Collider>(spike)->vpropGetTlateOff(), glm::vec2(0.0f));
    EXPECT_EQ(ComponentOf<ParticleSystemData>(spike)->GetEmissionRate(), 300u);
    EXPECT_TRUE(ObjectOf(spike)->HasTag("Spike"));
  }
  spiked->HasSpikes = false;
  Frames(1);
  for (const TransformHandle& spike : {spiked->GetLeftSpike(), spiked->GetRightSpike()}) {
    EXPECT_EQ(ComponentOf<Collider>(spike)->vpropGetTlateOff(), glm::vec2(9999.0f, 9999.0f));
    EXPECT_EQ(ComponentOf<ParticleSystemData>(spike)->GetEmissionRate(), 0u);
  }
  // The spikes stand out from the segment by their offset, along their base direction.
  spiked->SpikeDistanceOffset = 0.0f;
  Frames(1);
  // Measured from the segment and not in the world, because the awake crow moves between the two
  // readings. The slack of 0.5 takes up what the motion still changes.
  const float near = glm::distance(PositionOf(spiked->GetRightSpike()), NodeAt(3));
  spiked->SpikeDistanceOffset = 6.0f;
  Frames(1);
  EXPECT_NEAR(glm::distance(PositionOf(spiked->GetRightSpike()), NodeAt(3)) - near, 6.0f, 0.5f);
  const glm::vec2 legBefore = PositionOf(spiked->leg_Left);
  // The leg is moved 10000 up at once, with no frame in between, and its object is still there to
  // be read.
  spiked->FakeDestroy();
  EXPECT_NEAR(PositionOf(spiked->leg_Left).y - legBefore.y, 10000.0f, 1e-2f);
}

TEST_F(BirdNodeTest, InTheGroundASegmentWrigglesSideways) {
  MakeCrow();
  Frames(1);
  // The crow is left asleep and has had one frame for its nodes to set themselves up before the
  // state is set by hand.
  Node(4)->NodeState = BirdNode::NS_INGROUND;
  Frames(1);
  const float T = space->GetElapsedTime();
  // The wriggle moves the sprite's offset. Each node is 0.25 radians on from the one before, so
  // node 4 has a phase of 1, and the 10 T term carries the wave along the body.
  EXPECT_NEAR(ComponentOf<Sprite>(crow->chain[4])->translation_offset.x, std::sin(0.25f * 4.0f + 10.0f * T), 1e-4f);
}

using NodeTrailTest = CrowFixture;

TEST_F(NodeTrailTest, BuildsItsChainOnceThePlayerExistsAndLinksTheDeathChainThrough) {
  player->Delete();
  Frames(1);
  Object* owner = MakeObject("Flyer", {5.0f, 5.0f});
  auto* trail = owner->CreateComponent<NodeTrail>();
  owner->CreateComponent<DeathChain>();
  owner->InitializeObject();
  // These values are set after the object is initialised but still count, because the chain is not
  // built before the player exists.
  trail->length = 4;
  trail->followSpeed = 33.0f;
  trail->followDistance = 0.3f;
  trail->nodeScale = {2.0f, 0.7f};
  Frames(3);
  EXPECT_EQ(Count("Node"), 0) << "no player yet";
  Object* p = MakeObject("Player", {0.0f, 0.0f});
  p->InitializeObject();
  Frames(2);
  const std::vector<GameObjHandle> nodes = space->FindObjectsByName("Node");
  ASSERT_EQ(nodes.size(), 4u);
  // The first node follows the owner itself and each later one the node before it, so the expected
  // leader moves along with the loop.
  TransformHandle previous = QX::TransformOf(owner->GetHandle());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(i);
    BirdNode* node = ComponentOf<BirdNode>(nodes[i]);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->nodeNumber, static_cast<int>(i));
    EXPECT_EQ(node->Next, previous);
    EXPECT_FLOAT_EQ(node->speed, 33.0f);
    EXPECT_FLOAT_EQ(node->desiredDistance, 0.3f);
    EXPECT_FLOAT_EQ(node->leg_spread, 0.2f);
    EXPECT_FALSE(node->HasWings);
    EXPECT_EQ(QX::TransformOf(nodes[i])->GetWorldScale(), glm::vec2(2.0f, 0.7f));
    previous = QX::TransformOf(nodes[i]);
    if (i + 1 < nodes.size()) {
      // The death chain runs the other way from Next: from the owner to node 0 and on towards the
      // tail. The last node has no successor to check.
      EXPECT_EQ(ComponentOf<DeathChain>(nodes[i])->NextTarget_obj, nodes[i + 1]);
      EXPECT_FLOAT_EQ(ComponentOf<DeathChain>(nodes[i])->DeathTime, 0.1f);
    }
  }
  EXPECT_EQ(owner->GetComponent<DeathChain>()->NextTarget_obj, nodes[0]);
  Frames(5);
  EXPECT_EQ(Count("Node"), 4) << "built once";
  // The nodes follow: moved away, the trail closes up behind its owner.
  TransformOf(owner)->SetWorldTranslation({25.0f, 5.0f});
  // Two seconds to close a gap of about 20. The bound of 2 is loose next to the follow distance of
  // 0.3, so only the closing up is tested, not the exact spacing.
  Frames(120);
  EXPECT_LT(glm::distance(PositionOf(QX::TransformOf(nodes[0])), glm::vec2(25.0f, 5.0f)), 2.0f);
}

}  // namespace
}  // namespace QX::Testing
