// What lets a level react to the player, in frames of 1/60 s: named triggers,
// a sign that changes, a switch door with its cut-scene, and a shadow that
// drifts and travels from node to node.
#include <cmath>
#include <string>
#include <vector>

#include "../LevelObjectWorld.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "gameplay/level/machinery/EnvironmentSprite.h"
#include "gameplay/level/machinery/EnvironmentTrigger.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/ShadowMover.h"
#include "gameplay/level/machinery/ShadowNode.h"
#include "gameplay/level/machinery/ShadowTrigger.h"
#include "gameplay/level/machinery/SwitchDoor.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// Plays the player's part by hand: a test reports a contact, dispatches an event or calls a node
// directly, then reads positions, cues and captured messages. Touches and events take effect at
// once, while deletion, the door's slide and cut-scene and the shadow's journey need frames, so
// those tests turn seconds into frame counts. ReactingWorld supplies the lookups and the floating
// player, and the door and shadow fixtures build on it. Handles stand in for pointers where a
// trigger may be deleted between frames.
class ReactingWorld : public LevelObjectWorld {
 protected:
  CueData* Cue(const std::string& name) { return space->GetSoundSpace()->GetCuePool()->GetCue(name); }
  static glm::vec2 At(const Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec2 At(const GameObjHandle& o) { return At(o.Get()); }
  // A player hanging in the air: no floor in these worlds.
  Object* FloatingPlayer(glm::vec2 at) {
    Object* p = MakePlayer(at);
    p->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
    return p;
  }
};

using EnvironmentTriggerTest = ReactingWorld;

TEST_F(EnvironmentTriggerTest, APlayersTouchAnnouncesItsNameOnceOrOnEveryContact) {
  Object* player = FloatingPlayer({0, 0});
  Object* crate = Place("Crate", {0, 0}, kBoth);
  std::vector<EnvironmentTriggerEvent> heard;
  Listen(*space, &heard);
  struct Case {
    bool kill;
    std::size_t events;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 3}}) {
    heard.clear();
    Object* o = Make("SewerGate", {0, 0}, 0);
    o->CreateComponent<EnvironmentTrigger>()->KillOnTrigger = c.kill;
    o->InitializeObject();
    const GameObjHandle trigger = o->GetHandle();
    Touch(o, crate);
    for (int frame = 0; frame < 3; ++frame) {
      // Two sub-steps: the player is reported twice in one frame.
      if (Object* live = trigger.Get()) {
        Touch(live, player);
        Touch(live, player);
      }
      Frames(1);
    }
    // Three frames with two touches give 6 when the trigger stays. With KillOnTrigger the first
    // touch announces the name, the second in the same frame adds nothing, and the object is gone
    // afterwards: 1. The crate's touch counts in neither case.
    EXPECT_EQ(heard.size(), c.kill ? 1u : 6u) << c.kill;
    for (const EnvironmentTriggerEvent& e : heard) {
      EXPECT_EQ(e.triggerName, "SewerGate");
      EXPECT_FALSE(e.m_SetUp);
    }
    EXPECT_EQ(static_cast<bool>(trigger), !c.kill);
    if (Object* live = trigger.Get()) live->Delete();
  }
}

using EnvironmentSpriteTest = ReactingWorld;

