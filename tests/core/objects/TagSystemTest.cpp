/*
 * Checks that the TagSystem's list of objects for a tag and each object's own set of tags stay in
 * step. Add and Remove change both sides, Get reads the list and HasTag the set. The objects are
 * made directly, with no space or session.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Object.h"
#include "core/TagSystem.h"

namespace QX {
namespace {

class Tags : public ::testing::Test {
 protected:
  TagSystem system;
  // Declared after system, so both objects are destroyed before it.
  std::unique_ptr<Object> a = std::make_unique<Object>();
  std::unique_ptr<Object> b = std::make_unique<Object>();
};

TEST_F(Tags, AddingTwiceKeepsOneEntry) {
  system.Add("enemy", a->GetHandle());
  system.Add("enemy", a->GetHandle());
  EXPECT_EQ(system.Get("enemy").size(), 1u);
  EXPECT_EQ(a->tags.size(), 1u);
  EXPECT_TRUE(a->HasTag("enemy"));
}

TEST_F(Tags, GetKeepsTheOrderOfAdding) {
  system.Add("t", b->GetHandle());
  system.Add("t", a->GetHandle());
  const auto list = system.Get("t");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Get(), b.get());
  EXPECT_EQ(list[1].Get(), a.get());
  EXPECT_TRUE(system.Get("unknown").empty());
}

TEST_F(Tags, TagsAreCaseSensitive) {
  system.Add("Enemy", a->GetHandle());
  EXPECT_FALSE(a->HasTag("enemy"));
  EXPECT_TRUE(system.Get("enemy").empty());
}

TEST_F(Tags, RemovingFromANonHolderChangesNothing) {
  system.Add("t", a->GetHandle());
  system.Remove("t", b->GetHandle());
  // Covers a tag that nobody holds, after the line above covered an object that is not a holder.
  system.Remove("other", a->GetHandle());
  EXPECT_EQ(system.Get("t").size(), 1u);
  EXPECT_TRUE(a->HasTag("t"));
}

TEST_F(Tags, RemovingTheLastHolderKeepsTheEntry) {
  system.Add("t", a->GetHandle());
  system.Add("t", b->GetHandle());
  system.Remove("t", a->GetHandle());
  ASSERT_EQ(system.Get("t").size(), 1u);
  EXPECT_EQ(system.Get("t")[0].Get(), b.get());
  EXPECT_FALSE(a->HasTag("t"));
  system.Remove("t", b->GetHandle());
  EXPECT_TRUE(system.Get("t").empty());
  EXPECT_EQ(system.objectsByTag.count("t"), 1u);
}

TEST_F(Tags, RemovingWithTheObjectsOwnTagAsArgument) {
  // Deletion removes tags by passing the first entry of the object's own set.
  system.Add("t", a->GetHandle());
  // The argument comes from the very set this call empties, so Remove must still clear the
  // system's list although the string it was given is being erased.
  system.Remove(*a->tags.begin(), a->GetHandle());
  EXPECT_TRUE(a->tags.empty());
  EXPECT_TRUE(system.Get("t").empty());
}

}  // namespace
}  // namespace QX
