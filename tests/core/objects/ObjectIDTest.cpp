/*
 * Checks the 128-bit identifier: its hash, equality, memory layout and random generation. Make
 * builds fixed values from two halves, while the random tests count distinct draws in a hash set
 * and so depend on the same hash and equality.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <thread>
#include <unordered_set>
#include <vector>

#include "core/ObjectID.h"

namespace QX {
namespace {

uint_128 Make(std::uint64_t x, std::uint64_t y) {
  uint_128 v;
  v.part.x = x;
  v.part.y = y;
  return v;
}

struct HashCase {
  std::uint64_t x, y;
  std::size_t hash;
};

TEST(ObjectIdentifier, HashOfTheGivenValues) {
  // Pins exact hash values, so any change of the formula fails here. Swapping the halves gives
  // another hash.
  const HashCase cases[] = {{0, 0, 1444006359u}, {1, 0, 77690951u}, {0, 1, 1936763638u}};
  for (const auto& c : cases) EXPECT_EQ(uint_128hash{}(Make(c.x, c.y)), c.hash) << c.x << "," << c.y;
}

TEST(ObjectIdentifier, EqualityLooksAtBothHalves) {
  EXPECT_EQ(Make(1, 2), Make(1, 2));
  EXPECT_FALSE(Make(1, 2) == Make(1, 3));
  EXPECT_FALSE(Make(1, 2) == Make(0, 2));
  EXPECT_EQ(uint_128{}, Make(0, 0));
}

TEST(ObjectIdentifier, HasTheLayoutOfTwoHalves) {
  static_assert(sizeof(uint_128) == 16 && sizeof(Object_ID) == 16);
  static_assert(std::is_trivially_copyable_v<Object_ID>);
  Object_ID id;
  id.part.x = 0x0102030405060708u;
  id.part.y = 0x1112131415161718u;
  // Copying the bytes shows that x comes first and y follows without padding.
  std::uint64_t raw[2];
  std::memcpy(raw, &id, sizeof raw);
  EXPECT_EQ(raw[0], id.part.x);
  EXPECT_EQ(raw[1], id.part.y);
}

TEST(ObjectIdentifier, RandomizeDrawsFreshValues) {
  std::unordered_set<uint_128, uint_128hash> seen;
  for (int i = 0; i < 200; ++i) {
    Object_ID id;
    id.randomize();
    EXPECT_FALSE(id == Object_ID{});
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(ObjectIdentifier, ThreadsDrawTheirOwnSequences) {
  std::vector<uint_128> a, b;
  std::thread first([&] {
    for (int i = 0; i < 1000; ++i) a.push_back(uint_128::genRandomUUID());
  });
  std::thread second([&] {
    for (int i = 0; i < 1000; ++i) b.push_back(uint_128::genRandomUUID());
  });
  first.join();
  second.join();
  // Each thread filled its own vector, so no lock was needed, and both are read only after the
  // joins. A size of 2000 means no value was drawn twice, within a thread or across the two.
  std::unordered_set<uint_128, uint_128hash> seen(a.begin(), a.end());
  seen.insert(b.begin(), b.end());
  EXPECT_EQ(seen.size(), 2000u);
}

}  // namespace
}  // namespace QX