TEST_F(EnvironmentSpriteTest, ItsNameExactlyChangesTheImageAndASpritelessOneSaysSoOnce) {
  Object* sign = Make("Sign", {0, 0}, 0);
  auto* sprite = sign->CreateComponent<Sprite>();
  sprite->SetTexture("Blank.png");
  auto* swap = sign->CreateComponent<EnvironmentSprite>();
  swap->ActivatorName = "SewerGate";
  swap->NewSprite = "Circle.png";
  sign->InitializeObject();
  Object* bare = Make("BareSign", {0, 0}, 0);
  auto* bareSwap = bare->CreateComponent<EnvironmentSprite>();
  bareSwap->ActivatorName = "SewerGate";
  bareSwap->NewSprite = "Circle.png";
  bare->InitializeObject();
  EnvironmentTriggerEvent event;
  event.triggerName = "sewergate";
  space->Dispatch(&event);
  EXPECT_TRUE(sprite->getTexName().ends_with("Blank.png")) << sprite->getTexName();
  ::testing::internal::CaptureStderr();
  event.triggerName = "SewerGate";
  space->Dispatch(&event);
  // Sent twice so that the count below shows the complaint is not repeated.
  space->Dispatch(&event);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sprite->getTexName().ends_with("Circle.png")) << sprite->getTexName();
  EXPECT_EQ(Lines(said, "EnvironmentSprite: object \"BareSign\" has no Sprite"), 1) << said;
}

// Provides the two things the cut-scene acts on, a camera 20 units left of the door and a floating
// player. Switch sends its event to the door's own object, where IsSetup separates a restored
// state from a real switch.
class SwitchDoorTest : public ReactingWorld {
 protected:
  void SetUp() override {
    ReactingWorld::SetUp();
    Object* c = Make("Camera", {-20, 0}, 0);
    c->CreateComponent<Camera>();
    camera = c->CreateComponent<CameraController>();
    c->InitializeObject();
    player = FloatingPlayer({-5, 2});
  }
  // The door slides 10 units upward between its two positions. The one frame run here completes
  // the set-ups, so the tests count their frames from a door that is ready.
  SwitchDoor* MakeDoor(float timeToMove, bool mover = true) {
    Object* o = Make("Door", {0, 0}, 0);
    if (mover) o->CreateComponent<MoveObject>();
    auto* door = o->CreateComponent<SwitchDoor>();
    door->_TimeToMove = timeToMove;
    door->_OpenPosition = {0, 10};
    door->_ClosedPosition = {0, 0};
    o->InitializeObject();
    Frames(1);  // set-ups: the movers', the screen feedback's
    return door;
  }
  void Switch(SwitchDoor* door, bool on, bool setup) {
    SwitchChangeEvent change;
    change.NewState = on;
    change.IsSetup = setup;
    door->GetOwner()->Dispatch(&change);
  }
  PlayerController* Controller() { return player->GetComponent<PlayerController>(); }
  bool Gravity() { return !player->GetComponent<RigidBody>()->vpropGetIgnoreGravity(); }

  CameraController* camera = nullptr;
  Object* player = nullptr;
};

// Two clocks start with the event. The door waits 0.75 s and slides for 2 s, arriving at 2.75 s;
// the cut-scene takes 1.25 + 3.0 + 1.25 = 5.5 s, about frame 330 of the 340. The checks leave
// small gaps around those moments, as a step may fall on either side of them.
TEST_F(SwitchDoorTest, ARealSwitchFocusesTheCameraHoldsThePlayerAndSlidesTheDoorAfterAWait) {
  SwitchDoor* door = MakeDoor(2.0f);
  Object* d = door->GetOwner().Get();
  GlobalFeedback* feedback = space->GetGlobalFeedback();
  const glm::vec2 playerAt = At(player);
  Switch(door, true, false);
  EXPECT_TRUE(door->_CurrentState);
  EXPECT_FALSE(Controller()->InputEnabled);
  EXPECT_FALSE(Gravity());
  float lastY = 0.0f;
  for (int frame = 1; frame <= 340; ++frame) {
    Frames(1);
    const float t = static_cast<float>(frame) / 60.0f;
    const float y = At(d).y;
    if (t < 0.74f) {
      EXPECT_EQ(y, 0.0f) << t;
    } else if (t > 0.77f && t < 2.74f) {
      EXPECT_GT(y, lastY) << "sliding at " << t;
    } else if (t > 2.76f) {
      EXPECT_NEAR(y, 10.0f, 1e-4f) << t;
    }
    EXPECT_LE(y, 10.0f + 1e-4f);
    lastY = y;
    if (t > 1.3f && t < 4.2f) {
      // The vignette: 1.25 s to its first value, held 3.0 s, 1.25 s on to the second.
      EXPECT_NEAR(feedback->GetVignette().x, 0.5f, 1e-4f) << t;
    }
    if (t < 5.45f) {
      // The camera's focus on the door: 1.25 s there, held 3.0 s, 1.25 s back.
      EXPECT_TRUE(feedback->IsFocusing()) << t;
      EXPECT_FALSE(Controller()->InputEnabled) << t;
      EXPECT_TRUE(Controller()->GetInvincible()) << t;
      EXPECT_NEAR(glm::length(At(player) - playerAt), 0.0f, 1e-3f) << "hanging still at " << t;
    }
    if (t > 5.52f) {
      EXPECT_TRUE(Controller()->InputEnabled) << t;
      EXPECT_FALSE(Controller()->GetInvincible()) << t;
      // FloatingPlayer had switched gravity off beforehand, so the scene leaves it on at the end
      // rather than putting the earlier setting back.
      EXPECT_TRUE(Gravity()) << t;
    }
    if (t > 5.6f) {
      // Both eases end on their frame past the end, a little beyond it.
      EXPECT_FALSE(feedback->IsFocusing()) << t;
      EXPECT_NEAR(feedback->GetVignette().x, 1.0f, 0.02f) << t;
    }
  }
}

