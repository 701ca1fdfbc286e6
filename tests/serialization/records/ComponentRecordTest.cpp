/*
 * Runs one set of checks over the saved record of each component type, then checks single worked
 * values. MakeSubject wraps a live component, or its proxy, in a Subject whose read and write
 * functions work on that one instance, and the parameterised tests compare what it writes with the
 * key and kind tables in the fixtures. Reading changes the instance and adds to list members, so
 * tests make a new Subject where they need a clean start. The remaining tests cover the lookup by
 * type, constructor defaults and archetype instances.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "serialization/ArchetypeSerializationProxy.h"
#include "serialization/ComponentRecord.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

#include "RecordTestComponents.h"

namespace QX {
namespace {

using RecordTest::MakeComponent;
using KeySet = std::set<std::string>;

// A parse error is reported as a test failure but does not end the test; the caller gets whatever
// value the reader left.
Json::Value Parse(const std::string& text) {
  Json::Value v;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &v, &errors)) << errors;
  return v;
}

// A file that cannot be opened gives empty text, which Parse then reports as a failure.
Json::Value ParseFixture(const std::string& name) {
  std::ifstream in(std::string(QX_FIXTURES_DIR) + "/records/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

// The key tables of both halves of the component types, as one document.
const Json::Value& ExpectedKeys() {
  static const Json::Value keys = [] {
    // Built on first use and then shared. Only "components" is merged from the second file, so
    // tables outside it, such as the one for archetype instances, come from the first.
    Json::Value all = ParseFixture("keys_0_73.json");
    const Json::Value second = ParseFixture("keys_74_147.json");
    for (const std::string& name : second["components"].getMemberNames())
      all["components"][name] = second["components"][name];
    return all;
  }();
  return keys;
}

KeySet ExpectedKeysOf(const std::string& name) {
  KeySet keys;
  // Component names are looked up first, then the top level of the document. An unknown name finds
  // null there and gives an empty set, which is why callers check that the set is not empty.
  const Json::Value& list = ExpectedKeys()["components"].isMember(name)
                                ? ExpectedKeys()["components"][name]
                                : ExpectedKeys()[name];
  for (const Json::Value& k : list) keys.insert(k.asString());
  return keys;
}

// Uses the same lookup as ExpectedKeysOf but keeps the table's order, which a set would lose.
std::vector<std::string> ExpectedKeyOrderOf(const std::string& name) {
  std::vector<std::string> keys;
  const Json::Value& list = ExpectedKeys()["components"].isMember(name)
                                ? ExpectedKeys()["components"][name]
                                : ExpectedKeys()[name];
  for (const Json::Value& k : list) keys.push_back(k.asString());
  return keys;
}

KeySet MembersOf(const Json::Value& record) {
  const auto names = record.getMemberNames();
  return KeySet(names.begin(), names.end());
}

// One record type under test: the component types with a record of their own,
// and the three proxies standing in for Transform, RigidBody and Collider.
// `read`/`write` work on one live instance.
struct Subject {
  std::string name;
  std::function<Json::Value()> write;
  std::function<void(const Json::Value&)> read;
  std::vector<std::string> keys;
  // Holds the instance without naming its type; shared_ptr<void> still destroys it as the type it
  // was made with.
  std::shared_ptr<void> keepAlive;
};

template <class P>
Subject ProxySubject(const std::string& name) {
  // The functions capture the shared pointer by value, so the proxy lives as long as any copy of
  // the Subject, and copies of a Subject work on the same instance.
  auto p = std::make_shared<P>();
  return {name, [p] { return P::Layout().Write(*p); },
          [p](const Json::Value& r) { P::Layout().Read(r, *p); }, P::Layout().Keys(), p};
}

Subject MakeSubject(int type) {
  const auto t = static_cast<ComponentType>(type);
  // These three types have no component record, so FindComponentRecord gives null for them and the
  // proxy's layout is used.
  switch (t) {
    case ComponentType::Transform: return ProxySubject<TransformSerializationProxy>("Transform");
    case ComponentType::RigidBody: return ProxySubject<RigidBodySerializationProxy>("RigidBody");
    case ComponentType::Collider: return ProxySubject<PhysColliderProxyObject>("Collider");
    default: break;
  }
  const ComponentRecord* record = FindComponentRecord(t);
  std::shared_ptr<Component> c = MakeComponent(t);
  // An empty Subject has an empty write function; the tests check for that before they call it.
  if (!record || !c) return {};
  return {record->Name(), [record, c] { return record->Write(*c); },
          [record, c](const Json::Value& r) { record->Read(r, *c); }, record->Keys(), c};
}


// The zero value of every kind: false, 0, "", all-zero objects, empty lists.
bool IsZero(const Json::Value& v) {
  switch (v.type()) {
    case Json::booleanValue: return !v.asBool();
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return v.asDouble() == 0.0;
    case Json::stringValue: return v.asString().empty();
    case Json::arrayValue: return v.empty();
    case Json::objectValue:
      // An object counts as zero when its members do, so a vector such as {"x": 0, "y": 0} passes.
      for (const std::string& k : v.getMemberNames())
        if (!IsZero(v[k])) return false;
      return true;
    // Null is not a zero value. A key missing from a written record is looked up as null, so it
    // fails the check and is not taken for zero.
    default: return false;
  }
}

// The parameter is the number of a component type, so each TEST_P below runs once per type.
class EveryRecord : public ::testing::TestWithParam<int> {};

TEST_P(EveryRecord, WritesExactlyTheKeysOfItsTable) {
  Subject s = MakeSubject(GetParam());
  ASSERT_TRUE(s.write) << "no record for type " << GetParam();
  const KeySet expected = ExpectedKeysOf(s.name);
  // An unknown name gives an empty set, and comparing against that would hide a missing table.
  ASSERT_FALSE(expected.empty()) << s.name;
  // The written object shows which keys exist but not their order, as jsoncpp sorts members. The
  // order is therefore checked on the layout's own key list.
  EXPECT_EQ(MembersOf(s.write()), expected) << s.name;
  EXPECT_EQ(KeySet(s.keys.begin(), s.keys.end()), expected) << s.name;
  // Read in table order, so the messages of failed fields come in that order.
  EXPECT_EQ(s.keys, ExpectedKeyOrderOf(s.name)) << s.name;
}

// The JSON kind the tables give each key, by class, in table order.
const Json::Value& KindTables() {
  static const Json::Value kinds = ParseFixture("kinds.json")["components"];
  return kinds;
}

// Whether `value` is written as `kind`: a signed or unsigned integer, a real,
// a boolean, a string, an object of real x, y (z, w), a list of vec2 objects.
::testing::AssertionResult HasKind(const Json::Value& value, const std::string& kind) {
  const auto realMembers = [&](const Json::Value& object, std::initializer_list<const char*> names) {
    // Equal size together with the presence of each name rules out extra members as well as
    // missing ones.
    if (object.type() != Json::objectValue || object.size() != names.size()) return false;
    for (const char* name : names)
      if (!object.isMember(name) || object[name].type() != Json::realValue) return false;
    return true;
  };
  bool holds = false;
  // The stored type is compared, not isInt(), because isInt() also accepts an unsigned value that
  // fits and would blur the two integer kinds.
  if (kind == "integer") holds = value.type() == Json::intValue;
  else if (kind == "unsigned integer" || kind == "unsigned 64-bit integer") holds = value.type() == Json::uintValue;
  else if (kind == "real") holds = value.type() == Json::realValue;
  else if (kind == "boolean") holds = value.type() == Json::booleanValue;
  else if (kind == "string") holds = value.type() == Json::stringValue;
  else if (kind == "vec2 object") holds = realMembers(value, {"x", "y"});
  else if (kind == "vec3 object") holds = realMembers(value, {"x", "y", "z"});
  else if (kind == "vec4 object") holds = realMembers(value, {"x", "y", "z", "w"});
  else if (kind == "array of vec2 objects") {
    // An empty list passes, since there is no element to check.
    holds = value.type() == Json::arrayValue;
    for (const Json::Value& element : value) holds = holds && realMembers(element, {"x", "y"});
  } else {
    // An unknown kind fails with its own message, so a misspelt entry in the table is not mistaken
    // for a wrong value.
    return ::testing::AssertionFailure() << "no such kind \"" << kind << "\"";
  }
  if (holds) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "written as " << value.toStyledString() << "where the table says " << kind;
}

// Every key is written in its table's kind (an int member as a signed
// integer, an enumeration or a type number as an unsigned one), both from a
// new component and after reading changed values back.
TEST_P(EveryRecord, WritesEachKeyInTheKindOfItsTable) {
  Subject s = MakeSubject(GetParam());
  ASSERT_TRUE(s.write);
  const Json::Value& table = KindTables()[s.name];
  // A row is a pair of key and kind. The sizes are compared first, so that a key left out of the
  // table is noticed and not skipped by the loop.
  ASSERT_EQ(table.size(), s.keys.size()) << s.name;
  const Json::Value fresh = s.write();
  // Written once before and once after this read: a member that changes its JSON kind after being
  // read would pass the first check and fail the second.
  s.read(RecordTest::Mutate(fresh));
  const Json::Value changed = s.write();
  for (const Json::Value& row : table) {
    const std::string key = row[0].asString();
    EXPECT_TRUE(HasKind(fresh[key], row[1].asString())) << s.name << "." << key;
    EXPECT_TRUE(HasKind(changed[key], row[1].asString())) << s.name << "." << key << ", changed";
  }
}

TEST_P(EveryRecord, WriteReadWriteGivesTheSameRecord) {
  Subject s = MakeSubject(GetParam());
  ASSERT_TRUE(s.write);
  // Changed values prove that every key reaches a member and comes back.
  const Json::Value changed = RecordTest::Mutate(s.write());
  Subject fresh = MakeSubject(GetParam());
  // Read into a new instance that still has its defaults: a key that does not reach a member would
  // be written back with its default and differ from the changed value. The third instance then
  // repeats the trip from the record just written.
  fresh.read(changed);
  const Json::Value once = fresh.write();
  EXPECT_EQ(once, changed) << s.name << "\n" << once.toStyledString();
  Subject again = MakeSubject(GetParam());
  again.read(once);
  EXPECT_EQ(again.write(), once) << s.name;
}

TEST_P(EveryRecord, AbsentKeysGiveTheZeroValue) {
  Subject s = MakeSubject(GetParam());
  ASSERT_TRUE(s.write);
  s.read(RecordTest::Mutate(s.write()));  // start far from zero
  ::testing::internal::CaptureStdout();
  // An empty object, not null: with an object, the keys count as absent and members become zero,
  // while a null record leaves some kinds of member alone. Absent keys print nothing.
  s.read(Json::Value(Json::objectValue));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  const Json::Value written = s.write();
  for (const std::string& key : s.keys) {
    // The list member is appended to, never cleared: it keeps what it had.
    if (key == "uvOverwrite") continue;
    // Zero is expected even where the constructor sets another value, so an absent key does not
    // bring a default back.
    EXPECT_TRUE(IsZero(written[key])) << s.name << "." << key << " = " << written[key];
  }
}

TEST_P(EveryRecord, AValueOfTheWrongKindKeepsTheMemberAndPrints) {
  const Subject first = MakeSubject(GetParam());
  ASSERT_TRUE(first.write);
  const Json::Value changed = RecordTest::Mutate(first.write());
  for (const std::string& key : first.keys) {
    // A fresh component each time: reading a record appends to its list member.
    Subject s = MakeSubject(GetParam());
    s.read(changed);
    Json::Value bad = changed;
    // The list [1] is the wrong value even for a list of vec2 objects, because its element is a
    // number and has no x or y. The failing element is not added, so that list keeps its contents
    // too.
    bad[key] = Json::Value(Json::arrayValue);
    bad[key].append(1);
    ::testing::internal::CaptureStdout();
    s.read(bad);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed, "") << s.name << "." << key;
    // Whole lines (one per component of a vector), each naming the key.
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), '\n') << printed;
    for (std::size_t at = 0; at < printed.size(); at = printed.find('\n', at) + 1) {
      const std::string line = printed.substr(at, printed.find('\n', at) - at);
      // Searching backwards from position 0 tests whether the line starts with the text. The
      // closing quote or the dot after the key stops it from matching a longer key; the dot form
      // covers vector components, such as "localscl.x".
      EXPECT_TRUE(line.rfind("key \"" + key + "\"", 0) == 0 || line.rfind("key \"" + key + ".", 0) == 0) << line;
    }
    // Only the key under test is compared: reading a second time adds to a list member again, so
    // another key of the record may have changed.
    EXPECT_EQ(s.write()[key], changed[key]) << s.name << "." << key;
  }
}

// A record read ahead on another thread and moved into a component later
// leaves it as reading the record into it does: into a fresh component, and
// into one that already holds values (a list member is added to, not replaced).
// A field that cannot be read is noted by the catch, not said.
TEST_P(EveryRecord, ReadAheadLeavesWhatReadingLeaves) {
  const auto type = static_cast<ComponentType>(GetParam());
  const ComponentRecord* record = FindComponentRecord(type);
  if (record == nullptr) return;  // travels as its proxy, read into a fresh one
  ASSERT_TRUE(record->ReadsAhead()) << record->Name();
  // The changed values come from a temporary component, so neither of the two being compared has
  // been read into yet.
  const Json::Value changed = RecordTest::Mutate(record->Write(*MakeComponent(type)));
  for (bool used : {false, true}) {
    SCOPED_TRACE(used ? "into a used component" : "into a fresh component");
    std::unique_ptr<Component> read = MakeComponent(type);
    std::unique_ptr<Component> ahead = MakeComponent(type);
    if (used) {
      // Both components get the same first read, so they start out equal and a list member already
      // holds elements when the second read adds to it.
      record->Read(changed, *read);
      record->Read(changed, *ahead);
    }
    record->Read(changed, *read);
    FieldFaultCatch fault;
    // The copy is made from the record alone; the component comes in with Apply. No fault may be
    // noted for a good record.
    ComponentRecordCopy copy = record->ReadAhead(changed);
    EXPECT_FALSE(fault.Caught());
    record->Apply(copy, *ahead);
    EXPECT_EQ(record->Write(*ahead), record->Write(*read)) << record->Name();
  }
  for (const std::string& key : record->Keys()) {
    Json::Value bad = changed;
    bad[key] = Json::Value(Json::arrayValue);
    bad[key].append(1);
    ::testing::internal::CaptureStdout();
    bool caught = false;
    {
      // The inner scope ends the catch before the output is examined, so its result is copied to
      // caught first.
      FieldFaultCatch fault;
      record->ReadAhead(bad);
      caught = fault.Caught();
    }
    // While a catch is in place, a fault sets its flag and prints nothing, unlike the plain read
    // in the test above.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << record->Name() << "." << key;
    EXPECT_TRUE(caught) << record->Name() << "." << key;
  }
}

// GoogleTest adds this text to the test's name, so it must be unique within the suite and made of
// letters, digits or underscores.
std::string TypeName(const ::testing::TestParamInfo<int>& info) {
  return ComponentHelper::GetComponentName(static_cast<ComponentType>(info.param));
}

// Range leaves out its end, so this covers 0 to 73 and the next line goes on at 74 without a gap
// or an overlap.
INSTANTIATE_TEST_SUITE_P(Types0To73, EveryRecord, ::testing::Range(0, 74), TypeName);
INSTANTIATE_TEST_SUITE_P(Types74To147, EveryRecord, ::testing::Range(74, COMPONENT_NUM), TypeName);

// --- the lookup ---

TEST(ComponentRecordLookup, FindsRecordsByTypeAndNamesThemByClass) {
  // The names are C strings, so their characters are compared and not their pointers.
  EXPECT_STREQ(FindComponentRecord(ComponentType::Sprite)->Name(), "Sprite");
  EXPECT_EQ(FindComponentRecord(ComponentType::Sprite)->Type(), ComponentType::Sprite);
  // Transform, RigidBody and Collider are saved through their proxies.
  EXPECT_EQ(FindComponentRecord(ComponentType::Transform), nullptr);
  EXPECT_EQ(FindComponentRecord(ComponentType::RigidBody), nullptr);
  EXPECT_EQ(FindComponentRecord(ComponentType::Collider), nullptr);
  // Numbers outside the component types, on either side, give null as well, so a caller can test
  // the result instead of checking the range first.
  EXPECT_EQ(FindComponentRecord(ComponentType::INVALID), nullptr);
  EXPECT_EQ(FindComponentRecord(ComponentType::COMPONENT_NUM), nullptr);
  EXPECT_EQ(FindComponentRecord(static_cast<ComponentType>(-1)), nullptr);
}

TEST(ComponentRecordLookup, ComponentsGoThroughTheGenericCodecs) {
  Sprite sprite;
  sprite.zlayer = 7;
  Json::Value object(Json::objectValue);
  // Given a component, the generic functions use its record, so it can be written under a key like
  // a plain member.
  SerializeMember(object, &sprite, "Sprite");
  EXPECT_EQ(object["Sprite"]["zlayer"].asInt(), 7);
  Sprite back;
  Deserialize(object["Sprite"], &back);
  EXPECT_EQ(back.zlayer, 7);
  // Where FindComponentRecord gives null, ComponentRecordOf throws, so it is for callers that need
  // a record to exist.
  EXPECT_THROW(ComponentRecordOf(ComponentType::Transform), std::logic_error);
}

// --- worked values ---

TEST(ComponentRecordValues, SpriteWithoutTintReadsTransparentBlack) {
  Sprite sprite;
  EXPECT_EQ(sprite.tintColor, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(sprite.scale_offset, glm::vec2(1, 1));
  // The record names only component_id. The members it leaves out become zero instead of keeping
  // the ones set by the constructor, so the tint goes from opaque white to transparent black and
  // the sprite is no longer visible.
  FindComponentRecord(ComponentType::Sprite)->Read(Parse(R"({"component_id": 1})"), sprite);
  EXPECT_EQ(sprite.tintColor, glm::vec4(0, 0, 0, 0));
  EXPECT_EQ(sprite.scale_offset, glm::vec2(0, 0));
  EXPECT_FALSE(sprite.visible);
}

TEST(ComponentRecordValues, ReadingTwiceAppendsToTheUvList) {
  Sprite sprite;
  const Json::Value record = Parse(R"({"uvOverwrite": [{"x": 1, "y": 2}, {"x": 3, "y": 4}]})");
  FindComponentRecord(ComponentType::Sprite)->Read(record, sprite);
  FindComponentRecord(ComponentType::Sprite)->Read(record, sprite);
  // Two elements from each of two reads make 4; index 3 is the last one of the second read.
  ASSERT_EQ(sprite.uvOverwrite.size(), 4u);
  EXPECT_EQ(sprite.uvOverwrite[3], glm::vec2(3, 4));
}

TEST(ComponentRecordValues, ComponentIdIsStoredAsRead) {
  Bullet bullet;
  const ComponentRecord* r = FindComponentRecord(ComponentType::Bullet);
  const Json::Value written = r->Write(bullet);
  EXPECT_EQ(written.getMemberNames(), std::vector<std::string>{"component_id"});
  EXPECT_EQ(written["component_id"].asInt(), 10);
  // The number is stored without being compared with the component's own type, so a Bullet can
  // hold 99, and an absent key leaves it at 0.
  r->Read(Parse(R"({"component_id": 99})"), bullet);
  EXPECT_EQ(bullet.component_id, static_cast<ComponentType>(99));
  r->Read(Parse(R"({})"), bullet);
  EXPECT_EQ(static_cast<int>(bullet.component_id), 0);
  // Stored unsigned: a negative number is out of range and keeps the value.
  bullet.component_id = ComponentType::Bullet;
  ::testing::internal::CaptureStdout();
  r->Read(Parse(R"({"component_id": -1})"), bullet);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "key \"component_id\": LargestInt out of UInt range\n");
  EXPECT_EQ(bullet.component_id, ComponentType::Bullet);
  EXPECT_TRUE(r->Write(bullet)["component_id"].isUInt());
}

TEST(ComponentRecordValues, RigidBodyProxyDefaultsAndZeros) {
  RigidBodySerializationProxy p;
  EXPECT_EQ(p.material, "dflt.json");
  EXPECT_EQ(p.gravityMultiplier, 1.0f);
  EXPECT_TRUE(p.active);
  EXPECT_TRUE(p.sleepAllowed);
  // The four flags are joined into one check, which fails if any of them is set.
  EXPECT_FALSE(p.ignoreDrag || p.ignoreGravity || p.positionLocked || p.rotationLocked);
  EXPECT_EQ(p.mode, 0u);
  // The key "vel" fills the member velocity. The other keys are absent, so the defaults checked
  // above are lost: the multiplier drops from 1 to 0 and the material becomes empty.
  RigidBodySerializationProxy::Layout().Read(Parse(R"({"vel": {"x": 2, "y": 3}})"), p);
  EXPECT_EQ(p.velocity, glm::vec2(2, 3));
  EXPECT_EQ(p.gravityMultiplier, 0.0f);
  EXPECT_EQ(p.material, "");
}

TEST(ComponentRecordValues, ColliderProxyDefaultsAndEllipse) {
  PhysColliderProxyObject p;
  EXPECT_EQ(p.col_nm, "box.json");
  EXPECT_EQ(p.slf_lyr, 1u);
  EXPECT_EQ(p.ign_lyr, 1u);
  EXPECT_EQ(p.scl_offs, glm::vec2(1, 1));
  EXPECT_TRUE(p.sendsEvents);
  EXPECT_FALSE(p.ghost || p.ellipse);
  // For an ellipse the mesh name is not kept: "circle.json" is passed in, and col_nm is written as
  // an empty string.
  p.SetShape(true, "circle.json");
  const Json::Value written = PhysColliderProxyObject::Layout().Write(p);
  EXPECT_TRUE(written["ellipse"].asBool());
  EXPECT_EQ(written["col_nm"], Json::Value(""));
  PhysColliderProxyObject back;
  PhysColliderProxyObject::Layout().Read(written, back);
  EXPECT_TRUE(back.ellipse);
  EXPECT_EQ(back.col_nm, "");
  // Layer masks are 64-bit.
  back.slf_lyr = 1ull << 40;
  PhysColliderProxyObject again;
  // Bit 40 does not fit in 32 bits, so the mask would be lost if writing or reading narrowed it.
  PhysColliderProxyObject::Layout().Read(PhysColliderProxyObject::Layout().Write(back), again);
  EXPECT_EQ(again.slf_lyr, 1ull << 40);
}

TEST(ComponentRecordValues, TransformProxyMissingOrBadScale) {
  TransformSerializationProxy p;
  TransformSerializationProxy::Layout().Read(Parse(R"({"localpos": {"x": 2, "y": 1}})"), p);
  // A missing scale is read as zero, not as unit scale, so a record that gives only a position
  // shrinks its object to nothing.
  EXPECT_EQ(p.localscl, glm::vec2(0, 0));
  EXPECT_EQ(p.localpos, glm::vec2(2, 1));

  TransformSerializationProxy q;
  ::testing::internal::CaptureStdout();
  TransformSerializationProxy::Layout().Read(Parse(R"({"localscl": 5})"), q);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  // A scale of the wrong kind differs from a missing one: both components fail and keep the
  // proxy's default of 1.
  EXPECT_EQ(q.localscl, glm::vec2(1, 1));
  // The lookup fails once for "x" and once for "y", a line each.
  const std::string lookup = "in Json::Value::find(begin, end): requires objectValue or nullValue";
  EXPECT_EQ(printed, "key \"localscl.x\": " + lookup + "\nkey \"localscl.y\": " + lookup + "\n");
}

TEST(ComponentRecordValues, CameraControllerZoomKeysAreCaseSensitive) {
  CameraController c;
  // Set to a value other than zero, so that the absent key "defaultZoom" is seen to reset it. The
  // two members differ only in the case of their first letter, and the record fills just the
  // capitalised one.
  c.defaultZoom = 4;
  FindComponentRecord(ComponentType::CameraController)
      ->Read(Parse(R"({"component_id": 30, "DefaultZoom": 2.5})"), c);
  EXPECT_EQ(c.defaultZoom, 0.0f);
  EXPECT_EQ(c.DefaultZoom, 2.5f);
}

TEST(ComponentRecordValues, AudioEmitterCueNameFromANumberOrAbsent) {
  AudioEmitter e;
  EXPECT_EQ(e.CueName, "Box_Break.ogg");
  const ComponentRecord* r = FindComponentRecord(ComponentType::AudioEmitter);
  // A number is accepted for a string member and stored as its text. The later read without the
  // key empties the name and does not restore "Box_Break.ogg".
  r->Read(Parse(R"({"CueName": 12})"), e);
  EXPECT_EQ(e.CueName, "12");
  r->Read(Parse(R"({"component_id": 11})"), e);
  EXPECT_EQ(e.CueName, "");
}

TEST(ComponentRecordValues, MoveObjectAlwaysCarriesAllFiveSlots) {
  MoveObject m;
  // The amount is 2, yet slot 4 is filled and has to be written: the amount does not limit which
  // slots the record carries.
  m.movements_amount = 2;
  m.move_4 = {7, 8};
  const ComponentRecord* r = FindComponentRecord(ComponentType::MoveObject);
  Json::Value written = r->Write(m);
  for (const char* k : {"move_1", "move_2", "move_3", "move_4", "move_5", "time_1", "time_2",
                        "time_3", "time_4", "time_5"})
    EXPECT_TRUE(written.isMember(k)) << k;
  written.removeMember("move_4");
  // The other keys are read back unchanged; removing just move_4 turns (7, 8) into (0, 0).
  r->Read(written, m);
  EXPECT_EQ(m.move_4, glm::vec2(0, 0));
}

TEST(ComponentRecordValues, FracturingAndConstructionTriggersShareTheirRecord) {
  const Json::Value record =
      Parse(R"({"component_id": 68, "m_ObjectName": "Wall", "_ThroughSpaceName": "GAMEPLAY"})");
  // The same record goes into both classes. Its component_id, 68, is stored in both, so the
  // ConstructionTrigger then carries the FracturingTrigger's type; without that the two written
  // records would differ in this key.
  FracturingTrigger f;
  ConstructionTrigger c;
  FindComponentRecord(ComponentType::FracturingTrigger)->Read(record, f);
  FindComponentRecord(ComponentType::ConstructionTrigger)->Read(record, c);
  EXPECT_EQ(f.m_ObjectName, "Wall");
  EXPECT_EQ(c.m_ObjectName, "Wall");
  EXPECT_EQ(c._ThroughSpaceName, "GAMEPLAY");
  EXPECT_EQ(c.component_id, ComponentType::FracturingTrigger);  // as read
  EXPECT_EQ(FindComponentRecord(ComponentType::FracturingTrigger)->Write(f),
            FindComponentRecord(ComponentType::ConstructionTrigger)->Write(c));
}

TEST(ComponentRecordValues, ConstructorDefaultsFromOtherParts) {
  // These values come from new objects that no record has touched. They remain in use where a read
  // leaves a member alone, such as on a value of the wrong kind.
  EXPECT_EQ(Parallax().x_scroll_speed, 1.0f);
  EXPECT_EQ(Parallax().y_scroll_speed, 1.0f);
  SpriteText text;
  EXPECT_EQ(text.m_SpritePath, "TextSheet_V3.png");
  EXPECT_EQ(text.m_Alignment, TextAlignment::LEFT);
  EXPECT_EQ(text.m_TextColor, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(ConstantRotation().rotationSpeed, 0.0f);
  EXPECT_EQ(ParticleEmitter().id, -1);
  EXPECT_EQ(Skeleton().atlas_name, "NOT SET");
  EXPECT_EQ(LightComponent().radius, 10.0f);
  EXPECT_EQ(SpriteAnimation().frameDiv, glm::vec2(1, 1));
  EXPECT_EQ(PlayerController().gravity, 5.4f);
  EXPECT_EQ(CameraController().defaultZoom, 1.25f);
  EXPECT_EQ(CameraTrigger().TargetAxis, 2);
  EXPECT_TRUE(FlickeringSprite().startActive);
  EXPECT_EQ(FadeInEffect().fadeDelay, -1.0f);
  EXPECT_TRUE(Fracturing()._MoveOwnerOnDestruct);
  EXPECT_TRUE(MoveObject().Triggered);
  EXPECT_EQ(WallDestruction().m_FadeTime, 2.0f);
}

// --- archetype instances ---

TEST(ArchetypeInstanceRecord, NameLosesItsFirstJsonEnding) {
  EXPECT_EQ(ArchetypeSerializationProxy::NameFromAsset("BirdBoss.json"), "BirdBoss");
  // Just one ending is removed, so "a.json.json" still ends in ".json"; a name without the ending
  // comes back unchanged.
  EXPECT_EQ(ArchetypeSerializationProxy::NameFromAsset("a.json.json"), "a.json");
  EXPECT_EQ(ArchetypeSerializationProxy::NameFromAsset("Crate"), "Crate");
}

TEST(ArchetypeInstanceRecord, WritesNameAndPlacementAndReadsWithoutTsp) {
  // This table is at the top level of the key document, not under "components", and is found by
  // the second step of the lookup.
  EXPECT_EQ(ArchetypeSerializationProxy::Layout().Keys(),
            ExpectedKeyOrderOf("ArchetypeSerializationProxy"));
  ArchetypeSerializationProxy p;
  p.archetypename = "Crate";
  p.tsp.localpos = {3, 4};
  const Json::Value written = ArchetypeSerializationProxy::Layout().Write(p);
  // The text is compared exactly: whole-number reals keep their ".0", members come in sorted
  // order, and FastWriter ends the text with a newline.
  EXPECT_EQ(Json::FastWriter().write(written),
            "{\"archetypename\":\"Crate\",\"tsp\":{\"localpos\":{\"x\":3.0,\"y\":4.0},"
            "\"localscl\":{\"x\":1.0,\"y\":1.0},\"rotation\":0.0}}\n");

  ArchetypeSerializationProxy back;
  ArchetypeSerializationProxy::ReadInstance(written, back);
  EXPECT_EQ(back.archetypename, "Crate");
  EXPECT_EQ(back.tsp.localpos, glm::vec2(3, 4));
  // Read into the same proxy, which holds (3, 4) from the read before. Without "tsp" the whole
  // placement becomes zero, the scale included, so neither the old values nor the default scale of
  // 1 remain.
  ArchetypeSerializationProxy::ReadInstance(Parse(R"({"archetypename": "Crate"})"), back);
  EXPECT_EQ(back.tsp.localpos, glm::vec2(0, 0));
  EXPECT_EQ(back.tsp.localscl, glm::vec2(0, 0));
  EXPECT_EQ(back.tsp.rotation, 0.0f);
}

}  // namespace
}  // namespace QX
