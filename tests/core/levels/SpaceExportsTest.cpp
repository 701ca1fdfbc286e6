/*
 * Exercises the exported free functions that take raw Space and Object pointers, and checks what
 * they return, fill in or print. The tests build objects in the fixture's space through these
 * exports, change them through the engine's own members, and read the result back by either way.
 * Text that a call writes to the standard streams is captured, so that it can be checked or kept
 * out of the test log. Null arguments are tried beside the ordinary ones.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "LevelTestSupport.h"

namespace QX {
namespace {

using Testing::ParseJson;

class SpaceExports : public Testing::LevelTest {};

TEST_F(SpaceExports, CreateObjectTwiceAndFindTheSecond) {
  Object* first = CreateObject(space, "Twin");
  Object* second = CreateObject(space, "Twin");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Names need not be unique: the lookup gives the object created last, while the first one stays
  // alive and keeps its name.
  EXPECT_EQ(GetObjectPointer(space, "Twin"), second);
  EXPECT_EQ(GetObjectPointer(space, "Nobody"), nullptr);
  EXPECT_STREQ(GetObjectName(first), "Twin");
}

TEST_F(SpaceExports, ParentArraysCountTopLevelObjectsAndStopAtTheCapacity) {
  Object* parent = CreateObject(space, "Parent");
  Object* a = CreateObject(space, "A");
  Object* b = CreateObject(space, "B");
  Object* other = CreateObject(space, "Other");
  parent->AddChildLocal(a->GetHandle());
  parent->AddChildLocal(b->GetHandle());
  EXPECT_EQ(GetParentObjectArraySize(space), 2);

  Object* out[3] = {nullptr, nullptr, nullptr};
  // The last argument is the capacity of the array. Four objects exist, but a and b are children,
  // so two are top-level; with a capacity of 1 only the first is written and out[1] stays null.
  PopulateParentObjectArray(space, out, 1);
  EXPECT_EQ(out[0], parent);
  EXPECT_EQ(out[1], nullptr);
  PopulateParentObjectArray(space, out, 3);
  EXPECT_EQ(out[1], other);
  EXPECT_EQ(out[2], nullptr);

  EXPECT_EQ(GetObjectChildrenCount(parent), 2);
  Object* kids[2] = {nullptr, nullptr};
  // No capacity is passed here, so the array must have room for as many entries as
  // GetObjectChildrenCount reports.
  PopulateObjectChildrenArray(parent, kids);
  EXPECT_EQ(kids[0], a);
  EXPECT_EQ(kids[1], b);
}

TEST_F(SpaceExports, DeserializeReadsWithoutInitialisingAndRefusesNonRecords) {
  Json::Value record = ParseJson(R"({"Parallax": {"x_scroll_speed": 3}})");
  Object* o = DeserializeObjectIntoSpace(space, &record);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name, "");
  EXPECT_FLOAT_EQ(o->GetComponent<Parallax>()->x_scroll_speed, 3.0f);

  Json::Value number(5);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(DeserializeObjectIntoSpace(space, &number), nullptr);
  ::testing::internal::GetCapturedStdout();
  // Only the presence of a message is checked, so its wording may change freely.
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(DeserializeObjectIntoSpace(space, nullptr), nullptr);
}

TEST_F(SpaceExports, ClearSpaceThenPrintClearColor) {
  space->CreateObject("Gone");
  ClearSpace(space);
  EXPECT_EQ(LiveObjects(space), 0);
  ::testing::internal::CaptureStdout();
  PrintClearColor(space);
  PrintClearColor(nullptr);
  // Two calls but a single line: the call with a null space prints nothing.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ClearColor: <0,0,0,1>\n");
}

TEST_F(SpaceExports, CloneCopiesARecordOrMakesAFreshInstance) {
  Object* source = CreateObject(space, "Lamp");
  source->CreateComponent<Parallax>()->x_scroll_speed = 0.5f;
  Object* kid = CreateObject(space, "Bulb");
  source->AddChildLocal(kid->GetHandle());
  Object* clone = CloneObject(space, source);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name, "Lamp");  // the record's name replaces "Lamp_clone"
  EXPECT_FALSE(clone->id == source->id);
  EXPECT_FLOAT_EQ(clone->GetComponent<Parallax>()->x_scroll_speed, 0.5f);
  ASSERT_EQ(clone->children.size(), 1u);
  EXPECT_EQ(clone->children[0]->name, "Bulb");

  Object* crate = DeserializeObjectIntoSpace_fromfile(space, "Crate");
  ASSERT_NE(crate, nullptr);
  // Changes the source alone, so that the clone's value shows where it came from: 9 would mean a
  // copy of the object, 0.5 a new instance of the archetype.
  crate->GetComponent<Parallax>()->x_scroll_speed = 9.0f;
  Object* again = CloneObject(space, crate);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetInstanceOf(), crate->GetInstanceOf());
  EXPECT_FLOAT_EQ(again->GetComponent<Parallax>()->x_scroll_speed, 0.5f);  // the archetype's, not the source's
  Transform* t = again->GetComponent<Transform>();
  ASSERT_NE(t, nullptr);
  {
    EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(0.0f, 0.0f));
  }

  Object* hidden = CreateObject(space, "Hidden");
  hidden->CreateComponent<Parallax>();
  // An object that is not serializable gives the clone no record to read, so the clone has no
  // components and keeps the "_clone" name.
  hidden->serializable = false;
  Object* empty = CloneObject(space, hidden);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->name, "Hidden_clone");
  EXPECT_EQ(empty->GetComponent<Parallax>(), nullptr);
}

TEST_F(SpaceExports, LevelExportsLoadAndSave) {
  LoadLevelIntoSpace(space, "Nested");
  EXPECT_EQ(GetParentObjectArraySize(space), 4);  // Root, Loose and two instances
  const std::string path = (scratch / "exported").string();
  SaveLevelFromSpace(space, path.c_str());
  // The level is written on the space's save thread; without the join the file could be read
  // before it is complete. The path is passed without its ".json" ending.
  space->saveThread.Join();
  EXPECT_TRUE(ParseJson(Testing::ReadFile(path + ".json")).isObject());
  // Null arguments are answered, never followed.
  LoadLevelIntoSpace(space, nullptr);
  SaveLevelFromSpace(nullptr, path.c_str());
  ClearSpace(nullptr);
  EXPECT_EQ(CloneObject(space, nullptr), nullptr);
  EXPECT_EQ(GetObjectChildrenCount(nullptr), 0);
  EXPECT_EQ(GetObjectName(nullptr), nullptr);
  EXPECT_EQ(DeserializeObjectIntoSpace_fromfile(space, nullptr), nullptr);
}

TEST_F(SpaceExports, MissingArchetypeGivesNullAndAMessage) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(DeserializeObjectIntoSpace_fromfile(space, "Nope"), nullptr);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Nope"), std::string::npos) << said;
  EXPECT_TRUE(space->FindObjectsByName("P").empty());
}

}  // namespace
}  // namespace QX