TEST_F(SwitchDoorTest, ARestoredSwitchMovesTheDoorWithoutTheCutScene) {
  SwitchDoor* door = MakeDoor(2.0f);
  Switch(door, true, true);
  Frames(1);
  EXPECT_TRUE(Controller()->InputEnabled);
  EXPECT_FALSE(Controller()->GetInvincible());
  EXPECT_FALSE(space->GetGlobalFeedback()->IsFocusing());
  // 0.75 s of waiting and 2 s of sliding make 165 frames, so 180 are enough in either direction.
  Frames(180);
  EXPECT_NEAR(At(door->GetOwner()).y, 10.0f, 1e-4f);
  Switch(door, false, true);
  Frames(180);
  EXPECT_NEAR(At(door->GetOwner()).y, 0.0f, 1e-4f);
}

// Progress measured against a time of 0 could come out infinite or not a number, so y is checked
// after each frame to be finite and within the slide. The wait of 0.75 s is 45 frames, half of the
// 90 run here.
TEST_F(SwitchDoorTest, ADoorGivenNoTimeArrivesAfterItsWaitWithoutFlyingOff) {
  SwitchDoor* door = MakeDoor(0.0f);
  Switch(door, true, true);
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    const float y = At(door->GetOwner()).y;
    ASSERT_TRUE(std::isfinite(y));
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(y, 10.0f + 1e-4f);
  }
  EXPECT_NEAR(At(door->GetOwner()).y, 10.0f, 1e-4f);
}

TEST_F(SwitchDoorTest, ADoorWithoutAMoverIsNamedOnceAndTheCutSceneStillEnds) {
  SwitchDoor* door = MakeDoor(2.0f, false);
  ::testing::internal::CaptureStderr();
  Switch(door, true, false);
  // The second switch meets the same missing mover and must not repeat the message. The scene
  // begun by the first still has to run out, which 340 frames allow for.
  Switch(door, false, true);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lines(said, "SwitchDoor: object \"Door\" has no MoveObject"), 1) << said;
  Frames(340);
  EXPECT_TRUE(Controller()->InputEnabled);
  EXPECT_EQ(At(door->GetOwner()), glm::vec2(0, 0));
}

