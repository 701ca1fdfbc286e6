/*
 * Checks that optional_base throws on empty access, compares by its flag and copies correctly,
 * then runs the exported self-test and compares its printed line.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

#include "EngineExports.h"
#include "core/Optional.h"

namespace QX {
namespace {

TEST(Optional, EmptyAccessThrowsAndEqualityFollowsTheFlag) {
  optional_base<int> empty, other, zero(0);
  EXPECT_THROW((void)empty.Value(), optional_base<int>::bad_access);
  EXPECT_TRUE(empty == other);
  EXPECT_FALSE(empty == zero);
  // The hashes agree although the two are unequal, so equality has to tell them apart in a hash
  // map.
  EXPECT_EQ(std::hash<optional_base<int>>()(empty), std::hash<optional_base<int>>()(zero));

  optional_base<std::vector<int>> vectors;  // destroyed without touching its storage
  optional_base<std::vector<int>> filled(std::vector<int>{1, 2});
  // The target holds no vector yet, so this has to construct one.
  vectors = filled;
  EXPECT_EQ(vectors.Value().size(), 2u);
  vectors = optional_base<std::vector<int>>();
  EXPECT_FALSE(vectors.HasValue());
}

TEST(Optional, SelfTestPrintsOneLine) {
  ::testing::internal::CaptureStdout();
  C_OptionalTest();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Testing optional::bad_access throw: Invalid optional access\n");
}

}  // namespace
}  // namespace QX
