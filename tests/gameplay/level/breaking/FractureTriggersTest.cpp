// What decides when an object breaks or rebuilds, and what shapes its rubble.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BreakingTestSupport.h"
#include "EventRecorder.h"
#include "gameplay/level/breaking/ApplyFracturedVelocity.h"
#include "gameplay/level/breaking/ConstructionTrigger.h"
#include "gameplay/level/breaking/FractureFromBoss.h"
#include "gameplay/level/breaking/FractureOnCollide.h"
#include "gameplay/level/breaking/FractureOnStart.h"
#include "gameplay/level/breaking/FracturingTrigger.h"
#include "gameplay/level/breaking/WallDestruction.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "physics/Collider.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// Drives the components that ask for a break or a rebuild, and those that shape the rubble, by
// handing them contacts, a boss's death or plain frames. Requests are counted on bare listener
// objects without a Fracturing: each event lands in a vector kept under the object's name. The
// velocity and wall tests break real boxes instead and read the fragments' bodies, colours and
// colliders. Contacts and breaks are handled within their dispatch, so their results are checked
// at once, while delays and fades need frames, with checks placed shortly before and after the
// moment they are due.
class TriggerFixture : public BreakFixture {
 protected:
  // An initialised object that records the break and rebuild requests it gets.
  Object* Listener(const std::string& name) {
    Object* o = MakeObject(name, {0.0f, 0.0f});
    o->InitializeObject();
    // The recorder keeps the address of the map's value. A std::map never moves its values when
    // other names are added, so the address stays good for the fixture's life. Two listeners of
    // one name write into the same vector.
    Listen(*o, &breaks[name]);
    Listen(*o, &rebuilds[name]);
    return o;
  }

  // A body with a PlayerController, attacking (dashing) or not.
  Object* Striker(bool attacking) {
    Object* o = MakeObject("Striker", {0.0f, 0.0f});
    o->CreateComponent<RigidBody>();
    o->CreateComponent<Collider>();
    auto* player = o->CreateComponent<PlayerController>();
    o->InitializeObject();
    o->AddTag("Player");
    player->attacking = attacking;
    return o;
  }

  // Sends the contact straight to the receiver, with no physics step and no overlap needed. Only
  // the receiver hears of it; the other object gets no matching event.
  static void Touch(Object* receiver, Object* other) {
    CollisionEvent contact;
    contact.other_object = other->GetHandle();
    receiver->Dispatch(&contact);
  }

  // The two triggers share their look-up: the named target and every object
  // of the space with the through-space name, on the player's contacts only.
  template <class Trigger, class E>
  void ExpectSendsOnPlayerContact(std::map<std::string, std::vector<E>>& heard) {
    // One body that is the player and one that is not touch the same trigger, so only the kind of
    // visitor can explain a difference in the counts.
    Object* player = Striker(false);
    Object* stranger = MakeObject("Crate", {0.0f, 0.0f});
    stranger->InitializeObject();
    Object* trigger = MakeObject("Trigger", {0.0f, 0.0f});
    auto* t = trigger->CreateComponent<Trigger>();
    t->m_ObjectName = "Target";
    t->_ThroughSpaceName = "Many";
    trigger->InitializeObject();
    // Made after the trigger was initialised, so the trigger can't have found it by then and must
    // look it up later.
    Object* target = Listener("Target");
    Listener("Many");
    Object* second = MakeObject("Many", {0.0f, 0.0f});
    second->InitializeObject();
    // The second "Many" gets its own vector. In the shared one, two contacts would give four
    // events without showing that both objects heard each of them.
    std::vector<E> atSecond;
    Listen(*second, &atSecond);
    Touch(trigger, stranger);
    EXPECT_EQ(heard["Target"].size(), 0u);
    // Two contacts must give two requests to each object: the trigger neither wears out after the
    // first nor holds back a repeat.
    Touch(trigger, player);
    Touch(trigger, player);
    EXPECT_EQ(heard["Target"].size(), 2u);
    EXPECT_EQ(heard["Many"].size(), 2u);
    EXPECT_EQ(atSecond.size(), 2u);
    // The trigger also keeps the object it found by name, as a handle.
    EXPECT_TRUE(t->target == target->GetHandle());
  }