class ShadowWorld : public ReactingWorld {
 protected:
  // The shadow leaves for the object named by NodeName once WaitTime has passed; a negative wait
  // lets it drift where it is.
  ShadowMover* MakeShadow(glm::vec2 at, float wait, const std::string& node) {
    Object* o = Make("Shadow", at, 0);
    auto* shadow = o->CreateComponent<ShadowMover>();
    shadow->WaitTime = wait;
    shadow->NodeName = node;
    o->InitializeObject();
    return shadow;
  }
  // The next name, wait and speed are what a shadow takes over when it arrives, so they describe
  // the leg after this node and not the way to it.
  ShadowNode* MakeNode(const std::string& name, glm::vec2 at, const std::string& next, float wait, float speed) {
    Object* o = Make(name, at, 0);
    auto* node = o->CreateComponent<ShadowNode>();
    node->NextNodeName = next;
    node->WaitTime = wait;
    node->NextSpeed = speed;
    o->InitializeObject();
    return node;
  }
};

using ShadowMoverTest = ShadowWorld;

TEST_F(ShadowMoverTest, DriftsWhileItWaitsThenTravelsToANodeThirtyAwayAndTakesItsValues) {
  MakeNode("NodeA", {30, 0}, "NodeB", -1.0f, 2.0f);
  ShadowMover* shadow = MakeShadow({0, 0}, 2.0f, "NodeA");
  Object* o = shadow->GetOwner().Get();
  float farthest = 0.0f;
  // 119 frames are 1.983 s, just short of the 2 s wait, so what is measured here is drift alone.
  for (int frame = 0; frame < 119; ++frame) {
    Frames(1);
    farthest = std::max(farthest, glm::length(At(o)));
  }
  EXPECT_GT(farthest, 0.0f) << "it drifts";
  EXPECT_LT(farthest, 3.0f * shadow->DriftMagnitude) << "about where it was";
  int arrived = -1;
  for (int frame = 0; frame < 60 && arrived < 0; ++frame) {
    Frames(1);
    EXPECT_LE(At(o).x, 30.0f + 1e-4f) << "never past the node";
    // Taking over the node's next name is the sign of arrival. The loop ends in that frame, so the
    // exact position can be compared before drift moves the shadow again. No NodeB is needed, as
    // the wait of -1 keeps the shadow here.
    if (shadow->NodeName == "NodeB") arrived = frame;
  }
  ASSERT_GE(arrived, 0) << "it reaches the node";
  EXPECT_EQ(At(o), glm::vec2(30, 0));
  EXPECT_FLOAT_EQ(shadow->Speed, 2.0f);
  EXPECT_EQ(shadow->WaitTime, -1.0f) << "the node ends the journey";
  Frames(120);
  EXPECT_LT(glm::length(At(o) - glm::vec2(30, 0)), 3.0f * shadow->DriftMagnitude) << "drifting at the node";
}

TEST_F(ShadowMoverTest, AFarNodeAtThirtyHertzIsReachedWithoutRunningAway) {
  MakeNode("NodeA", {0, 20}, "", -1.0f, 5.0f);
  ShadowMover* shadow = MakeShadow({0, 0}, 0.0f, "NodeA");
  // 20 x 5 / 30: uncapped, the first step would throw it 66 units past the node.
  for (int frame = 0; frame < 30 && !shadow->NodeName.empty(); ++frame) {
    space->Update(1.0f / 30.0f);
    const glm::vec2 at = At(shadow->GetOwner());
    ASSERT_TRUE(std::isfinite(at.y)) << frame;
    EXPECT_LE(at.y, 20.0f + 1e-4f) << frame;
  }
  EXPECT_EQ(shadow->NodeName, "") << "it arrived and took the node's values";
  EXPECT_EQ(At(shadow->GetOwner()), glm::vec2(0, 20));
}

TEST_F(ShadowMoverTest, AMissingNodeIsNamedOnceAndTheShadowDrifts) {
  ShadowMover* shadow = MakeShadow({0, 0}, 0.0f, "Nowhere");
  // With a wait of 0 the search starts at once; 60 steps without success must yield one message,
  // not one per step.
  Steps(60);
  EXPECT_EQ(Lines(complaints, "ShadowMover: object \"Shadow\" finds no node \"Nowhere\""), 1) << complaints;
  EXPECT_LT(glm::length(At(shadow->GetOwner())), 3.0f * shadow->DriftMagnitude);
}

