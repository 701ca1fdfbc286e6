// Level furniture moved without physics: timed legs, carried riders, spins,
// parallax and late parenting, in frames of 1/60 s (and 1/30 s where a rate
// matters).
#include <algorithm>
#include <cmath>
#include <vector>

#include "../LevelObjectWorld.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "gameplay/level/machinery/ConstantRotation.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/MovingPlatform.h"
#include "gameplay/level/machinery/Parallax.h"
#include "gameplay/level/objects/ParentOnInit.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// Checks objects that move by changing their Transform: timed legs, platforms carrying riders,
// constant spins, parallax layers and late parenting. MakeMover writes up to five legs into a
// MoveObject's numbered fields; the mover turns them into its `legs` and `durations` lists in its
// first update, which itself moves nothing. Most tests therefore spend one frame on set-up before
// they count time. MovingPlatform takes its velocity from the MoveObject on the same object, so
// its tests reuse this fixture.
class MoveObjectTest : public LevelObjectWorld {
 public:
  struct Legs {
    std::vector<glm::vec2> moves;
    std::vector<float> times;
  };

 protected:
  // A mover at `at` with the legs in its fields, not yet updated.
  MoveObject* MakeMover(glm::vec2 at, const Legs& legs, MoveObjectType type, bool emitter = false) {
    Object* o = Make("Mover", at, 0);
    auto* m = o->CreateComponent<MoveObject>();
    if (emitter) o->CreateComponent<AudioEmitter>();
    // These tables map a leg's index to the numbered fields. There are five slots and the loop
    // below does not check the index, so a test may pass at most five legs.
    glm::vec2* moves[] = {&m->move_1, &m->move_2, &m->move_3, &m->move_4, &m->move_5};
    float* times[] = {&m->time_1, &m->time_2, &m->time_3, &m->time_4, &m->time_5};
    for (std::size_t k = 0; k < legs.moves.size(); ++k) {
      *moves[k] = legs.moves[k];
      *times[k] = legs.times[k];
    }
    // Tells the mover how many of the five slots count; the others keep their defaults.
    m->movements_amount = static_cast<int>(legs.moves.size());
    m->m_MovementType = type;
    o->InitializeObject();
    return m;
  }
  static glm::vec2 At(const Component* c) { return c->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec2 At(const Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }
  CueData* Cue(const char* name) { return space->GetSoundSpace()->GetCuePool()->GetCue(name); }
};

// The three legs right, up and left, as displacements and as the places they reach.
const MoveObjectTest::Legs kAmountLegs{{{1, 0}, {0, 1}, {-1, 0}}, {1, 1, 1}};
// The places are the running sums of the amounts above from a start at (0, 0): (1, 0), then (1,
// 1), then (0, 1). A mover starting elsewhere would make the two lists describe different paths.
const MoveObjectTest::Legs kPositionLegs{{{1, 0}, {1, 1}, {0, 1}}, {1, 1, 1}};

TEST_F(MoveObjectTest, ThreeLegsTraceTheSamePathAsAmountsAndAsPlacesWithNoCornerOvershoot) {
  struct Case {
    MoveObjectType type;
    const Legs* legs;
    int hz;
  };
  for (const Case& c : {Case{MoveObjectType::AMOUNT, &kAmountLegs, 60}, Case{MoveObjectType::POSITION, &kPositionLegs, 60},
                        Case{MoveObjectType::AMOUNT, &kAmountLegs, 30}, Case{MoveObjectType::POSITION, &kPositionLegs, 30}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.hz) + " Hz");
    MoveObject* m = MakeMover({0, 0}, *c.legs, c.type);
    const float dt = 1.0f / static_cast<float>(c.hz);
    space->Update(dt);
    EXPECT_EQ(At(m), glm::vec2(0, 0)) << "the set-up frame moves nothing";
    const glm::vec2 corners[] = {{1, 0}, {1, 1}, {0, 1}};
    // The extremes are gathered in every frame, because a mover that overshoots a corner and comes
    // back would pass the checks made once a second.
    glm::vec2 lowest(0.0f), highest(0.0f);
    for (int second = 0; second < 3; ++second) {
      for (int f = 0; f < c.hz; ++f) {
        space->Update(dt);
        lowest = glm::min(lowest, At(m));
        highest = glm::max(highest, At(m));
      }
      EXPECT_NEAR(At(m).x, corners[second].x, 1e-3f) << "second " << second + 1;
      EXPECT_NEAR(At(m).y, corners[second].y, 1e-3f) << "second " << second + 1;
    }
    // One update beyond the last leg: the mover must stay at its end, drop its finished legs and
    // report no velocity.
    space->Update(dt);
    EXPECT_NEAR(At(m).x, 0.0f, 1e-4f);
    EXPECT_NEAR(At(m).y, 1.0f, 1e-4f);
    EXPECT_GE(lowest.x, -1e-4f);
    EXPECT_GE(lowest.y, -1e-4f);
    EXPECT_LE(highest.x, 1.0f + 1e-4f);
    EXPECT_LE(highest.y, 1.0f + 1e-4f);
    EXPECT_TRUE(m->legs.empty());
    EXPECT_TRUE(m->durations.empty());
    EXPECT_EQ(m->GetVelocity(), glm::vec2(0, 0));
    // Each case makes its own mover, so the finished one is removed before the next.
    m->GetOwner()->Delete();
  }
}

