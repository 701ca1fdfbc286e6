// The test components: the circling light and the skeleton that runs its
// legs the way its body moves.
#include <cmath>

#include "../../../core/levels/LevelTestSupport.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/TestComponent.h"
#include "gameplay/level/flow/TestSkeletonController.h"
#include "graphics/LightComponent.h"
#include "graphics/Skeleton.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// Tests call Update on the components themselves, so time passes only by the steps a test gives
// and no physics step changes a velocity it has set.
class TestComponentsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Without an overwrite option this copy throws if a file is already there, so the scratch
    // folder must not hold the spine files yet. Joining the path this way needs QX_ASSETS_DIR to
    // be a string literal.
    fs::copy(QX_ASSETS_DIR "/spine", assets / "spine", fs::copy_options::recursive);
  }
  // The player's skeleton on a body, run by the test controller.
  struct Rig {
    // Plain pointers to components of the object MakeRig creates; Rig frees nothing, and they are
    // good only while that object lives.
    Skeleton* skeleton;
    RigidBody* body;
    TestSkeletonController* controller;
  };
  Rig MakeRig() {
    Object* o = space->CreateObject("Runner").Get();
    o->CreateComponent<Transform>();
    // A braced list is evaluated left to right, so the components are created in the order of
    // Rig's members, the controller last.
    Rig rig{o->CreateComponent<Skeleton>("Skeleton_Player.atlas", "Skeleton_Player.json", "", 0.0015f),
            o->CreateComponent<RigidBody>(), o->CreateComponent<TestSkeletonController>()};
    // Runs after all the components are added, so each can find the others while it initializes.
    o->InitializeObject();
    return rig;
  }
};

// The expected values are computed from the drawn members, so the test checks the ranges and
// formulas and not the numbers one seed happens to give.
TEST_F(TestComponentsTest, TheLightCirclesAndPulsesFromItsDraws) {
  SeedRand(7);
  Object* o = space->CreateObject("Orbit").Get();
  o->CreateComponent<Transform>();
  auto* light = o->CreateComponent<LightComponent>();
  auto* test = o->CreateComponent<TestComponent>();
  o->InitializeObject();
  EXPECT_GE(test->speed, -5.0f);
  EXPECT_LE(test->speed, 5.0f);
  EXPECT_GE(test->radius_ci1, 3.0f);
  EXPECT_LE(test->radius_ci1, 5.0f);
  EXPECT_GE(test->rad2, 25.0f);
  EXPECT_LE(test->rad2, 30.0f);
  EXPECT_EQ(test->col1.a, 1.0f);
  EXPECT_GE(light->GetDepth(), 2);
  EXPECT_LE(light->GetDepth(), 6);

  // Two halves instead of one whole second: the position must follow from the summed time, not
  // from the last step.
  test->Update(0.5f);
  test->Update(0.5f);
  const float t = 1.0f;
  // With ends 3 and 5 this is 3 + 2 * cos, so 5 at time 0 and 1 half a swing later.
  const float radius = std::min(test->radius_ci1, test->radius_ci2) +
                       std::abs(test->radius_ci1 - test->radius_ci2) * std::cos(test->radius_cspd * t);
  const glm::vec2 at = o->GetComponent<Transform>()->GetLocalTranslation();
  EXPECT_NEAR(at.x, radius * std::cos(test->speed * t), 1e-4f);
  EXPECT_NEAR(at.y, radius * std::sin(test->speed * t), 1e-4f);
  // Brightness follows a sine where both radii follow a cosine: with ends 1 and 3 it is 1 + 2 *
  // sin, starting from 1.
  EXPECT_NEAR(light->GetIntensity(),
              std::min(test->bright1, test->bright2) +
                  std::abs(test->bright1 - test->bright2) * std::sin(test->bright_spd * t),
              1e-4f);
  EXPECT_NEAR(light->GetRadius(),
              std::min(test->rad1, test->rad2) + std::abs(test->rad1 - test->rad2) * std::cos(test->rad_spd * t),
              1e-4f);
}

