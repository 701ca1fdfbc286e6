#include "physics/Phys/CollisionLayers.h"

#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/Phys/NarrowPhase.h"

using namespace Phys;

namespace {
// Two overlapping boxes; the layers are applied before each probe.
struct LayerCase {
  ColLayerMask selfA, ignoreA, selfB, ignoreB;
  bool collide;
};

bool Collides(PhysCollider* x, PhysCollider* y) {
  std::vector<Contact> out;
  return Collide(x, y, out);
}
}  // namespace

TEST(PhysCollisionLayers, FilterHoldsInBothOrders) {
  const LayerCase cases[] = {
      {LayerBit(0), 0, LayerBit(0), 0, true},
      {LayerBit(0), LayerBit(1), LayerBit(0), 0, true},            // ignores a layer b is not on
      {LayerBit(0), LayerBit(1), LayerBit(1), 0, false},           // b moved to layer 1
      {LayerBit(0), 0, LayerBit(1), LayerBit(0), false},           // b ignores a's layer
      {LayerBit(0), LayerBit(0), LayerBit(0), LayerBit(0), false}, // both read from a file with no keys
      {0, LayerBit(0), LayerBit(0), 0, false},                     // empty self layers still ignore
      {0, 0, LayerBit(3), LayerBit(3), true},                      // empty self layers are never excluded
  };
  for (const LayerCase& c : cases) {
    PhysTest::World w;
    PhysCollider* a = w.Box({0, 0})->collider;
    PhysCollider* b = w.Box({0.5f, 0})->collider;
    a->selfLayers = c.selfA;
    a->ignoreLayers = c.ignoreA;
    b->selfLayers = c.selfB;
    b->ignoreLayers = c.ignoreB;
    EXPECT_EQ(Collides(a, b), c.collide) << c.selfA << " " << c.ignoreA << " " << c.selfB << " " << c.ignoreB;
    EXPECT_EQ(Collides(b, a), c.collide) << "reversed";
  }
}

TEST(PhysCollisionLayers, OnlyTheFirstCollidersIgnoreListIsRead) {
  PhysTest::World w;
  PhysCollider* a = w.Box({0, 0})->collider;
  PhysCollider* b = w.Box({0.5f, 0})->collider;
  a->ignoredIds.push_back(b->id);
  EXPECT_FALSE(Collides(a, b));
  EXPECT_TRUE(Collides(b, a));
}

TEST(PhysCollisionLayers, HighestLayerBit) {
  EXPECT_EQ(LayerBit(63), ColLayerMask{1} << 63);
  EXPECT_TRUE(LayersAllow(LayerBit(63), LayerBit(0), 0, LayerBit(62)));
  EXPECT_FALSE(LayersAllow(LayerBit(63), LayerBit(0), 0, LayerBit(63)));
}