  std::map<std::string, std::vector<FractureObjectEvent>> breaks;
  std::map<std::string, std::vector<ConstructObjectEvent>> rebuilds;
};

using FracturingTriggerTest = TriggerFixture;
using ConstructionTriggerTest = TriggerFixture;

TEST_F(FracturingTriggerTest, BreaksTheNamedObjectsOnThePlayersContact) {
  ExpectSendsOnPlayerContact<FracturingTrigger>(breaks);
  // The same trigger must not send the opposite request as well, which the shared check above
  // would not notice.
  EXPECT_TRUE(rebuilds["Target"].empty());
}

TEST_F(ConstructionTriggerTest, RebuildsTheNamedObjectsOnThePlayersContact) {
  ExpectSendsOnPlayerContact<ConstructionTrigger>(rebuilds);
  EXPECT_TRUE(breaks["Target"].empty());
}

TEST_F(FracturingTriggerTest, EmptyNamesAndALateTargetAreFound) {
  Object* player = Striker(false);
  Object* empty = MakeObject("Trigger", {0.0f, 0.0f});
  empty->CreateComponent<FracturingTrigger>();
  empty->InitializeObject();
  Touch(empty, player);  // nothing to send to, and nothing breaks
  Object* late = MakeObject("Trigger", {0.0f, 0.0f});
  late->CreateComponent<FracturingTrigger>()->SetTargetName("Later");
  late->InitializeObject();
  // The target appears only after its trigger is initialised, and one contact is enough both to
  // find it and to break it.
  Listener("Later");
  Touch(late, player);
  EXPECT_EQ(breaks["Later"].size(), 1u);
}

using FractureOnCollideTest = TriggerFixture;

// Each row is one contact with a fresh crate. The tag breaks it whatever the flag says, while the
// thrown weapon and the dash need FractureOnWeaponAndDash. With the flag set, a held weapon and a
// walking player still do nothing, so the flag alone is not enough.
TEST_F(FractureOnCollideTest, BreaksOnTheTagTheThrownWeaponAndTheDash) {
  struct Row {
    const char* what;
    bool weaponAndDash;
    int expected;
  };
  Object* spear = MakeObject("Spear", {0.0f, 0.0f});
  spear->InitializeObject();
  spear->AddTag("Spear");
  Object* weaponObject = MakeObject("Weapon", {0.0f, 0.0f});
  auto* weapon = weaponObject->CreateComponent<PlayerWeapon>();
  weaponObject->AddTag("PlayerWeapon");
  Object* dashing = Striker(true);
  Object* walking = Striker(false);
  for (const Row row : {Row{"tag", false, 1}, Row{"tag", true, 1}, Row{"thrown", true, 1}, Row{"thrown", false, 0},
                        Row{"held", true, 0}, Row{"dash", true, 1}, Row{"dash", false, 0}, Row{"walk", true, 0}}) {
    Object* crate = Listener("Crate");
    auto* c = crate->CreateComponent<FractureOnCollide>();
    c->m_ObjectToFractureOn = "Spear";
    c->FractureOnWeaponAndDash = row.weaponAndDash;
    // The component joins an object that is already initialised and no frame is played here, so it
    // is started by hand before the contact.
    c->Start();
    const std::string what = row.what;
    // The weapon counts as thrown through its state and substate together, so both are set for
    // each row; otherwise a "held" row would inherit the flight of the row before.
    weapon->state = what == "thrown" ? PlayerWeapon::THROWN : PlayerWeapon::IDLE;
    weapon->subState = what == "thrown" ? PlayerWeapon::kFlight : 0;
    Touch(crate, what == "tag" ? spear : what == "dash" ? dashing : what == "walk" ? walking : weaponObject);
    EXPECT_EQ(static_cast<int>(breaks["Crate"].size()), row.expected) << row.what << row.weaponAndDash;
    // Every crate has the same name and so the same vector. Without the clearing, the second row
    // would find 2 events where it expects 1.
    breaks["Crate"].clear();
    crate->Delete();
  }
  weaponObject->Delete();
}