TEST_F(MoveObjectTest, AFrameAcrossACornerSplitsBetweenTheTwoLegs) {
  // Legs of 0.99 s at 30 Hz: each corner falls inside a frame.
  MoveObject* m = MakeMover({0, 0}, {{{1, 0}, {0, 1}}, {0.99f, 0.99f}}, MoveObjectType::AMOUNT);
  const float dt = 1.0f / 30.0f;
  space->Update(dt);
  // The first leg uses 0.99 s of this second and the remaining 0.01 s goes to the second leg,
  // which gives y = 0.01 / 0.99, about 0.0101. Dropping the rest of the frame at the corner would
  // leave y at 0.
  for (int f = 0; f < 30; ++f) space->Update(dt);  // 1.0 s: 0.01 s into the second leg
  EXPECT_NEAR(At(m).x, 1.0f, 1e-4f);
  EXPECT_NEAR(At(m).y, 0.01f / 0.99f, 1e-4f);
  // 2.0 s in all against 1.98 s of legs: the surplus must not carry the mover beyond its goal.
  for (int f = 0; f < 30; ++f) space->Update(dt);
  EXPECT_NEAR(At(m).x, 1.0f, 1e-4f);
  EXPECT_NEAR(At(m).y, 1.0f, 1e-4f);
}

TEST_F(MoveObjectTest, AReverseLoopRunsTheLegsForwardsThenBackwardsNegated) {
  MoveObject* m = MakeMover({2, 3}, {{{1, 0}, {0, 2}, {-3, 0}}, {1, 1, 1}}, MoveObjectType::AMOUNT);
  // Set after InitializeObject but before the first update, which is still early enough.
  m->m_IsLooping = m->m_IsReverseLoop = true;
  Frames(1);
  // Half-way through each second: legs 0, 1, 2, then 2, 1, 0 negated, then 0
  // again; where it is then, within a frame's movement (each turn starts afresh).
  struct Half {
    glm::vec2 velocity, at;
  };
  // From (2, 3) the corners are (3, 3), (3, 5) and (0, 5). The first leg back is the last one
  // negated, so the mover is at (1.5, 5) in both the third and the fourth second, going opposite
  // ways.
  const Half expected[] = {{{1, 0}, {2.5f, 3}}, {{0, 2}, {3, 4}},  {{-3, 0}, {1.5f, 5}}, {{3, 0}, {1.5f, 5}},
                           {{0, -2}, {3, 4}},   {{-1, 0}, {2.5f, 3}}, {{1, 0}, {2.5f, 3}}};
  for (int second = 0; second < 7; ++second) {
    // Sampling in the middle of each second keeps the velocity check clear of the turns, whose
    // exact frame may shift slightly.
    Frames(30);
    EXPECT_NEAR(m->GetVelocity().x, expected[second].velocity.x, 1e-4f) << "second " << second;
    EXPECT_NEAR(m->GetVelocity().y, expected[second].velocity.y, 1e-4f) << "second " << second;
    // The fastest leg covers 3 / 60 = 0.05 in a frame, so 0.06 allows a lag of one frame but not
    // of two.
    EXPECT_NEAR(At(m).x, expected[second].at.x, 0.06f) << "second " << second;
    EXPECT_NEAR(At(m).y, expected[second].at.y, 0.06f) << "second " << second;
    Frames(30);
  }
  EXPECT_FALSE(m->legs.empty()) << "it loops on";
}