// Zero stands for "not set" and is replaced by a draw; another value is kept.
TEST_F(TestComponentsTest, ASavedSpeedAndLightDepthSurviveInitialize) {
  for (int saved : {0, 3}) {
    // Seeded in each round, so the draw for the zero case is the same on every run and cannot land
    // on 0 by chance.
    SeedRand(7);
    Object* o = space->CreateObject("Orbit").Get();
    o->CreateComponent<Transform>();
    auto* light = o->CreateComponent<LightComponent>();
    auto* test = o->CreateComponent<TestComponent>();
    // Has to be set before InitializeObject, which is where an unset value is drawn.
    test->speed = static_cast<float>(saved);
    light->SetDepth(saved);
    o->InitializeObject();
    if (saved != 0) {
      EXPECT_FLOAT_EQ(test->speed, 3.0f);
      EXPECT_EQ(light->GetDepth(), 3);
    } else {
      EXPECT_NE(test->speed, 0.0f);
      EXPECT_NE(light->GetDepth(), 0);
    }
  }
}

TEST_F(TestComponentsTest, TheSerializerPresetCarriesOne) {
  GameObjHandle made = ObjectPresets::CreatePresetObject(ObjectPresets::_Serializer, space->GetHandle(), "S");
  EXPECT_NE(made->GetComponent<TestComponent>(), nullptr);
}

TEST_F(TestComponentsTest, CrashEndsTheProgram) {
  TestComponent test;
  // The call runs in a child process, so the crash does not take the test program down.
  EXPECT_DEATH(test.Crash(), "");
}

TEST_F(TestComponentsTest, TheSkeletonRunsItsLegsTheWayItsBodyMoves) {
  const auto [skeleton, body, controller] = MakeRig();
  ASSERT_NE(skeleton->GetAnimationState(), nullptr);
  EXPECT_EQ(controller->sequences.size(), 4u);
  EXPECT_EQ(controller->currentMode, TestAnimationModes::IDLE);
  // One rig goes through the rows in order. 0.5 is still idle and 1.0 already runs, in either
  // direction; the last row also shows that the flip is undone after moving left.
  const struct {
    float vx;
    TestAnimationModes mode;
    bool flip;
  } cases[] = {
      {2.0f, TestAnimationModes::JUSTLEGS, false},
      {0.5f, TestAnimationModes::IDLE, false},
      {-1.0f, TestAnimationModes::JUSTLEGS, true},
      {1.0f, TestAnimationModes::JUSTLEGS, false},
  };
  for (const auto& c : cases) {
    body->SetVelocity({c.vx, 0.0f});
    controller->Update(1.0f / 60.0f);
    EXPECT_EQ(controller->currentMode, c.mode) << c.vx;
    EXPECT_EQ(skeleton->GetFlip(), c.flip ? -1 : 1) << c.vx;
  }
}

TEST_F(TestComponentsTest, TheSkeletonsSequencePlaysThrough) {
  const auto [skeleton, body, controller] = MakeRig();
  spAnimationState* state = skeleton->GetAnimationState();
  ASSERT_NE(state, nullptr);
  // Each step: the body's speed for two seconds, then what plays on the sequence's track.
  const struct {
    float vx;
    const char* animation;
  } steps[] = {{0.0f, "Idle"}, {3.0f, "JustLegs"}};
  // The rig is kept between steps, so the second one also checks the change from one animation to
  // the other.
  for (const auto& step : steps) {
    body->SetVelocity({step.vx, 0.0f});
    for (int frame = 0; frame < 120; ++frame) {
      // The controller goes first: it picks the animation, and the skeleton then advances it
      // within the same frame.
      controller->Update(1.0f / 60.0f);
      skeleton->Update(1.0f / 60.0f);
    }
    // Fetched again in each step, since a change of animation puts a new entry on the track; an
    // empty track gives null.
    spTrackEntry* entry = spAnimationState_getCurrent(state, 1);
    ASSERT_NE(entry, nullptr) << step.animation;
    EXPECT_STREQ(entry->animation->name, step.animation);
    // 120 / 60 = 2 s on the entry means the animation started with the step and ran on; restarting
    // it on each update would keep the time near 0. The tolerance is three frames.
    EXPECT_NEAR(entry->trackTime, 2.0f, 0.05f) << step.animation;
  }
}

}  // namespace
}  // namespace QX::Testing