// The delay of 1 s is 60 frames. The second hit comes 30 frames after the first, so the 59 frames
// that follow end 89 frames after the first hit but only 0.98 s after the second. Silence there
// proves that the second hit restarted the wait.
TEST_F(FractureOnCollideTest, AsksForARebuildTheTimeAfterTheLastHit) {
  Object* dashing = Striker(true);
  Object* crate = Listener("Crate");
  auto* c = crate->CreateComponent<FractureOnCollide>();
  c->FractureOnWeaponAndDash = true;
  c->ReconstructAfterTime = true;
  c->TheTime = 1.0f;
  Object* never = Listener("Never");
  auto* n = never->CreateComponent<FractureOnCollide>();
  n->FractureOnWeaponAndDash = true;
  // With a delay of 0 but ReconstructAfterTime left alone, this object would ask almost at once if
  // the time counted without the flag.
  n->TheTime = 0.0f;
  Frames(1);  // started
  Touch(crate, dashing);
  Touch(never, dashing);
  Frames(30);
  Touch(crate, dashing);  // the delay starts again
  Frames(59);
  EXPECT_TRUE(rebuilds["Crate"].empty());
  // Now 62 frames after the last hit. The few spare frames absorb rounding in the summed steps, so
  // the first request is only bounded from below and the exact count is taken from here on.
  Frames(3);
  EXPECT_GE(rebuilds["Crate"].size(), 1u);
  const std::size_t asked = rebuilds["Crate"].size();
  Frames(10);
  EXPECT_EQ(rebuilds["Crate"].size(), asked + 10);  // every frame
  Frames(200);
  EXPECT_TRUE(rebuilds["Never"].empty());
  EXPECT_EQ(breaks["Never"].size(), 1u);
}

using FractureOnStartTest = TriggerFixture;

// The request belongs to the first update: creating the component sends nothing, the first frame
// sends one event, and 30 further frames add none.
TEST_F(FractureOnStartTest, BreaksOnceInItsFirstUpdate) {
  Object* heap = Listener("Heap");
  heap->CreateComponent<FractureOnStart>()->SetCollidersOption(true, false);
  EXPECT_TRUE(breaks["Heap"].empty());
  Frames(1);
  EXPECT_EQ(breaks["Heap"].size(), 1u);
  Frames(30);
  EXPECT_EQ(breaks["Heap"].size(), 1u);
}

using FractureFromBossTest = TriggerFixture;

// The default type waits about 3 s after the death and then asks in every frame; type 1 asks a
// fixed number of times, two by 2.98 s and four by 4.2 s. The box named "BossFracture1" also loses
// its colliders as soon as the death is announced.
TEST_F(FractureFromBossTest, BreaksAfterTheBossDies) {
  Object* once = Listener("Rock");
  once->CreateComponent<FractureFromBoss>();
  Object* often = Listener("Pebble");
  often->CreateComponent<FractureFromBoss>()->type = 1;
  Fracturing* named = Box();
  named->SetHasColliders(true);
  named->GetOwner()->name = "BossFracture1";
  named->GetOwner()->CreateComponent<FractureFromBoss>();
  named->GetOwner()->InitializeObject();
  // Five seconds, longer than the wait itself, so a timer that ran without the boss's death would
  // show up here.
  Frames(300);
  EXPECT_TRUE(breaks["Rock"].empty());
  EXPECT_TRUE(breaks["Pebble"].empty());
  EXPECT_TRUE(named->_HasColliders);
  // The death is sent to the space, not to the single objects, and all three components must hear
  // it there.
  const BossDeadEvent dead;
  space->Dispatch(&dead);
  EXPECT_FALSE(named->_HasColliders);
  Frames(179);
  EXPECT_TRUE(breaks["Rock"].empty());
  EXPECT_EQ(breaks["Pebble"].size(), 2u);
  Frames(3);
  EXPECT_GE(breaks["Rock"].size(), 1u);
  const std::size_t asked = breaks["Rock"].size();
  Frames(10);
  EXPECT_EQ(breaks["Rock"].size(), asked + 10);
  Frames(60);  // 4.2 s after the death
  EXPECT_EQ(breaks["Pebble"].size(), 4u);
  EXPECT_FALSE(named->GetFragments().empty());
  // The box was set up with colliders, so ghost rubble shows that switching them off at the death
  // reached the fragments.
  EXPECT_TRUE(named->GetFragments()[0]->GetComponent<Collider>()->getGhost());
}

