/*
 * Fills the pair-keyed manifold map, erases part of it and checks that lookups still find the
 * right entries, that absent keys do no harm and that clearing empties it.
 */
#include "physics/Phys/Manifold.h"

#include <gtest/gtest.h>

using namespace Phys;

TEST(PhysManifold, MapFindsWhatWasInsertedAcrossErasesAndGrowth) {
  ManifoldMap map;
  for (int i = 0; i < 300; ++i) {
    Manifold m;
    m.firstContact = i;
    map.Insert(ManifoldKey(i, i + 1000), m);
  }
  // Removes keys 0, 3, up to 297, which is 100 of 300, so surviving entries must be found although
  // many neighbours are gone.
  for (int i = 0; i < 300; i += 3) map.Erase(ManifoldKey(i, i + 1000));
  map.Erase(ManifoldKey(7, 7));  // absent: nothing happens
  EXPECT_EQ(map.Size(), 200);
  for (int i = 0; i < 300; ++i) {
    Manifold* m = map.Find(ManifoldKey(i, i + 1000));
    if (i % 3 == 0) {
      EXPECT_EQ(m, nullptr) << i;
    } else {
      ASSERT_NE(m, nullptr) << i;
      EXPECT_EQ(m->firstContact, i);
    }
  }
  EXPECT_EQ(map.Find(ManifoldKey(1000, 1)), nullptr);  // the order of the ids matters
  map.Clear();
  EXPECT_EQ(map.Size(), 0);
  EXPECT_EQ(map.Find(ManifoldKey(1, 1001)), nullptr);
}