TEST_F(MoveObjectTest, ATriggeredMoverWaitsForItsNameThenItsDelayFromTheNextUpdate) {
  MoveObject* m = MakeMover({0, 0}, {{{6, 0}}, {1}}, MoveObjectType::AMOUNT);
  m->Triggered = false;
  m->TriggerName = "A";
  m->_DelayOnceTriggered = 0.5f;
  Frames(20);
  EnvironmentTriggerEvent other;
  other.triggerName = "B";
  // Every mover in the space may hear the event; only one whose TriggerName matches may react.
  space->Dispatch(&other);
  Frames(20);
  EXPECT_FALSE(m->Triggered);
  EXPECT_EQ(At(m), glm::vec2(0, 0));
  EnvironmentTriggerEvent named;
  named.triggerName = "A";
  space->Dispatch(&named);
  // The flag changes during the dispatch itself, while the delay waits for updates to count it
  // down.
  EXPECT_TRUE(m->Triggered);
  Frames(29);
  EXPECT_EQ(At(m), glm::vec2(0, 0)) << "0.5 s counted from the first update after the trigger";
  // At 6 units a second a frame moves 0.1. These two frames straddle the end of the delay, so one
  // or two of them move the mover, which stays under 0.25.
  Frames(2);
  EXPECT_GT(At(m).x, 0.0f);
  EXPECT_LT(At(m).x, 0.25f);
}

TEST_F(MoveObjectTest, EachLegFasterThanAHundredthPlaysThePoolCuePistonUp) {
  MoveObject* m = MakeMover({0, 0}, {{{1, 0}, {0, 0.005f}, {0, 1}}, {1, 1, 1}}, MoveObjectType::AMOUNT, true);
  auto* emitter = m->GetOwner()->GetComponent<AudioEmitter>();
  Frames(1);
  EXPECT_EQ(emitter->_currentCue, Cue("PistonUp")) << "the set-up starts the first leg";
  // Cleared so that a cue seen later can only come from a later leg.
  emitter->SetCurrentCue(nullptr);
  // 60 frames finish the first leg and one more makes sure the slow second leg has begun.
  Frames(61);
  EXPECT_EQ(emitter->_currentCue, nullptr) << "0.005 units a second is too slow to sound";
  Frames(60);
  EXPECT_EQ(emitter->_currentCue, Cue("PistonUp"));
}

