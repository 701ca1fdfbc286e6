/*
 * Checks how identifiers are read from and written to JSON records, where each half is an unsigned
 * 64-bit number. Parse turns text into a value, DeserializeMember reads a named member of a record
 * into an identifier, and SerializeMember stores one under a name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include "core/ObjectIDCodec.h"

namespace QX {
namespace {

Json::Value Parse(const std::string& text) {
  Json::Value v;
  std::istringstream in(text);
  in >> v;
  return v;
}

TEST(ObjectIdentifierJson, ReadsBothHalves) {
  Object_ID id;
  DeserializeMember(Parse(R"({"id": {"x": 1, "y": 2}})"), &id, "id");
  EXPECT_EQ(id.part.x, 1u);
  EXPECT_EQ(id.part.y, 2u);
  const Json::Value written = Serialize(id);
  EXPECT_TRUE(written["x"].isUInt64());
  EXPECT_EQ(written["x"].asUInt64(), 1u);
  EXPECT_EQ(written["y"].asUInt64(), 2u);
  EXPECT_EQ(written.size(), 2u);
}

TEST(ObjectIdentifierJson, AbsentHalvesAreZero) {
  Object_ID id;
  // Filled with random halves first, so that a zero afterwards must come from the read.
  id.randomize();
  DeserializeMember(Parse(R"({"id": {"x": 5}})"), &id, "id");
  EXPECT_EQ(id.part.x, 5u);
  EXPECT_EQ(id.part.y, 0u);
  id.randomize();
  DeserializeMember(Parse(R"({"name": "Door"})"), &id, "id");
  EXPECT_EQ(id, Object_ID{});
}

TEST(ObjectIdentifierJson, HalvesAboveTheSignedRangeRoundTrip) {
  Object_ID id;
  id.part.x = std::numeric_limits<std::uint64_t>::max();
  // 2^63 + 7 does not fit a signed 64-bit number, so a signed conversion on either way would be
  // noticed.
  id.part.y = (std::uint64_t{1} << 63) + 7;
  Json::Value record;
  SerializeMember(record, &id, "id");
  Object_ID back;
  DeserializeMember(Parse(Json::FastWriter().write(record)), &back, "id");
  EXPECT_EQ(back, id);
}

TEST(ObjectIdentifierJson, ANegativeHalfIsReportedAndKept) {
  Object_ID id;
  id.part.x = 9;
  testing::internal::CaptureStdout();
  // The halves are read independently: -1 is refused and x keeps its 9, while y is still read.
  DeserializeMember(Parse(R"({"id": {"x": -1, "y": 3}})"), &id, "id");
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(id.part.x, 9u);
  EXPECT_EQ(id.part.y, 3u);
  EXPECT_FALSE(printed.empty());
}

}  // namespace
}  // namespace QX
