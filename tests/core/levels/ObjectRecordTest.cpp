/*
 * Checks how objects turn into JSON records and back, by handing records to Object::ReadRecord and
 * Object::WriteRecord and looking at the live objects or the JSON that results. The fixture
 * supplies a space; each read starts from an object already made there, so the tests also show
 * what a record replaces and what it leaves alone. Children found in a record become further
 * objects in the same space. Some tests feed hand-written JSON, others write an object first and
 * read that record into a second one.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "LevelTestSupport.h"

namespace QX {
namespace {

class ObjectRecords : public Testing::LevelTest {
 protected:
  static Json::Value Parse(const std::string& text) { return Testing::ParseJson(text); }
  // Reads into an object first made under the name madeAs, so a test can tell a name set by the
  // record from one left over. The space holds the object, so the pointer outlasts the local
  // handle.
  Object* Read(const std::string& text, const char* madeAs = "dummy") {
    GameObjHandle h = space->CreateObject(madeAs);
    Object::ReadRecord(Parse(text), h.Get());
    return h.Get();
  }
  static Json::Value Write(const Object* o) {
    // Starts as null and stays so when WriteRecord writes nothing, which is how an object that
    // isn't serializable shows.
    Json::Value v;
    Object::WriteRecord(v, o);
    return v;
  }
  // An absent component is a null slot in the array, so the array's length says nothing about how
  // many there are.
  static int ComponentCount(const Object* o) {
    int n = 0;
    for (Component* c : o->components) n += c != nullptr;
    return n;
  }
};

TEST_F(ObjectRecords, WrittenKeysAreComponentsThenChildrenIdName) {
  GameObjHandle h = space->CreateObject("Box");
  h->CreateComponent<Transform>();
  h->CreateComponent<Parallax>();
  const Json::Value record = Write(h.Get());
  // JsonCpp keeps keys sorted by bytes, capitals before small letters: Parallax comes first
  // although Transform was created first.
  EXPECT_EQ(record.getMemberNames(), (std::vector<std::string>{"Parallax", "Transform", "children", "id", "name"}));
  // The key is written even without children, with null rather than an empty array.
  EXPECT_TRUE(record["children"].isNull());
  EXPECT_EQ(record["name"].asString(), "Box");
  EXPECT_EQ(record["Transform"].getMemberNames(), (std::vector<std::string>{"localpos", "localscl", "rotation"}));
}

TEST_F(ObjectRecords, NonSerializableObjectsWriteNothingAndStandAsNullChildren) {
  GameObjHandle parent = space->CreateObject("Parent");
  GameObjHandle kept = space->CreateObject("Kept");
  GameObjHandle hidden = space->CreateObject("Hidden");
  hidden->serializable = false;
  parent->AddChildLocal(kept);
  parent->AddChildLocal(hidden);
  EXPECT_TRUE(Write(hidden.Get()).isNull());
  const Json::Value record = Write(parent.Get());
  ASSERT_TRUE(record["children"].isArray());
  ASSERT_EQ(record["children"].size(), 2u);
  EXPECT_EQ(record["children"][0]["name"].asString(), "Kept");
  // The null holds the hidden child's position, so the array is as long as the parent's child
  // list.
  EXPECT_TRUE(record["children"][1].isNull());

  // Read back, the null entry makes no object.
  GameObjHandle copy = space->CreateObject("dummy");
  Object::ReadRecord(record, copy.Get());
  ASSERT_EQ(copy->children.size(), 1u);
  EXPECT_EQ(copy->children[0]->name, "Kept");
  EXPECT_TRUE(space->FindObjectsByName("null").empty());
}

TEST_F(ObjectRecords, NameOnlyRecordRenamesAndZeroesTheIdentifier) {
  Object* o = Read(R"({"name": "Door"})");
  EXPECT_EQ(o->name, "Door");
  EXPECT_TRUE(o->id == Object_ID{});
  EXPECT_EQ(ComponentCount(o), 0);
  // Renaming adds an entry under the new name and leaves the old one, so both names lead to the
  // same object.
  EXPECT_EQ(space->objs_by_name["Door"].Get(), o);
  EXPECT_EQ(space->objs_by_name["dummy"].Get(), o);
}

TEST_F(ObjectRecords, NullAndEmptyComponentValues) {
  struct Case {
    const char* record;
    bool hasParallax;
    float xSpeed;
    const char* name;
  };
  // Null makes no component, while an empty object makes one whose missing fields read as 0, not
  // as the constructor's 1. A record without a name sets an empty name, so "dummy" is lost.
  const Case cases[] = {
      {R"({"name": "A", "Parallax": null})", false, 0.0f, "A"},
      {R"({"name": "A", "Parallax": {}})", true, 0.0f, "A"},
      {R"({"Parallax": {"x_scroll_speed": 2.5}})", true, 2.5f, ""},
      {R"({"name": "A", "Parallax": 4})", true, 1.0f, "A"},  // each field fails; constructor values stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    ::testing::internal::CaptureStdout();
    Object* o = Read(c.record);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(o->name, c.name);
    Parallax* p = o->GetComponent<Parallax>();
    ASSERT_EQ(p != nullptr, c.hasParallax);
    if (p) {
      EXPECT_FLOAT_EQ(p->x_scroll_speed, c.xSpeed);
    }
  }
}

TEST_F(ObjectRecords, NullRecordKeepsTheNameAndCreatesNothing) {
  GameObjHandle h = space->CreateObject("dummy");
  Object::ReadRecord(Json::Value(), h.Get());
  // Unlike an object record that lacks "name", which empties the name, a null record leaves it
  // untouched.
  EXPECT_EQ(h->name, "dummy");
  EXPECT_TRUE(h->id == Object_ID{});
  EXPECT_EQ(ComponentCount(h.Get()), 0);
}

TEST_F(ObjectRecords, EmptyTransformRecordReadsAsZeros) {
  Object* o = Read(R"({"name": "T", "Transform": {}})");
  Transform* t = o->GetComponent<Transform>();
  ASSERT_NE(t, nullptr);
  {
    // Missing fields read as zero, scale included, so a record for an unscaled object must spell
    // out localscl as 1, 1.
    EXPECT_EQ(t->GetLocalScale(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(t->GetLocalTranslation(), glm::vec2(0.0f, 0.0f));
  }
  EXPECT_EQ(Read(R"({"name": "U"})")->GetComponent<Transform>(), nullptr);
}

TEST_F(ObjectRecords, WriteThenReadReproducesNameIdComponentsAndFields) {
  GameObjHandle h = space->CreateObject("Source");
  // Both numbers are too big for a signed 64-bit integer and not exact as a double: 2^63 + 5 would
  // round to 2^63. Only an unsigned 64-bit path brings them back unchanged.
  h->id.part.x = std::numeric_limits<std::uint64_t>::max();
  h->id.part.y = (std::uint64_t{1} << 63) + 5;
  h->CreateComponent<Transform>();
  Parallax* p = h->CreateComponent<Parallax>();
  p->x_scroll_speed = 0.125f;
  TestComponent* tc = h->CreateComponent<TestComponent>();
  tc->speed = -7.5f;
  const Json::Value record = Write(h.Get());

  GameObjHandle copy = space->CreateObject("dummy");
  Object::ReadRecord(record, copy.Get());
  EXPECT_EQ(copy->name, "Source");
  EXPECT_TRUE(copy->id == h->id);
  // Goes through each slot, so a component that the read adds by mistake fails as well as one it
  // drops.
  for (int k = 0; k < COMPONENT_NUM; ++k) EXPECT_EQ(copy->components[k] != nullptr, h->components[k] != nullptr) << k;
  EXPECT_FLOAT_EQ(copy->GetComponent<Parallax>()->x_scroll_speed, 0.125f);
  EXPECT_FLOAT_EQ(copy->GetComponent<TestComponent>()->speed, -7.5f);
  // Comparing whole records also covers the fields not checked one by one above.
  EXPECT_EQ(Write(copy.Get()), record);
}

TEST_F(ObjectRecords, ChildrenAreJoinedInOrderWithGrandchildren) {
  Object* o = Read(R"({"name": "P", "children": [
      {"name": "C1", "children": [{"name": "G", "children": null}]},
      {"name": "C2", "children": null}]})");
  ASSERT_EQ(o->children.size(), 2u);
  Object* c1 = o->children[0].Get();
  Object* c2 = o->children[1].Get();
  EXPECT_EQ(c1->name, "C1");
  EXPECT_EQ(c2->name, "C2");
  EXPECT_EQ(c1->GetParent().Get(), o);
  ASSERT_EQ(c1->children.size(), 1u);
  EXPECT_EQ(c1->children[0]->name, "G");
  EXPECT_EQ(c1->children[0]->GetParent().Get(), c1);
  // Read in order: the grandchild's slot comes before the second child's.
  std::vector<std::string> order;
  space->GetObjectManager().ForEachOccupant([&](Object* x) { order.push_back(x->name); });
  // The list holds each live object in the space, so this relies on the fixture's space starting
  // out empty.
  EXPECT_EQ(order, (std::vector<std::string>{"P", "C1", "G", "C2"}));
}

TEST_F(ObjectRecords, ChildKeepsItsStoredLocalPlacement) {
  // The parent's offset and scale make a mix-up visible. Were the child's (1, 2) taken as a world
  // position when it is joined, its local one would become ((1 - 10) / 2, 2 / 2) = (-4.5, 1).
  Object* o = Read(R"({"name": "P", "Transform": {"localpos": {"x": 10, "y": 0}, "localscl": {"x": 2, "y": 2}, "rotation": 0},
      "children": [{"name": "C", "Transform": {"localpos": {"x": 1, "y": 2}, "localscl": {"x": 1, "y": 1}, "rotation": 0.5}}]})");
  o->InitializeObject();
  ASSERT_EQ(o->children.size(), 1u);
  Transform* t = o->children[0]->GetComponent<Transform>();
  ASSERT_NE(t, nullptr);
  {
    EXPECT_EQ(t->GetLocalTranslation(), glm::vec2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(t->GetLocalRotation(), 0.5f);
  }
}

TEST_F(ObjectRecords, UnknownKeysAndBadChildrenAreSaid) {
  ::testing::internal::CaptureStderr();
  // Neither fault stops the read. The message counts places in the JSON array, where 12 is child
  // 0; Kid, at place 1 there, becomes the object's first child.
  Object* o = Read(R"({"name": "Odd", "Sprit": {}, "children": [12, {"name": "Kid"}]})");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("unknown key \"Sprit\""), std::string::npos) << said;
  EXPECT_NE(said.find("child 0 is not an object record"), std::string::npos) << said;
  ASSERT_EQ(o->children.size(), 1u);
  EXPECT_EQ(o->children[0]->name, "Kid");
}

}  // namespace
}  // namespace QX
