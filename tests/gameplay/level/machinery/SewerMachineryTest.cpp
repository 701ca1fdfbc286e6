// The sewer's machines in frames of 1/60 s (1/30 s where a rate matters):
// pistons slamming on their rhythm, a wheel set off by a name, and the block
// a piston smashes and that is rebuilt.
#include <cmath>
#include <vector>

#include "../LevelObjectWorld.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/machinery/PistonImpact.h"
#include "gameplay/level/machinery/SewerPiston.h"
#include "gameplay/level/machinery/SewerWaterWheel.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "graphics/ParticleEmitter.h"

namespace QX::Testing {
namespace {

// Builds pistons, water wheels and a breakable block, steps them frame by frame and checks
// positions, rotation, events and the cue an emitter holds. MachineWorld gives the fixtures the
// space's cue pool, whose cues are compared by pointer with the emitter's, and a way to send named
// triggers to the space. An active piston or wheel runs on time alone, so its tests count frames.
// The block reacts to contacts instead, which the tests report by hand before a frame.
class MachineWorld : public LevelObjectWorld {
 protected:
  CueData* Cue(const std::string& name) { return space->GetSoundSpace()->GetCuePool()->GetCue(name); }
  // The pool's cue as the content authors it: one track of its own file.
  void AuthorCue(const std::string& name) {
    CueData* cue = Cue(name);
    // The file name carries an extension the cue's name lacks, so a cue rebuilt as a file called
    // after itself would show in this list.
    cue->tracks.assign(1, CueTrackData{});
    cue->tracks[0].filenames = {name + ".ogg"};
  }
  void Trigger(const std::string& name) {
    EnvironmentTriggerEvent event;
    event.triggerName = name;
    space->Dispatch(&event);
  }
  static glm::vec2 At(const Component* c) { return c->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(); }
};

class SewerPistonTest : public MachineWorld {
 protected:
  // A running piston at (0, 0) heading for (0, -10), with its emitter.
  SewerPiston* MakePiston(float speed) {
    Object* o = Make("Piston", {0, 0}, 0);
    o->CreateComponent<AudioEmitter>();
    auto* p = o->CreateComponent<SewerPiston>();
    p->StartActive = true;
    p->MoveSpeed = speed;
    p->EndLocation = {0, -10};
    o->InitializeObject();
    return p;
  }
  AudioEmitter* EmitterOf(SewerPiston* p) { return p->GetOwner()->GetComponent<AudioEmitter>(); }
};

// At speed 3 a frame keeps 0.95 of the distance, and 0.95 to the fourth power is about 0.81, hence
// the fifth in four frames. Turns are expected near frames 1, 61, 121, 181 and 241; a sixth would
// fall near 301, past the 250 that are run.
TEST_F(SewerPistonTest, ClosesByAFifthOfItsDistanceEveryFourFramesAndTurnsEverySecond) {
  AuthorCue("PistonUp");
  AuthorCue("PistonDown");
  SewerPiston* p = MakePiston(3.0f);
  std::vector<int> turns;
  bool up = p->isMovingUp;
  float distance = 10.0f;
  for (int frame = 1; frame <= 250; ++frame) {
    Frames(1);
    if (p->isMovingUp != up) {
      turns.push_back(frame);
      up = p->isMovingUp;
      EXPECT_EQ(EmitterOf(p)->_currentCue, Cue(up ? "PistonUp" : "PistonDown")) << frame;
    } else if (frame < 40) {
      // 3 x 1/60 of the way each frame: the distance left shrinks by 0.95.
      const float now = glm::length(p->goalPosition - At(p));
      EXPECT_NEAR(now / distance, 0.95f, 1e-4f) << frame;
    }
    // Measured again on a turning frame too: a turn changes goalPosition, and the next ratio must
    // start from the distance to the new goal.
    distance = glm::length(p->goalPosition - At(p));
  }
  ASSERT_EQ(turns.size(), 5u);
  EXPECT_EQ(turns[0], 1) << "a record's delay of 0 turns in the first active frame";
  for (std::size_t k = 1; k < turns.size(); ++k) EXPECT_NEAR(turns[k] - turns[k - 1], 60, 1) << k;
  // The pool's cues were played as authored, not rebuilt as files named after them.
  for (const char* name : {"PistonUp", "PistonDown"}) {
    ASSERT_EQ(Cue(name)->tracks.size(), 1u) << name;
    EXPECT_EQ(Cue(name)->tracks[0].filenames, std::vector<std::string>{std::string(name) + ".ogg"}) << name;
  }
}

// A fresh piston turns in its first frame, so one frame shows which cue it chose: waits of 1 and 0
// leave PistonUp on the emitter, -0.5 puts the start sound there instead.
TEST_F(SewerPistonTest, ItsStartSoundPlaysOnlyWhenTheNewWaitIsNegative) {
  struct Case {
    float wait;
    bool hisses;
  };
  for (const Case& c : {Case{1.0f, false}, Case{0.0f, false}, Case{-0.5f, true}}) {
    SewerPiston* p = MakePiston(3.0f);
    p->FullyCloseWaitTime = c.wait;
    p->StartSFXName = "Sewer_PistonHiss.ogg";
    p->Volume = 0.4f;
    Frames(1);
    EXPECT_EQ(EmitterOf(p)->_currentCue == Cue("Sewer_PistonHiss.ogg"), c.hisses) << c.wait;
    EXPECT_EQ(EmitterOf(p)->_currentCue == Cue("PistonUp"), !c.hisses) << c.wait;
    if (c.hisses) {
      EXPECT_FLOAT_EQ(Cue("Sewer_PistonHiss.ogg")->tracks.at(0).properties["volume"].propFloat, 0.4f);
    }
    p->GetOwner()->Delete();
  }
}

TEST_F(SewerPistonTest, WithNoSpeedItStillTurnsAndSoundsButStaysPut) {
  SewerPiston* p = MakePiston(0.0f);
  int turns = 0;
  bool up = p->isMovingUp;
  for (int frame = 0; frame < 130; ++frame) {
    // Cleared before the frame, so a cue found afterwards was set by this frame's turn and not
    // left over from an earlier one.
    EmitterOf(p)->SetCurrentCue(nullptr);
    Frames(1);
    if (p->isMovingUp != up) {
      ++turns;
      up = p->isMovingUp;
      EXPECT_NE(EmitterOf(p)->_currentCue, nullptr) << frame;
    }
    EXPECT_EQ(At(p), glm::vec2(0, 0));
  }
  EXPECT_EQ(turns, 3);
}

TEST_F(SewerPistonTest, AFastPistonAtThirtyHertzStaysBetweenItsEnds) {
  // 200 x 1/30 of the way a frame would overshoot and run away; a step stops at the goal.
  SewerPiston* p = MakePiston(200.0f);
  // 200 / 30 is about 6.67 of the way: without the stop, a piston 10 units from its goal would
  // land 56.7 units beyond it, and farther off with each frame. The 200 frames last 6.7 s, long
  // enough for several turns.
  for (int frame = 0; frame < 200; ++frame) {
    space->Update(1.0f / 30.0f);
    const glm::vec2 at = At(p);
    ASSERT_TRUE(std::isfinite(at.y)) << frame;
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_GE(at.y, -10.0f) << frame;
    EXPECT_LE(at.y, 0.0f) << frame;
  }
}

TEST_F(SewerPistonTest, ASleepingPistonKeepsStillUntilItsNameAndRemembersWhereItStarted) {
  Object* o = Make("Piston", {3, 4}, 0);
  o->CreateComponent<AudioEmitter>();
  auto* p = o->CreateComponent<SewerPiston>();
  // StartActive is left alone here, so the piston waits for ActivatorName; the comparison is
  // case-sensitive, as the lower-case name below shows.
  p->MoveSpeed = 3.0f;
  p->EndLocation = {3, -6};
  p->ActivatorName = "Valve";
  o->InitializeObject();
  Frames(10);
  EXPECT_EQ(p->startLocation, glm::vec2(3, 4)) << "set up whether or not it runs";
  Trigger("valve");
  Frames(10);
  EXPECT_EQ(At(p), glm::vec2(3, 4));
  Trigger("Valve");
  Frames(1);
  EXPECT_TRUE(p->StartActive);
  EXPECT_LT(At(p).y, 4.0f);
}

using SewerWaterWheelTest = MachineWorld;

TEST_F(SewerWaterWheelTest, TurnsAndSoundsOnceItsNameArrives) {
  Object* o = Make("Wheel", {0, 0}, 0);
  auto* emitter = o->CreateComponent<AudioEmitter>();
  auto* wheel = o->CreateComponent<SewerWaterWheel>();
  wheel->RotationSpeed = 1.5f;
  wheel->ActivatorName = "Valve";
  wheel->SFXName = "Sewer_Wheel.ogg";
  wheel->Volume = 0.4f;
  o->InitializeObject();
  Frames(30);
  EXPECT_EQ(TransformOf(o)->GetWorldRotation(), 0.0f);
  EXPECT_EQ(emitter->_currentCue, nullptr);
  Trigger("Valve");
  EXPECT_EQ(emitter->_currentCue, Cue("Sewer_Wheel.ogg"));
  EXPECT_FLOAT_EQ(Cue("Sewer_Wheel.ogg")->tracks.at(0).properties["volume"].propFloat, 0.4f);
  Frames(60);
  EXPECT_NEAR(TransformOf(o)->GetWorldRotation(), 1.5f, 1e-4f);
  // The same name again: still turning as before, its sound started anew.
  emitter->SetCurrentCue(nullptr);
  Trigger("Valve");
  EXPECT_EQ(emitter->_currentCue, Cue("Sewer_Wheel.ogg"));
  Frames(60);
  // This is 1.5 a second for two seconds. A second name that doubled the speed would give 4.5, one
  // that switched the wheel off 1.5.
  EXPECT_NEAR(TransformOf(o)->GetWorldRotation(), 3.0f, 1e-4f);
}

TEST_F(SewerWaterWheelTest, WithoutAnEmitterItTurnsAndSaysItsSoundIsNotPlayed) {
  Object* o = Make("Wheel", {0, 0}, 0);
  auto* wheel = o->CreateComponent<SewerWaterWheel>();
  wheel->RotationSpeed = 1.0f;
  wheel->ActivatorName = "Valve";
  wheel->SFXName = "Sewer_Wheel.ogg";
  o->InitializeObject();
  ::testing::internal::CaptureStderr();
  // The message comes with the trigger itself, since the capture ends before the next frame; the
  // missing sound does not keep the wheel from turning.
  Trigger("Valve");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("SewerWaterWheel: object \"Wheel\" has no AudioEmitter"), std::string::npos) << said;
  Frames(60);
  EXPECT_NEAR(TransformOf(o)->GetWorldRotation(), 1.0f, 1e-4f);
}

// Links the block to its rubble and dust by object name. Both are made after the block is
// initialized, so the names have to be looked up later than that. Break and rebuild events arrive
// at the rubble, where the two vectors record them.
class PistonImpactTest : public MachineWorld {
 protected:
  void SetUp() override {
    MachineWorld::SetUp();
    Object* block = Make("Block", {0, 0}, 0);
    impact = block->CreateComponent<PistonImpact>();
    impact->_BreakSprite = "Rubble";
    impact->_RubbleParticle = "Dust";
    block->InitializeObject();
    rubble = Place("Rubble", {0, 0}, 0);
    Listen(*rubble, &breaks);
    Listen(*rubble, &rebuilds);
    Object* dust = Make("Dust", {0, 0}, 0);
    dust->CreateComponent<ParticleEmitter>();
    dust->InitializeObject();
    head = Make("Head", {0, 1}, 0);
    head->CreateComponent<HazardCollider>();
    head->InitializeObject();
  }
  // The camera the screen shake reaches, made before the first frame starts the feedback.
  CameraController* MakeCamera() {
    Object* o = Make("Camera", {0, 0}, 0);
    o->CreateComponent<Camera>();
    auto* controller = o->CreateComponent<CameraController>();
    o->InitializeObject();
    return controller;
  }

