/*
 * Checks that the RigidBody component and its simulation body agree: which body an object ends up
 * with, how modes and locks act on it, and which values survive a save. Setters reach the body at
 * once, so several tests write and read back without a step, while those about falling, contact or
 * removal run frames. The collider matters here too, because the two components must settle on one
 * body between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ComponentWorld.h"
#include "serialization/Assets.h"

namespace QX {
namespace {

using Testing::ComponentWorld;

class RigidBodyComponent : public ComponentWorld {};

// Each order ends with one body that carries the collider and falls onto the floor.
TEST_F(RigidBodyComponent, OneBodyWhateverOrderTheComponentsComeIn) {
  struct Case {
    const char* name;
    std::function<Object*()> build;
  };
  // Make leaves the object uninitialised, so each case can choose its own order.
  auto make = [this](int parts) { return Make("Crate", {0, 3}, parts); };
  const Case cases[] = {
      {"both, object initialised", [&] {
         Object* o = make(kBoth);
         o->InitializeObject();
         return o;
       }},
      {"collider initialised first", [&] {
         Object* o = make(kBoth);
         o->GetComponent<Collider>()->Initialize();
         o->GetComponent<RigidBody>()->Initialize();
         return o;
       }},
      {"late collider", [&] {
         // Here the body exists first without a collider, and the late collider has to join it
         // instead of making its own.
         Object* o = make(kBody);
         o->InitializeObject();
         o->CreateComponent<Collider>()->Initialize();
         return o;
       }},
      {"late rigid body", [&] {
         // Here the collider already owns a mode 1 body, which has to give way to the mode 0 body
         // of the late component.
         Object* o = make(kCollider);
         o->InitializeObject();
         o->CreateComponent<RigidBody>()->Initialize();
         return o;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* floor = Place("Floor", {0, 0}, kCollider, {10, 1});
    Object* crate = c.build();
    Frames(1);
    // One body for the floor and one for the crate; a leftover body of the collider's own would
    // make three.
    EXPECT_EQ(LiveBodies(), 2);
    Phys::RigidBody* body = crate->GetComponent<RigidBody>()->GetSimBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetCollider(), crate->GetComponent<Collider>()->GetSimCollider());
    EXPECT_EQ(crate->GetComponent<Collider>()->GetOwnBody(), nullptr);
    EXPECT_EQ(body->mode, 0);
    Frames(180);
    EXPECT_NEAR(At(crate).y, 1.0f, 0.05f);
    // The cases share one space, so both objects go before the next one starts, and the count of 0
    // shows that no body stays behind.
    floor->Delete();
    crate->Delete();
    Frames(1);
    EXPECT_EQ(LiveBodies(), 0);
  }
}

TEST_F(RigidBodyComponent, ModeTwoReadsThreeAndValuesAboveTwoAreIgnored) {
  Object* o = Place("Mover", {0, 0}, kBody);
  RigidBody* rb = o->GetComponent<RigidBody>();
  const struct {
    unsigned set, read;
  } cases[] = {{1, 1}, {2, 3}, {3, 3}, {7, 3}, {0, 0}, {5, 0}};
  // The cases run in order on one body, and a refused value leaves the earlier one standing: 7
  // still reads 3 after mode 2 was set, while 5 reads 0 after mode 0.
  for (const auto& c : cases) {
    rb->vpropSetBodyMode(c.set);
    EXPECT_EQ(rb->vpropGetBodyMode(), c.read) << c.set;
  }
}

TEST_F(RigidBodyComponent, ALockedVelocityStaysZero) {
  Object* o = Place("Locked", {0, 0}, kBody);
  RigidBody* rb = o->GetComponent<RigidBody>();
  rb->vpropSetVelocity({3, 4});
  rb->vpropSetAVelocity(2);
  // Locking clears the velocity already there, and later calls to set or add one have no effect
  // while the lock holds.
  rb->lock_position();
  rb->lock_rotation();
  EXPECT_EQ(rb->vpropGetVelocity(), glm::vec2(0, 0));
  EXPECT_EQ(rb->vpropGetAVelocity(), 0.0f);
  rb->vpropSetVelocity({3, 4});
  rb->AddVelocity({1, 1});
  rb->vpropSetAVelocity(2);
  rb->add_angular_velocity(1);
  EXPECT_EQ(rb->vpropGetVelocity(), glm::vec2(0, 0));
  EXPECT_EQ(rb->vpropGetAVelocity(), 0.0f);
  // A position lock shows in the body as zero inverse mass, so impulses cannot change its linear
  // velocity.
  EXPECT_EQ(rb->GetSimBody()->inverseMass, 0.0f);
  rb->unlock_position();
  EXPECT_FALSE(rb->is_positionally_locked());
  // The same setter that was ignored above works again once the position is unlocked.
  rb->vpropSetVelocity({3, 4});
  EXPECT_EQ(rb->vpropGetVelocity(), glm::vec2(3, 4));
}

TEST_F(RigidBodyComponent, BothLocksHoldUnderContacts) {
  Place("Floor", {0, 0}, kCollider, {10, 1});
  Object* held = space->CreateObject("Held").Get();
  // The locks come from the record, so they must take hold during initialising. At y = 0.9 the
  // body's bottom is at 0.4, inside the floor whose top is at 0.5, and the solver would push an
  // unlocked body out.
  Object::ReadRecord(Record("Held", {0, 0.9f}, BodyRecord({{"pos_lock", true}, {"rot_lock", true}}), ColliderRecord({})),
                     held);
  held->InitializeObject();
  // Strikes off centre, at x = 0.3, so that it would turn the held body as well as push it.
  Object* hitter = Place("Hitter", {0.3f, 2.5f}, kBoth);
  hitter->GetComponent<RigidBody>()->vpropSetVelocity({0, -8});
  Frames(120);
  // Compared exactly, without a tolerance: a lock allows no drift at all over the 120 frames.
  EXPECT_EQ(At(held), glm::vec2(0, 0.9f));
  EXPECT_EQ(held->GetComponent<Transform>()->GetWorldRotation(), 0.0f);
  EXPECT_TRUE(held->GetComponent<RigidBody>()->vpropGetPositionallyLocked());
  EXPECT_TRUE(held->GetComponent<RigidBody>()->vpropGetRotationallLocked());
  Json::Value saved;
  Object::WriteRecord(saved, held);
  EXPECT_TRUE(saved["RigidBody"]["pos_lock"].asBool());
  EXPECT_TRUE(saved["RigidBody"]["rot_lock"].asBool());
}

TEST_F(RigidBodyComponent, ABareBodyFallsAndNeverCollides) {
  Place("Floor", {0, 0}, kCollider, {10, 1});
  Object* bare = Place("Bare", {0, 3}, kBody);
  int events = 0;
  Testing::OnEvent<CollisionEvent>(*bare, [&](const CollisionEvent&) { ++events; });
  EXPECT_EQ(bare->GetComponent<RigidBody>()->GetSimBody()->GetCollider(), nullptr);
  Frames(120);
  // The floor's top is at 0.5, so a body below -10 went straight through it.
  EXPECT_LT(At(bare).y, -10.0f);
  EXPECT_EQ(events, 0);
}

TEST_F(RigidBodyComponent, SettersAndGettersReachTheBody) {
  Object* o = Place("Body", {0, 0}, kBody);
  RigidBody* rb = o->GetComponent<RigidBody>();
  rb->vpropSetAccel({1, 2});
  rb->set_angular_acceleration(0.5f);
  // Adds up to 0.75, but the rotation lock further down clears it, so 0 is read back.
  rb->add_angular_acceleration(0.25f);
  rb->vpropSetGravityMult(0.5f);
  rb->vpropSetActive(false);
  rb->vpropSetignore_drag(true);
  rb->vpropSetIgnoreGravity(true);
  rb->vpropSetAllowSleep(false);
  rb->vpropSetPositionallyLocked(true);
  rb->vpropSetRotationallLocked(true);
  const Phys::RigidBody* b = rb->GetSimBody();
  EXPECT_EQ(b->acceleration, glm::vec2(0, 0));  // locking zeroes it
  EXPECT_EQ(rb->get_angular_acceleration(), 0.0f);
  EXPECT_EQ(rb->vpropGetGravityMult(), 0.5f);
  EXPECT_FALSE(rb->vpropGetActive());
  EXPECT_TRUE(rb->vpropGetignore_drag());
  EXPECT_TRUE(rb->vpropGetIgnoreGravity());
  EXPECT_FALSE(rb->vpropGetAllowSleep());
  EXPECT_TRUE(rb->is_positionally_locked());
  EXPECT_TRUE(rb->is_rotationally_locked());
  // The lock has to go first, or the angular velocity set next would stay 0.
  rb->vpropSetRotationallLocked(false);
  rb->set_angular_velocity(1.5f);
  EXPECT_EQ(rb->get_angular_velocity(), 1.5f);
  rb->set_physics_material("dflt.json");
  EXPECT_EQ(rb->vpropGetPhysMatName(), "dflt.json");
  // Compares pointers: the body uses the asset's own material and not a copy.
  EXPECT_EQ(b->GetMaterial(), rb->GetMaterialAsset()->getMaterial());
}

// Every value of both records survives a save and a load into a fresh space.
TEST_F(RigidBodyComponent, ALevelRoundTripKeepsEveryValue) {
  Object* o = space->CreateObject("Kept").Get();
  Object::ReadRecord(Testing::ParseJson(R"({"name": "Kept", "Transform": {"localpos": {"x": 1, "y": 2}},
    "RigidBody": {"vel": {"x": 1.5, "y": -2}, "accel": {"x": 0.25, "y": 0.5}, "ang_vel": 0.75, "ang_accel": -0.5,
                  "g_multi": 0.5, "mode": 2, "active": false, "ignore_drag": true, "ignore_grav": true,
                  "pos_lock": false, "rot_lock": false, "allow_slp": false, "mat": "dflt.json"},
    "Collider": {"tl_offs": {"x": 0.5, "y": -0.25}, "scl_offs": {"x": 2, "y": 3}, "rot_offs": 0.125, "ghost": true,
                 "sendsEvents": false, "slf_lyr": 9, "ellipse": false, "col_nm": "box.json", "ign_lyr": 6}})"),
                     o);
  // Written before initialising, so these values come from the record alone. The later write has
  // the simulation body and collider behind it, and equality shows that nothing is lost on the way
  // in.
  const Json::Value unread = [&] {
    Json::Value v;
    Object::WriteRecord(v, o);
    return v;
  }();
  o->InitializeObject();
  Json::Value live;
  Object::WriteRecord(live, o);
  EXPECT_EQ(live["RigidBody"], unread["RigidBody"]);
  EXPECT_EQ(live["Collider"], unread["Collider"]);
  EXPECT_EQ(live["RigidBody"]["ang_vel"].asFloat(), 0.75f);
  EXPECT_EQ(live["RigidBody"]["vel"]["x"].asFloat(), 1.5f);
  // The record keeps the 2 that was read, while the getter answers 3 for the same mode. Saving the
  // getter's answer would change the level.
  EXPECT_EQ(live["RigidBody"]["mode"].asUInt(), 2u);
  // The masks are plain numbers in the record: 9 is layers 0 and 3, and 6 is layers 1 and 2.
  EXPECT_EQ(live["Collider"]["slf_lyr"].asUInt64(), 9u);
  EXPECT_EQ(live["Collider"]["ign_lyr"].asUInt64(), 6u);
  EXPECT_EQ(o->GetComponent<RigidBody>()->vpropGetBodyMode(), 3u);

  // No frame runs before the save, so velocities and positions are still exactly those of the
  // record.
  Save(space, scratch / "kept.json");
  Space* other = session->CreateSpace("OTHER").Get();
  Load(other, (scratch / "kept.json").string());
  Object* back = Named(other, "Kept").at(0);
  Json::Value again;
  Object::WriteRecord(again, back);
  EXPECT_EQ(again["RigidBody"], live["RigidBody"]);
  EXPECT_EQ(again["Collider"], live["Collider"]);
}

}  // namespace
}  // namespace QX
