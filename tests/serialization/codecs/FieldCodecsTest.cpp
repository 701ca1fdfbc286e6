/*
 * Feeds small JSON records to the field codecs and checks both the member afterwards and the text
 * printed for a fault. ReadField does one read under the key "f" with stdout captured, and Line
 * builds the text expected for a fault there. The members start with values other than zero where
 * it matters, so a test can tell "left alone" from "set to zero". Later tests write values and
 * read them back, and compare reading a record in place with reading it ahead and applying it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "JsonText.h"

#include <json/json.h>

#include "serialization/FieldCodecs.h"
#include "serialization/RecordLayout.h"

namespace QX {
namespace {

using Testing::Parse;

// The line a fault of field "f" prints: where it is, then the library's message.
std::string Line(const std::string& message) { return message.empty() ? "" : "key \"f\": " + message + "\n"; }

// Reads record["f"] into a member that starts as `start`; returns the printed text.
template <class T>
std::string ReadField(const std::string& record, T& member) {
  ::testing::internal::CaptureStdout();
  // The member keeps its old value going in, so what the codec leaves untouched stays visible to
  // the caller.
  DeserializeMember(Parse(record), &member, "f");
  return ::testing::internal::GetCapturedStdout();
}

// A value that converts is stored, an absent key stores zero, and a value that does not convert
// leaves the member as it was and prints one line.
TEST(FieldCodecs, ScalarsFromEveryKind) {
  struct IntCase {
    const char* record;
    int start;
    int expected;
    const char* message;
  };
  // The fraction is cut off, not rounded: 2.9 gives 2. The number 3e10 is above the largest int,
  // 2147483647, so the member stays 5.
  const IntCase ints[] = {
      {R"({"f": 7})", 1, 7, ""},
      {R"({"f": 2.9})", 1, 2, ""},
      {R"({"f": true})", 1, 1, ""},
      {R"({})", 5, 0, ""},  // absent: the zero value
      {R"(null)", 5, 5, ""},  // the whole record is null: left alone
      {R"({"f": "7"})", 5, 5, "Value is not convertible to Int."},
      {R"({"f": 3e10})", 5, 5, "double out of Int range"},
  };
  for (const IntCase& c : ints) {
    int member = c.start;
    EXPECT_EQ(ReadField(c.record, member), Line(c.message)) << c.record;
    EXPECT_EQ(member, c.expected) << c.record;
  }

  unsigned u = 4;
  // A negative number is refused and not wrapped around to a large unsigned one, so u stays 4.
  EXPECT_EQ(ReadField(R"({"f": -1})", u), Line("LargestInt out of UInt range"));
  EXPECT_EQ(u, 4u);

  bool b = false;
  EXPECT_EQ(ReadField(R"({"f": 2})", b), "");
  EXPECT_TRUE(b);
  // Here b is still true from the read before, so a failed read that reset it to false would show.
  // The text "true" is not taken as a boolean, while the number 2 was.
  EXPECT_EQ(ReadField(R"({"f": "true"})", b), Line("Value is not convertible to bool."));
  EXPECT_TRUE(b);

  std::string s = "keep";
  EXPECT_EQ(ReadField(R"({"f": 12})", s), "");
  EXPECT_EQ(s, "12");
  // The string carries its value from step to step: 12 became "12", the list fails and leaves that
  // in place, and the absent key then empties it.
  EXPECT_EQ(ReadField(R"({"f": [1]})", s), Line("Type is not convertible to string"));
  EXPECT_EQ(s, "12");
  EXPECT_EQ(ReadField(R"({})", s), "");
  EXPECT_EQ(s, "");

  float f = 1.0f;
  EXPECT_EQ(ReadField(R"(null)", f), "");
  EXPECT_EQ(f, 0.0f) << "floats take their zero value even from a null record";
}

TEST(FieldCodecs, VectorsReadOneComponentAtATime) {
  glm::vec2 v(9.0f, 9.0f);
  // The missing y becomes 0 and does not keep the old 9, as with an absent scalar.
  EXPECT_EQ(ReadField(R"({"f": {"x": 3}})", v), "");
  EXPECT_EQ(v, glm::vec2(3.0f, 0.0f));

  v = glm::vec2(9.0f, 9.0f);
  // A list has no members to look up by name, so both components fail, each by itself, and both
  // keep 9.
  const std::string printed = ReadField(R"({"f": [1, 2]})", v);
  EXPECT_EQ(v, glm::vec2(9.0f, 9.0f));
  const std::string lookup = "in Json::Value::find(begin, end): requires objectValue or nullValue";
  EXPECT_EQ(printed, "key \"f.x\": " + lookup + "\nkey \"f.y\": " + lookup + "\n")
      << "the lookup message, once per component, each on its own line";

  glm::vec4 colour(1.0f);
  EXPECT_EQ(ReadField(R"({})", colour), "");
  EXPECT_EQ(colour, glm::vec4(0.0f)) << "a missing colour is all zeros";

  // 0.1f has no exact binary form, but widening a float to double and narrowing it again loses
  // nothing, so the values can be compared without a tolerance.
  glm::vec2 written(0.1f, -2.0f);
  Json::Value record;
  SerializeMember(record, &written, "f");
  glm::vec2 back;
  DeserializeMember(record, &back, "f");
  EXPECT_EQ(back, written) << "a float survives its trip through a double";
}

TEST(FieldCodecs, ListsAppendAndStopAtABadElement) {
  std::vector<glm::vec2> uvs{{1.0f, 1.0f}};
  const std::string record = R"({"f": [{"x": 2, "y": 3}, {"x": 4, "y": 5}]})";
  // Reading adds to what the list holds: 1 element at the start, then 2 from each read, makes 5.
  ReadField(record, uvs);
  ReadField(record, uvs);
  EXPECT_EQ(uvs.size(), 5u) << "reading twice doubles the list";

  std::vector<glm::vec2> partial;
  // The second element fails on its x. The first is already in the list, and the third is not read
  // although it is well formed, so one element remains.
  EXPECT_FALSE(ReadField(R"({"f": [{"x": 1, "y": 1}, {"x": "a", "y": 1}, {"x": 2, "y": 2}]})",
                         partial).empty());
  ASSERT_EQ(partial.size(), 1u);

  std::vector<std::string> names;
  // A null among the strings is no fault: it becomes an empty string and reading goes on to "c".
  ReadField(R"({"f": ["a", null, "c"]})", names);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "", "c"}));
}

TEST(FieldCodecs, MapsAreKeyValueArraysWhereTheFirstKeyWins) {
  // An entry whose key is already in the map is ignored, whether that key came from the same
  // record ("a" keeps "1") or was there before the read ("held" keeps "old").
  std::unordered_map<std::string, std::string> map{{"held", "old"}};
  ReadField(R"({"f": [{"KEY": "a", "VAL": "1"}, {"KEY": "a", "VAL": "2"},
                       {"KEY": "held", "VAL": "new"}]})", map);
  EXPECT_EQ(map.at("a"), "1");
  EXPECT_EQ(map.at("held"), "old");

  Json::Value out;
  SerializeMember(out, &map, "f");
  ASSERT_TRUE(out["f"].isArray());
  // The two entries are "a" and "held". An unordered_map has no fixed order, so the shape of the
  // first entry is checked and not which one it is.
  EXPECT_EQ(out["f"].size(), 2u);
  EXPECT_TRUE(out["f"][0].isMember("KEY") && out["f"][0].isMember("VAL"));
}

// A record with a plain value, a list and a map, each holding something before it is read.
struct Plain {
  // The members start filled so that a read which replaces the list or map can be told from one
  // that merges into it.
  float f = 1.0f;
  std::vector<glm::vec2> uvs{{1.0f, 1.0f}};
  std::unordered_map<std::string, std::string> names{{"held", "old"}};
  static const RecordLayout<Plain>& Layout() {
    // Built on the first call and shared by later ones.
    static const RecordLayout<Plain> fields{Field<&Plain::f>("f"), Field<&Plain::uvs>("uvs"),
                                            Field<&Plain::names>("names")};
    return fields;
  }
};
struct Holder {
  Plain inner;
};

// Read ahead and moved in later, a record leaves its owner as reading it in
// place does; a nested record, read into its member in place, is not read apart.
TEST(FieldCodecs, ReadAheadGivesWhatReadingInPlaceGives) {
  const Json::Value record = Parse(R"({"f": 2.5, "uvs": [{"x": 2, "y": 3}],
                                       "names": [{"KEY": "a", "VAL": "1"}, {"KEY": "held", "VAL": "new"}]})");
  Plain read;
  Plain::Layout().Read(record, read);
  ASSERT_TRUE(Plain::Layout().ReadsAhead());
  // The copy is made without an owner at hand, so merging has to wait for Apply: the list grows
  // from 1 to 2, and the value already held in the map stays.
  RecordCopy copy = Plain::Layout().ReadAhead(record);
  Plain ahead;
  Plain::Layout().Apply(copy, ahead);
  EXPECT_EQ(ahead.f, 2.5f);
  EXPECT_EQ(ahead.uvs, read.uvs);
  EXPECT_EQ(ahead.uvs.size(), 2u) << "the list is added to";
  EXPECT_EQ(ahead.names, read.names);
  EXPECT_EQ(ahead.names.at("held"), "old") << "what the map held wins";

  static const RecordLayout<Holder> holder{Field<&Holder::inner>("inner")};
  // A layout with a nested record reports that it cannot be read ahead; the two lines below check
  // at compile time that a list of records does not merge while a list of strings does.
  EXPECT_FALSE(holder.ReadsAhead());
  static_assert(!MergesRead<Codec<std::vector<Plain>>>::value);
  static_assert(MergesRead<Codec<std::vector<std::string>>>::value);
}

TEST(FieldCodecs, PropertiesWriteAllFiveKeys) {
  KProperty p;
  p.propInt = -3;
  p.propFloat = 1.5f;
  Json::Value out;
  SerializeMember(out, &p, "f");
  // jsoncpp gives member names in sorted order, so the expected list is alphabetical and says
  // nothing about the order in which the fields are written.
  EXPECT_EQ(out["f"].getMemberNames(),
            (std::vector<std::string>{"propBool", "propFloat", "propInt", "propLongLong",
                                      "propUnsigned"}));
  KProperty back;
  // Starts as true so that the false in the record is seen to be read.
  back.propBool = true;
  DeserializeMember(out, &back, "f");
  EXPECT_EQ(back.propInt, -3);
  EXPECT_EQ(back.propFloat, 1.5f);
  EXPECT_FALSE(back.propBool);
}

TEST(FieldCodecs, FailingFieldsPrintALineEachNamingTheKey) {
  int a = 1, b = 2;
  ::testing::internal::CaptureStdout();
  // Members and keys are passed in pairs. The fault in "a" does not stop "b" from being tried, so
  // two lines appear, in the order of the pairs.
  DeserializeMembers(Parse(R"({"a": "x", "b": [1]})"), &a, "a", &b, "b");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "key \"a\": Value is not convertible to Int.\nkey \"b\": Value is not convertible to Int.\n");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace QX