  PistonImpact* impact = nullptr;
  Object* rubble = nullptr;
  Object* head = nullptr;
  std::vector<FractureObjectEvent> breaks;
  std::vector<ConstructObjectEvent> rebuilds;
};

// The touch is reported anew before each frame, and a frame without a report is how the block
// learns that the hazard has left. Sixty frames are a full second, well past the 0.3 s delay, so
// here the resting hazard alone holds the rebuild back.
TEST_F(PistonImpactTest, AHazardRestingOnItBreaksItOnceAndItIsRebuiltWhenTheHazardHasLeft) {
  Frames(1);
  for (int frame = 0; frame < 60; ++frame) {
    Touch(impact->GetOwner().Get(), head);
    Touch(impact->GetOwner().Get(), head);  // two contacts of one frame
    Frames(1);
  }
  EXPECT_EQ(breaks.size(), 1u);
  EXPECT_TRUE(rebuilds.empty()) << "not while the hazard rests on it";
  Frames(1);
  EXPECT_EQ(rebuilds.size(), 1u) << "the delay long passed: rebuilt once the hazard is gone";
  Frames(60);
  EXPECT_EQ(breaks.size(), 1u);
  EXPECT_EQ(rebuilds.size(), 1u);
}

TEST_F(PistonImpactTest, AQuickTouchIsRebuiltOnceTheDelayHasPassedAndAnotherBodyDoesNothing) {
  Object* crate = Place("Crate", {0, 1}, 0);
  Frames(1);
  Touch(impact->GetOwner().Get(), crate);
  Frames(5);
  EXPECT_TRUE(breaks.empty());
  Touch(impact->GetOwner().Get(), head);
  // 17 frames are 0.283 s and 20 are 0.333 s, so a rebuild due at 0.3 s must fall within the three
  // frames that follow.
  Frames(17);
  EXPECT_EQ(breaks.size(), 1u);
  EXPECT_TRUE(rebuilds.empty()) << "not before 0.3 s";
  Frames(3);
  EXPECT_EQ(rebuilds.size(), 1u);
  // A touch that starts again breaks it again.
  Touch(impact->GetOwner().Get(), head);
  Frames(1);
  EXPECT_EQ(breaks.size(), 2u);
}

TEST_F(PistonImpactTest, ThePlayersCameraShakesLessWithDistanceAndNotFromForty) {
  CameraController* camera = MakeCamera();
  Object* player = MakePlayer({0, 0});
  player->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
  Frames(1);
  struct Case {
    float distance, amplitude;  // 0: no shake
  };
  // The shake is full up to 10, half as strong at 20 and gone at exactly 40, so that limit itself
  // is already out of reach.
  for (const Case& c : {Case{5, 0.5f}, Case{10, 0.5f}, Case{20, 0.25f}, Case{40, 0}, Case{60, 0}}) {
    TransformOf(player)->SetWorldTranslation({c.distance, 0});
    // Reset so that the value read below comes from this case's break and not from an earlier
    // shake.
    camera->shakeAmplitude = 0.0f;
    Touch(impact->GetOwner().Get(), head);
    Frames(1);
    EXPECT_NEAR(camera->shakeAmplitude, c.amplitude, 1e-5f) << c.distance;
    Frames(60);  // the touch ends, the shake is over
  }
}

}  // namespace
}  // namespace QX::Testing