using ShadowNodeTest = ShadowWorld;

TEST_F(ShadowNodeTest, PassingPlaysItsSoundAndTellsTheSpaceItsName) {
  ShadowNode* node = MakeNode("NodeA", {0, 0}, "", 0.0f, 5.0f);
  Object* o = node->GetOwner().Get();
  // Added after the node was initialized, so the node has to find its emitter later than that.
  auto* emitter = o->CreateComponent<AudioEmitter>();
  node->PassSFX = "Sewer_ShadowWake.ogg";
  std::vector<ShadowNodePassEvent> passed;
  Listen(*space, &passed);
  node->OnPassed();
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].nodeName, "NodeA");
  EXPECT_EQ(emitter->_currentCue, Cue("Sewer_ShadowWake.ogg"));
  emitter->SetCurrentCue(nullptr);
  // Without a sound name the pass is still announced, making two events in all, and the emitter
  // stays silent.
  node->PassSFX.clear();
  node->OnPassed();
  EXPECT_EQ(passed.size(), 2u);
  EXPECT_EQ(emitter->_currentCue, nullptr);
}

using ShadowTriggerTest = ShadowWorld;

// The shadow rests with a wait of -1 and no node. The trigger finds it by its object name and
// writes its own node, wait and speed into it during the touch, before a frame runs.
TEST_F(ShadowTriggerTest, APlayersTouchWakesTheShadowOncePlaysItsSoundAndDeletesIt) {
  ShadowMover* shadow = MakeShadow({0, 0}, -1.0f, "");
  Object* player = FloatingPlayer({0, 0});
  struct Case {
    const char* sound;
  };
  for (const Case& c : {Case{"Sewer_ShadowWake.ogg"}, Case{""}}) {
    Object* o = Make("WakeTrigger", {0, 0}, 0);
    auto* emitter = o->CreateComponent<AudioEmitter>();
    auto* wake = o->CreateComponent<ShadowTrigger>();
    wake->ShadowName = "Shadow";
    wake->NextNodeName = "NodeA";
    wake->WaitTime = 0.5f;
    wake->NextSpeed = 7.0f;
    wake->WakeSFX = c.sound;
    o->InitializeObject();
    const GameObjHandle trigger = o->GetHandle();
    Touch(o, player);
    EXPECT_EQ(shadow->NodeName, "NodeA");
    EXPECT_FLOAT_EQ(shadow->WaitTime, 0.5f);
    EXPECT_FLOAT_EQ(shadow->Speed, 7.0f);
    EXPECT_EQ(emitter->_currentCue, *c.sound != '\0' ? Cue(c.sound) : nullptr) << c.sound;
    // A marker value: a second wake would overwrite it with NodeA.
    shadow->NodeName = "Elsewhere";
    Touch(o, player);  // the second sub-step of the same frame
    EXPECT_EQ(shadow->NodeName, "Elsewhere") << "acts once";
    Frames(1);
    EXPECT_FALSE(trigger) << c.sound;
    // Puts the shadow back to rest, so the next case's 0.5 must come from its own trigger.
    shadow->WaitTime = -1.0f;
  }
}

TEST_F(ShadowTriggerTest, AMissingShadowIsNamedAndTheTriggerStillGoes) {
  Object* player = FloatingPlayer({0, 0});
  Object* o = Make("WakeTrigger", {0, 0}, 0);
  o->CreateComponent<ShadowTrigger>()->ShadowName = "Nobody";
  o->InitializeObject();
  const GameObjHandle trigger = o->GetHandle();
  ::testing::internal::CaptureStderr();
  // The complaint comes during the touch, while the deletion shows after the next frame, even
  // though there was nothing to wake.
  Touch(o, player);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lines(said, "ShadowTrigger: object \"WakeTrigger\" finds no shadow \"Nobody\""), 1) << said;
  Frames(1);
  EXPECT_FALSE(trigger);
}

}  // namespace
}  // namespace QX::Testing