using ApplyFracturedVelocityTest = BreakFixture;

// Each type gives a range for the x and y factors, and one speed multiplies both. For UP, factors
// of -0.5 and 0.25 at speed 16 give (-8, 4). The speed is therefore not the vector's length:
// factors of 1 and 1 at 20 give about 28.3.
TEST_F(ApplyFracturedVelocityTest, EachTypeFlingsInItsBox) {
  struct Row {
    FractureVelocityType type;
    glm::vec2 x, y;
  };
  const Row rows[] = {
      {FractureVelocityType::NO_VELOCITY, {0, 0}, {0, 0}}, {FractureVelocityType::RANDOM, {-1, 1}, {-1, 1}},
      {FractureVelocityType::UP, {-1, 1}, {0, 1}},         {FractureVelocityType::DOWN, {-1, 1}, {-1, 0}},
      {FractureVelocityType::LEFT, {-1, 0}, {-1, 1}},      {FractureVelocityType::RIGHT, {0, 1}, {-1, 1}},
  };
  Frames(1);
  for (const Row& row : rows) {
    Fracturing* f = Box();
    f->SetSlices(5, 5);
    auto* shaper = f->GetOwner()->CreateComponent<ApplyFracturedVelocity>();
    shaper->SetVelocityType(row.type);
    shaper->SetVelocityRange(10.0f, 20.0f);
    shaper->SetGravityMultiplier(0.5f);
    f->GetOwner()->InitializeObject();
    Break(f);
    // The same generator the break draws from, seeded with the same second.
    Fracturing::SeedFragmentRandom();
    for (const GameObjHandle& h : f->GetFragments()) {
      // The draws must be made in the component's own order: y, then x, then speed, for one
      // fragment after another. No frame passes between the break and the reseeding, so both start
      // from the same second. Swapping any two draws shifts the values and fails the exact
      // comparison below.
      const float y = Fracturing::FragmentRandomIn(row.y), x = Fracturing::FragmentRandomIn(row.x);
      const float speed = Fracturing::FragmentRandomIn({10.0f, 20.0f});
      const RigidBody* body = h->GetComponent<RigidBody>();
      const glm::vec2 v = body->vpropGetVelocity();
      EXPECT_EQ(v, glm::vec2(speed * x, speed * y)) << static_cast<int>(row.type);
      // The largest speed times the edge of the factor's range bounds each component, a check that
      // does not lean on repeating the draws. For UP, y must lie between 0 and 20.
      EXPECT_GE(v.x, row.x.x * 20.0f);
      EXPECT_LE(v.x, row.x.y * 20.0f);
      EXPECT_GE(v.y, row.y.x * 20.0f);
      EXPECT_LE(v.y, row.y.y * 20.0f);
      EXPECT_EQ(body->vpropGetGravityMult(), 0.5f);
    }
    f->GetOwner()->Delete();
  }
}

// The speed range starts at 10, so a velocity of zero can only come from how the unknown type is
// handled. The break itself still goes ahead.
TEST_F(ApplyFracturedVelocityTest, AnUnknownTypeGivesNoVelocity) {
  Frames(1);
  Fracturing* f = Box();
  auto* shaper = f->GetOwner()->CreateComponent<ApplyFracturedVelocity>();
  shaper->m_VelType = 9;
  shaper->SetVelocityRange(10.0f, 20.0f);
  f->GetOwner()->InitializeObject();
  testing::internal::CaptureStderr();
  Break(f);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("m_VelType 9"), std::string::npos) << said;
  for (const GameObjHandle& h : f->GetFragments())
    EXPECT_EQ(h->GetComponent<RigidBody>()->vpropGetVelocity(), glm::vec2(0.0f, 0.0f));
}

