/*
 * Drives the Collider component through a space and checks the simulation objects behind it: the
 * body a lone collider owns, its place under a parent, its layer masks, its saved record and its
 * events. Objects are either built in code by Place or read from JSON records by Read, and the two
 * routes can start with different layer masks. Tests that need contacts, events or a change of
 * parent run frames before they look.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ComponentWorld.h"
#include "physics/Phys/Manifold.h"
#include "physics/Phys/Shapes.h"

namespace QX {
namespace {

using Testing::ComponentWorld;

// Adds the record route to the shared world, so a test can build an object from JSON and see what
// it would save.
class ColliderComponent : public ComponentWorld {
 protected:
  Object* Read(const Json::Value& record) {
    Object* o = space->CreateObject("read").Get();
    // The record is applied before initialising, so the simulation side is built from the values
    // just read.
    Object::ReadRecord(record, o);
    o->InitializeObject();
    return o;
  }
  static Json::Value Write(const Object* o) {
    Json::Value v;
    Object::WriteRecord(v, o);
    return v;
  }
};

TEST_F(ColliderComponent, AloneItIsAStaticImmovableBody) {
  Object* floor = Place("Floor", {0, 0}, kCollider, {10, 1});
  Object* crate = Place("Crate", {0, 3}, kBoth);
  // Without a RigidBody component the collider makes a body of its own, in mode 1.
  Phys::RigidBody* own = floor->GetComponent<Collider>()->GetOwnBody();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->mode, 1);
  EXPECT_EQ(own->GetCollider(), floor->GetComponent<Collider>()->GetSimCollider());
  Frames(240);
  EXPECT_EQ(At(floor), glm::vec2(0, 0));
  // The floor is 1 high, so its top is at 0.5; a unit crate rests with its centre half a unit
  // above that, at 1.0.
  EXPECT_NEAR(At(crate).y, 1.0f, 0.05f);
  EXPECT_TRUE(own->Immovable());
}

TEST_F(ColliderComponent, LayerTextTable) {
  struct Case {
    const char* text;
    // Bit n stands for layer n, so "0, 3" gives binary 1001. Words and numbers outside 0 to 63 are
    // skipped: "x 5, 70" keeps only 5.
    std::uint64_t mask;
    const char* shown;
  } cases[] = {
      {"0, 3", 0b1001, "0, 3"},
      {"", 0, ""},
      {"x 5, 70", 1ull << 5, "5"},
      {"63", 1ull << 63, "63"},
      {"-1 64 99999999999999999999 2", 1ull << 2, "2"},
      {"3,4  7", (1ull << 3) | (1ull << 7), "3, 7"},
  };
  Object* o = Place("Layers", {0, 0}, kCollider);
  Collider* c = o->GetComponent<Collider>();
  for (const Case& k : cases) {
    c->vpropSetSelfLayer(k.text);
    // This setter fills `ignoreLayers`: the layers named are the ones the collider does not meet.
    c->vpropSetColLayer(k.text);
    EXPECT_EQ(c->GetSimCollider()->selfLayers, k.mask) << k.text;
    EXPECT_EQ(c->GetSimCollider()->ignoreLayers, k.mask) << k.text;
    EXPECT_EQ(c->vpropGetSelfLayer(), k.shown) << k.text;
    EXPECT_EQ(c->vpropGetColLayer(), k.shown) << k.text;
  }
}

TEST_F(ColliderComponent, MissingShapeAndMaterialGiveTheDefaults) {
  ::testing::internal::CaptureStderr();
  // Both records name files that do not exist. What reading them writes to stderr is captured and
  // dropped.
  Object* o = Read(Record("Lost", {0, 0}, BodyRecord({{"mat", "nowhere.json"}}),
                          ColliderRecord({{"col_nm", "nowhere.json"}})));
  ::testing::internal::GetCapturedStderr();
  Collider* c = o->GetComponent<Collider>();
  EXPECT_EQ(c->getColliderName(), "box.json");
  EXPECT_EQ(c->GetSimCollider()->GetShape()->kind, Phys::Shape::PolygonKind);
  EXPECT_EQ(o->GetComponent<RigidBody>()->vpropGetPhysMatName(), "dflt.json");
  // The fallback names are what gets saved, so the missing names do not survive a save.
  const Json::Value saved = Write(o);
  EXPECT_EQ(saved["Collider"]["col_nm"].asString(), "box.json");
  EXPECT_EQ(saved["RigidBody"]["mat"].asString(), "dflt.json");
}

TEST_F(ColliderComponent, AnEllipseIsNamedAndSavedAsOne) {
  Object* o = Place("Ball", {0, 0}, kCollider);
  Collider* c = o->GetComponent<Collider>();
  EXPECT_EQ(c->getColliderName(), "box.json");
  c->setEllipse(true);
  EXPECT_TRUE(c->getIsEllipse());
  // The getter answers with a marker rather than a shape's name. The record keeps the flag and
  // leaves the name empty.
  EXPECT_EQ(c->getColliderName(), "!ELLIPSE!");
  Json::Value saved = Write(o);
  EXPECT_TRUE(saved["Collider"]["ellipse"].asBool());
  EXPECT_EQ(saved["Collider"]["col_nm"].asString(), "");
  // Naming a shape does nothing to an ellipse; turning it off brings the box back.
  c->vpropSetColliderByName("box.json");
  EXPECT_TRUE(c->getIsEllipse());
  c->setEllipse(false);
  EXPECT_FALSE(c->getIsEllipse());
  EXPECT_EQ(c->getColliderName(), "box.json");
}

TEST_F(ColliderComponent, RecordsWithoutLayerKeysMeetNothingOnLayerZeroButCodeMadeOnesDo) {
  // With both keys gone, each mask comes out as layer 0 alone: the object sits on layer 0 and also
  // ignores it, so two such objects pass through each other.
  Json::Value layerless = ColliderRecord({});
  layerless.removeMember("slf_lyr");
  layerless.removeMember("ign_lyr");
  Read(Record("Floor", {0, 0}, Json::Value(), layerless, {10, 1}));
  Object* falling = Read(Record("Crate", {0, 3}, BodyRecord({}), layerless));
  EXPECT_EQ(falling->GetComponent<Collider>()->vpropGetSelfLayer(), "0");
  EXPECT_EQ(falling->GetComponent<Collider>()->vpropGetColLayer(), "0");
  // The second pair stands 20 units away. Each floor is 10 wide, so neither crate can land on the
  // other's floor.
  Object* coded = Place("Coded", {20, 3}, kBoth);
  Place("CodedFloor", {20, 0}, kCollider, {10, 1});
  EXPECT_EQ(coded->GetComponent<Collider>()->vpropGetColLayer(), "");
  Frames(120);
  EXPECT_LT(At(falling).y, -5.0f);
  EXPECT_NEAR(At(coded).y, 1.0f, 0.05f);
}

TEST_F(ColliderComponent, IgnoreTwiceUnignoreOnce) {
  Object* a = Place("A", {0, 0}, kCollider);
  Object* b = Place("B", {5, 0}, kCollider);
  Object* bare = Place("Bare", {9, 0}, 0);
  Collider* ca = a->GetComponent<Collider>();
  Phys::PhysCollider* pa = ca->GetSimCollider();
  Phys::PhysCollider* pb = b->GetComponent<Collider>()->GetSimCollider();
  ca->ignoreObj(b->GetHandle());
  ca->ignoreObj(b->GetHandle());
  ca->ignoreObj(bare->GetHandle());
  // Each call adds an entry on both sides, so two calls leave two. The object without a collider
  // adds none.
  EXPECT_EQ(pa->ignoredIds, (std::vector<int>{pb->GetId(), pb->GetId()}));
  EXPECT_EQ(pb->ignoredIds, (std::vector<int>{pa->GetId(), pa->GetId()}));
  EXPECT_FALSE(pa->AllowsContactWith(*pb));
  // One call removes both entries on both sides, so calls to ignore and unignore need not be
  // balanced.
  ca->unignoreObj(b->GetHandle());
  EXPECT_TRUE(pa->ignoredIds.empty());
  EXPECT_TRUE(pb->ignoredIds.empty());
  EXPECT_TRUE(pa->AllowsContactWith(*pb));
}

TEST_F(ColliderComponent, TwoContactsOfAPairInAStepMakeOneEventWithTheLast) {
  Object* floor = Place("Floor", {0, 0}, kCollider, {10, 1});
  // The crate's bottom is at 0.95 - 0.5 = 0.45, under the floor's top at 0.5, so the two touch in
  // the very first step.
  Object* crate = Place("Crate", {0, 0.95f}, kBoth);
  std::vector<CollisionEvent> onCrate, onFloor;
  Testing::Listen(*crate, &onCrate);
  Testing::Listen(*floor, &onFloor);
  Frames(1);
  ASSERT_EQ(onCrate.size(), 1u);
  ASSERT_EQ(onFloor.size(), 1u);
  EXPECT_EQ(onCrate[0].other_object, floor->GetHandle());
  EXPECT_EQ(onFloor[0].other_object, crate->GetHandle());
  EXPECT_EQ(onCrate[0].TypeID, -1);
  EXPECT_EQ(onCrate[0].collision_point, onFloor[0].collision_point);
  // Both objects get the same normal; it is not flipped for the receiver, so a listener cannot
  // take it as pointing away from itself.
  EXPECT_EQ(onCrate[0].normal, onFloor[0].normal);
  // The face rests on two points; the event carries the second.
  const Phys::Contact* last = nullptr;
  // The floor and the crate are the only pair, so there is one manifold, and + 1 picks its second
  // contact.
  for (Phys::Manifold& m : Sim().GetManifolds()) {
    ASSERT_EQ(m.contactCount, 2);
    last = Sim().ContactsOf(m) + 1;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(onCrate[0].collision_point, last->point);
  EXPECT_FLOAT_EQ(onCrate[0].penetration_depth, last->depth);
  EXPECT_TRUE(crate->GetComponent<Collider>()->getIsColliding());
}

TEST_F(ColliderComponent, AListenerConnectedDuringTheDispatchIsCalledToo) {
  Place("Floor", {0, 0}, kCollider, {10, 1});
  Object* crate = Place("Crate", {0, 0.95f}, kBoth);
  int first = 0, late = 0;
  Testing::OnEvent<CollisionEvent>(*crate, [&](const CollisionEvent&) {
    // The first call adds another handler while the event is still being handed out. It must run
    // for that same event, so the dispatch has to cope with its list growing under it.
    if (first++ == 0) Testing::OnEvent<CollisionEvent>(*crate, [&](const CollisionEvent&) { ++late; });
  });
  Frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 1);
}

TEST_F(ColliderComponent, ChildCollidersHangUnderTheParentsWithNoBodyOfTheirOwn) {
  Object* cart = Place("Cart", {0, 3}, kBoth);
  Object* skid = Place("Skid", {0, 2.5f}, kCollider, {3, 0.5f});
  // Until it has a parent, the skid owns a body like any lone collider.
  ASSERT_NE(skid->GetComponent<Collider>()->GetOwnBody(), nullptr);
  const int before = LiveBodies();
  cart->AddChild(skid->GetHandle());
  Frames(1);
  Phys::PhysCollider* under = skid->GetComponent<Collider>()->GetSimCollider();
  EXPECT_EQ(under->GetParent(), cart->GetComponent<Collider>()->GetSimCollider());
  EXPECT_EQ(skid->GetComponent<Collider>()->GetOwnBody(), nullptr);
  // The skid's own body is gone and its collider now belongs to the cart's: two live bodies become
  // one.
  EXPECT_EQ(LiveBodies(), before - 1);

  cart->RemoveChild(skid->GetHandle());
  Frames(1);
  EXPECT_EQ(under->GetParent(), nullptr);
  // Once detached, the skid gets a body again, built around the same simulation collider as
  // before.
  ASSERT_NE(skid->GetComponent<Collider>()->GetOwnBody(), nullptr);
  EXPECT_EQ(skid->GetComponent<Collider>()->GetOwnBody()->GetCollider(), under);
  EXPECT_EQ(LiveBodies(), before);
}

TEST_F(ColliderComponent, AChildReadBeforeItsParentIsLinkedOnceWhenBothAreInitialised) {
  Json::Value record = Record("Cart", {0, 3}, BodyRecord({}), ColliderRecord({}));
  record["children"].append(Record("Skid", {0, -0.75f}, Json::Value(), ColliderRecord({}), {3, 0.5f}));
  Object* cart = Read(record);
  Object* skid = cart->GetChildren().at(0).Get();
  Phys::PhysCollider* top = cart->GetComponent<Collider>()->GetSimCollider();
  Phys::PhysCollider* under = skid->GetComponent<Collider>()->GetSimCollider();
  EXPECT_EQ(under->GetParent(), top);
  // Exactly one entry: initialising parent and child must not link the child twice.
  EXPECT_EQ(std::distance(top->GetChildren().begin(), top->GetChildren().end()), 1);
  EXPECT_EQ(skid->GetComponent<Collider>()->GetOwnBody(), nullptr);
  EXPECT_EQ(LiveBodies(), 1);
}

TEST_F(ColliderComponent, WithoutATransformTheObjectIsNamedAndNothingIsBuilt) {
  Object* o = space->CreateObject("Shapeless").Get();
  o->CreateComponent<Collider>();
  o->CreateComponent<RigidBody>();
  ::testing::internal::CaptureStderr();
  o->InitializeObject();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The message has to carry the object's name in quotes, so that the faulty object can be found
  // in a level.
  EXPECT_NE(said.find("\"Shapeless\""), std::string::npos) << said;
  EXPECT_EQ(o->GetComponent<Collider>()->GetSimCollider(), nullptr);
  EXPECT_EQ(o->GetComponent<RigidBody>()->GetSimBody(), nullptr);
  EXPECT_EQ(LiveBodies(), 0);
}

TEST_F(ColliderComponent, DestroyedBeforeInitialiseFreesOnlyTheRecord) {
  Object* o = space->CreateObject("Early").Get();
  Object::ReadRecord(Testing::ParseJson(R"({"Transform": {}, "Collider": {"ghost": true}, "RigidBody": {}})"), o);
  // InitializeObject was never called, so there is no body or simulation collider and the removal
  // must cope with that.
  o->Delete();
  Frames(1);
  EXPECT_EQ(LiveBodies(), 0);
  EXPECT_EQ(LiveObjects(space), 0);
}

TEST_F(ColliderComponent, RotationOffsetPlacesTheShapeAtOnce) {
  Object* o = Place("Turned", {0, 0}, kCollider, {2, 1});
  // A quarter turn in radians swaps the sides of the 2 by 1 box. No frame runs in between, so the
  // setter itself must update the bounds.
  o->GetComponent<Collider>()->vpropRotation(1.5707964f);
  const Phys::AABB box = o->GetComponent<Collider>()->get_aabb();
  EXPECT_NEAR(box.maxX - box.minX, 1.0f, 1e-4f);
  EXPECT_NEAR(box.maxY - box.minY, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace QX