TEST_F(MoveObjectTest, LegsOfNoTimeLastAMillisecondInTheFieldsAndInSetMovement) {
  MoveObject* fields = MakeMover({0, 0}, {{{1, 0}}, {0}}, MoveObjectType::AMOUNT);
  Frames(1);
  // The correction is written back to the field as well as to the list built from it.
  EXPECT_FLOAT_EQ(fields->time_1, 0.001f);
  ASSERT_EQ(fields->durations.size(), 1u);
  EXPECT_FLOAT_EQ(fields->durations[0], 0.001f);
  MoveObject* set = MakeMover({0, 0}, {}, MoveObjectType::NO_TYPE);
  // Both durations are raised to a millisecond, the zero one and the one that is merely tiny. The
  // second leg then runs at 5 / 0.001 = 5000 units a second, large but finite.
  set->SetMovement({{0, 0}, {5, 0}}, {0.0f, 1e-7f}, MoveObjectType::POSITION, false, false);
  EXPECT_TRUE(std::isfinite(set->GetVelocity().x));
  // The two legs take 2 ms together, far less than a frame, so a single update has to run through
  // both.
  Frames(2);
  EXPECT_NEAR(At(set).x, 5.0f, 1e-4f) << "both legs done within a frame, no further";
  EXPECT_TRUE(set->legs.empty());
}

TEST_F(MoveObjectTest, SetMovementBeforeTheFirstUpdateReplacesTheFieldLegs) {
  MoveObject* m = MakeMover({1, 1}, kAmountLegs, MoveObjectType::AMOUNT);
  // The first place is where the mover already stands, so that leg is a pause of 0.5 s. If the
  // first update still read the fields, the mover would trace the square's corners instead.
  m->SetMovement({{1, 1}, {1, 4}}, {0.5f, 1.0f}, MoveObjectType::POSITION, false, false);
  // The legs take 1.5 s, which is 90 frames; the rest shows that it stays there.
  Frames(100);
  EXPECT_NEAR(At(m).x, 1.0f, 1e-4f);
  EXPECT_NEAR(At(m).y, 4.0f, 1e-4f);
}

using MovingPlatformTest = MoveObjectTest;

TEST_F(MovingPlatformTest, CarriesEachBodyThatTouchedOnceByItsMoversVelocity) {
  MoveObject* m = MakeMover({0, 0}, {{{6, 0}}, {1}}, MoveObjectType::AMOUNT);
  Object* platform = m->GetOwner().Get();
  // MakeMover has already initialised the object, so a component added afterwards is initialised
  // by hand.
  platform->CreateComponent<MovingPlatform>()->Initialize();
  Object* crate = Place("Crate", {0, 5}, kBody);
  // Without gravity the crate's position changes only by being carried.
  crate->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
  Object* prop = Place("Prop", {0, 8}, 0);  // no body: never carried
  // The mover's set-up frame; before it there is no velocity to hand on.
  Frames(1);
  Touch(platform, crate);
  // The same body reported twice in one frame must be carried once: 6 / 60 = 0.1, not 0.2.
  Touch(platform, crate);
  Touch(platform, prop);
  Frames(1);
  EXPECT_NEAR(At(crate).x, 0.1f, 1e-4f) << "6 units a second for 1/60 s, once";
  EXPECT_EQ(At(prop), glm::vec2(0, 8));
  // Riders are forgotten after each update, so a body has to touch again to be carried again.
  Frames(1);
  EXPECT_NEAR(At(crate).x, 0.1f, 1e-4f) << "no touch, no carry";
  // A rider deleted after its touch is skipped.
  Touch(platform, crate);
  // The platform still has this touch recorded when its update comes, and has to cope with the
  // rider being gone.
  crate->Delete();
  Frames(1);
  EXPECT_NEAR(At(m).x, 0.3f, 1e-4f);
}

using ConstantRotationTest = LevelObjectWorld;

TEST_F(ConstantRotationTest, TurnsByItsSpeedEachSecond) {
  Object* o = Make("Fan", {0, 0}, 0);
  o->CreateComponent<ConstantRotation>()->rotationSpeed = 2.0f;
  o->InitializeObject();
  // 60 frames make one second, so the angle equals the speed. It stays below half a turn, which
  // keeps the comparison free of wrap-around.
  Frames(60);
  EXPECT_NEAR(TransformOf(o)->GetWorldRotation(), 2.0f, 1e-4f);
}