class WallDestructionTest : public TriggerFixture {
 protected:
  // A wall whose rubble collides, floating, with the given fade.
  WallDestruction* Wall(float fadeTime, glm::vec4 tint = {1.0f, 1.0f, 1.0f, 1.0f}) {
    Fracturing* f = Box(tint);
    f->SetHasColliders(true);
    // The rubble collides with the player at first, so when it later ignores the player, that is
    // the wall component's doing.
    f->SetCollidesWithPlayer(true);
    f->SetGravMull(0.0f);
    auto* w = f->GetOwner()->CreateComponent<WallDestruction>();
    w->SetFadeTime(fadeTime);
    f->GetOwner()->InitializeObject();
    return w;
  }
};

// With a fade of 2 s the rubble starts to ignore the striker about 0.5 s after the hit, between
// frames 29 and 31. At frame 60 half the fade is over and each channel has gone from 1 to 0.5. At
// frame 118 the wall still stands; by frame 122 it and its rubble are gone.
TEST_F(WallDestructionTest, TheDashSmashesItAndTheRubbleFadesWithIt) {
  WallDestruction* w = Wall(2.0f);
  const GameObjHandle wall = w->GetOwner();
  Object* walking = Striker(false);
  Object* dashing = Striker(true);
  Frames(1);
  Touch(wall.Get(), walking);
  EXPECT_TRUE(wall->GetComponent<Fracturing>()->GetFragments().empty());
  Touch(wall.Get(), dashing);
  // A copy of the list, because the Fracturing that owns it disappears with the wall and the
  // handles are still asked afterwards.
  const std::vector<GameObjHandle> rubble = wall->GetComponent<Fracturing>()->GetFragments();
  ASSERT_EQ(rubble.size(), 4u);
  const int strikerId = dashing->GetComponent<Collider>()->GetSimCollider()->id;
  auto ignored = [&] { return rubble[0]->GetComponent<Collider>()->GetSimCollider()->IsIgnoring(strikerId); };
  Frames(29);
  EXPECT_FALSE(ignored());
  Frames(2);
  EXPECT_TRUE(ignored());
  Frames(29);  // 1 s
  const glm::vec4 c = rubble[0]->GetComponent<Sprite>()->GetColor();
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], 0.5f, 1e-3f) << i;
  Frames(58);
  EXPECT_TRUE(wall.Get() != nullptr);
  Frames(4);
  EXPECT_TRUE(wall.Get() == nullptr);
  for (const GameObjHandle& h : rubble) EXPECT_TRUE(h.Get() == nullptr);
}

// The fade subtracts the same amount from each channel. Half-way through 1 s that is 0.5, so red
// goes from 1 to 0.5, while green would reach 0.2 - 0.5 = -0.3 and is held at 0. Scaling the
// colour would have left green at 0.1.
TEST_F(WallDestructionTest, ColouredRubbleStopsAtBlackAndNoFadeRemovesAtOnce) {
  WallDestruction* red = Wall(1.0f, {1.0f, 0.2f, 0.0f, 1.0f});
  // A fade time of 0 leaves no span to divide by; the wall and its pieces must simply be removed.
  WallDestruction* sudden = Wall(0.0f);
  const GameObjHandle suddenWall = sudden->GetOwner();
  Object* dashing = Striker(true);
  Frames(1);
  Touch(red->GetOwner().Get(), dashing);
  Touch(suddenWall.Get(), dashing);
  const std::vector<GameObjHandle> pieces = suddenWall->GetComponent<Fracturing>()->GetFragments();
  const GameObjHandle piece = red->GetOwner()->GetComponent<Fracturing>()->GetFragments()[0];
  Frames(30);
  const glm::vec4 c = piece->GetComponent<Sprite>()->GetColor();
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_EQ(c.g, 0.0f);
  EXPECT_EQ(c.b, 0.0f);
  EXPECT_TRUE(suddenWall.Get() == nullptr);
  for (const GameObjHandle& h : pieces) EXPECT_TRUE(h.Get() == nullptr);
}

}  // namespace
}  // namespace QX::Testing