using ParallaxTest = LevelObjectWorld;

TEST_F(ParallaxTest, TheSpriteLagsByItsSpeedsShareOfTheDistanceToTheCamera) {
  Object* camera = Place("Camera", {2, 1}, 0);
  space->camera = camera->GetHandle();
  struct Case {
    glm::vec2 speeds, offset;
  };
  // The layer at (12, 5): 10 right of and 4 above the camera.
  for (const Case& c : {Case{{0.5f, 1.0f}, {-5, 0}}, Case{{1, 1}, {0, 0}}, Case{{0, 0}, {-10, -4}}}) {
    Object* layer = Make("Layer", {12, 5}, 0);
    auto* sprite = layer->CreateComponent<Sprite>();
    auto* parallax = layer->CreateComponent<Parallax>();
    parallax->x_scroll_speed = c.speeds.x;
    parallax->y_scroll_speed = c.speeds.y;
    layer->InitializeObject();
    Frames(1);
    // The offset is (speed - 1) times the distance to the camera: at 0.5 and a distance of 10 it
    // is -5. Speed 1 leaves the sprite in place, and speed 0 draws it where the camera is.
    EXPECT_NEAR(sprite->translation_offset.x, c.offset.x, 1e-5f) << c.speeds.x;
    EXPECT_NEAR(sprite->translation_offset.y, c.offset.y, 1e-5f) << c.speeds.y;
    layer->Delete();
  }
}

TEST_F(ParallaxTest, WithoutACameraNothingMovesAndWithoutASpriteItSaysSoOnce) {
  Object* layer = Make("Layer", {12, 5}, 0);
  auto* sprite = layer->CreateComponent<Sprite>();
  layer->CreateComponent<Parallax>()->x_scroll_speed = 0.5f;
  layer->InitializeObject();
  Object* bare = Make("Bare", {0, 0}, 0);
  bare->CreateComponent<Parallax>();
  bare->InitializeObject();
  // Several updates, so that a complaint repeated in each one would be counted more than once
  // below.
  Steps(3);
  EXPECT_EQ(sprite->translation_offset, glm::vec2(0, 0));
  EXPECT_EQ(Lines(complaints, "Parallax: object \"Bare\" has no Sprite"), 1) << complaints;
}

using ParentOnInitTest = LevelObjectWorld;

TEST_F(ParentOnInitTest, JoinsItsParentOnceItExists) {
  Object* child = Make("Lamp", {3, 0}, 0);
  child->CreateComponent<ParentOnInit>()->m_ParentName = "Cart";
  child->InitializeObject();
  // No object named "Cart" exists yet, so the child has to keep looking instead of giving up after
  // its first try.
  Frames(5);
  EXPECT_FALSE(child->GetParent());
  Object* cart = Place("Cart", {1, 0}, 0);
  Frames(1);
  EXPECT_EQ(child->GetParent(), cart->GetHandle());
  TransformOf(cart)->AddWorldTranslation({2, 0});
  // The lamp stays at world x 3 when it joins the cart, then moves by the cart's 2 to reach 5.
  EXPECT_NEAR(TransformOf(child)->GetWorldTranslation().x, 5.0f, 1e-5f) << "it keeps its place and follows";
}

TEST_F(ParentOnInitTest, AChildWithABodyIsRefusedAndNamedOnce) {
  // The parent exists from the start, so the missing link can only be due to the child's body.
  Place("Cart", {1, 0}, 0);
  Object* child = Make("Crate", {3, 0}, kBody);
  child->CreateComponent<ParentOnInit>()->m_ParentName = "Cart";
  child->InitializeObject();
  Steps(5);
  EXPECT_FALSE(child->GetParent());
  EXPECT_EQ(Lines(complaints, "ParentOnInit: object \"Crate\" has a RigidBody"), 1) << complaints;
}

}  // namespace
}  // namespace QX::Testing
