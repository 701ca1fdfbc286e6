/*
 * Drives the broad phase tree through the simulation that owns it and checks both its node layout
 * and the pairs it finds. Bodies enter the tree as they are created, Update refits or re-inserts
 * leaves after transforms move, and FindPairs then writes overlapping bodies into the simulation's
 * pair list. Bodies marked for removal leave the tree during Step. Many tests read node indices or
 * boxes directly, so a change in how leaves are placed shows up here even when the pairs stay
 * right.
 */
#include "physics/Phys/BroadPhase.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace Phys;

namespace {
// Runs one refit and one search outside a full step, so nothing is solved and no body moves. The
// shared pair list is emptied before and after, which keeps pairs of one probe out of the next one
// and out of a later Step.
std::vector<BroadPhasePair> FindPairs(PhysTest::World& w, float h = 1.0f / 60.0f) {
  w.sim.GetPairs().clear();
  w.sim.GetBroadPhase().Update(h);
  w.sim.GetBroadPhase().FindPairs();
  std::vector<BroadPhasePair> pairs = w.sim.GetPairs();
  w.sim.GetPairs().clear();
  return pairs;
}

// Accepts the pair in either order; the order itself is checked by the test on lower ids.
bool HasPair(const std::vector<BroadPhasePair>& pairs, RigidBody* a, RigidBody* b) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const BroadPhasePair& p) {
    return (p.a == a && p.b == b) || (p.a == b && p.b == a);
  });
}
}  // namespace

TEST(PhysBroadPhase, FirstBodyIsTheRootLeafAndTheSecondSplitsIt) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  const auto& nodes = w.sim.GetBroadPhase().GetNodes();
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_TRUE(nodes[0].isLeaf);
  EXPECT_EQ(nodes[0].body, a);  // a real pointer field, whole on 64-bit
  // The root has a huge box even while it is a leaf, so it does not hug its body as other leaves
  // do.
  EXPECT_FLOAT_EQ(nodes[0].box.minX, -1.0e12f);
  RigidBody* b = w.Box({5, 0});
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_FALSE(nodes[0].isLeaf);
  EXPECT_FLOAT_EQ(nodes[0].box.maxY, 1.0e12f);
  const TreeNode& c1 = nodes[nodes[0].child1];
  const TreeNode& c2 = nodes[nodes[0].child2];
  EXPECT_TRUE(c1.isLeaf && c2.isLeaf);
  // On a split the newcomer becomes the first child and the old occupant moves out of the root
  // into the second.
  EXPECT_EQ(c1.body, b);
  EXPECT_EQ(c2.body, a);
  EXPECT_FLOAT_EQ(c2.box.maxX, 0.5f);  // tight leaf box
}

TEST(PhysBroadPhase, PairsOverlappingBodiesLowerIdFirst) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  // The first box ends at x = 0.5 and this one starts at 0.4, so they overlap by 0.1.
  RigidBody* b = w.Box({0.9f, 0});
  RigidBody* far = w.Box({10, 0});
  const auto pairs = FindPairs(w);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].a, a);
  EXPECT_EQ(pairs[0].b, b);
  EXPECT_FALSE(HasPair(pairs, a, far));
}

TEST(PhysBroadPhase, StaticPairsNeedTheStaticPairingFlag) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0}, {1, 1}, true);
  RigidBody* b = w.Box({0.5f, 0}, {1, 1}, true);
  EXPECT_TRUE(FindPairs(w).empty());
  // Setting the flag on one of the two static bodies is enough.
  b->staticPairing = true;
  EXPECT_TRUE(HasPair(FindPairs(w), a, b));
}

TEST(PhysBroadPhase, InactiveBodiesAreRefittedButNeverPaired) {
  PhysTest::World w;
  w.Box({0, 0});
  RigidBody* b = w.Box({0.5f, 0});
  b->active = false;
  b->transform->SetLocalTranslation({0.6f, 0});
  EXPECT_TRUE(FindPairs(w).empty());
  // The leaf follows the transform although the body is inactive: 0.6 - 0.5 = 0.1.
  EXPECT_FLOAT_EQ(w.sim.GetBroadPhase().GetNodes()[b->treeNode].box.minX, 0.1f);
}

TEST(PhysBroadPhase, ABodyMovedFarIsReinsertedAndPairedAtOnce) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  w.Box({3, 0});
  w.Box({6, 0});
  RigidBody* target = w.Box({100, 0});
  EXPECT_FALSE(HasPair(FindPairs(w), a, target));
  // The target spans 99.5 to 100.5 and the moved box 100 to 101, so the pair must appear in the
  // same update that re-inserts the leaf.
  a->transform->SetLocalTranslation({100.5f, 0});
  const auto pairs = FindPairs(w);
  EXPECT_TRUE(HasPair(pairs, a, target));
  EXPECT_EQ(pairs.size(), 1u);
  const auto& nodes = w.sim.GetBroadPhase().GetNodes();
  const TreeNode& leaf = nodes[a->treeNode];
  // If a parent did not enclose the re-inserted leaf, a search going down from the root could miss
  // it.
  EXPECT_TRUE(nodes[leaf.parent].box.Contains(leaf.box));
}

TEST(PhysBroadPhase, ForcedRebuildLeavesOneLeafPerLiveBodyWithACollider) {
  PhysTest::World w;
  for (int i = 0; i < 6; ++i) w.Box({2.0f * i, 0});
  RigidBody* dying = w.Box({20, 0});
  Transform* bare = w.MakeTransform({0, 5});
  w.sim.CreateRigidBody(bare, nullptr, nullptr);
  dying->MarkForRemoval();
  w.sim.RequestBroadPhaseRebuild();
  // A request sets the timer far beyond the 15 second limit, so the next update rebuilds and puts
  // it back to 0.
  EXPECT_FLOAT_EQ(w.sim.GetBroadPhase().GetRebuildTimer(), 10000000.0f);
  w.sim.Step(1.0f / 60.0f);
  EXPECT_EQ(w.sim.GetBroadPhase().LeafCount(), 6);
  EXPECT_FLOAT_EQ(w.sim.GetBroadPhase().GetRebuildTimer(), 0.0f);
  // The six live boxes and the body without a collider remain. That last one is listed but has no
  // leaf, hence 7 bodies against 6 leaves.
  EXPECT_EQ(w.sim.GetBodies().size(), 7u);
}

TEST(PhysBroadPhase, RemovalDropsLeavesAndKeepsPairsRight) {
  PhysTest::World w;
  std::vector<RigidBody*> row;
  // At a spacing of 0.9 direct neighbours overlap by 0.1, while boxes two places apart are 1.8
  // from each other and do not touch.
  for (int i = 0; i < 8; ++i) row.push_back(w.Box({0.9f * i, 0}));
  row[3]->MarkForRemoval();
  row[4]->MarkForRemoval();
  w.sim.Step(1.0f / 60.0f);
  EXPECT_EQ(w.sim.GetBroadPhase().LeafCount(), 6);
  const auto pairs = FindPairs(w);
  EXPECT_TRUE(HasPair(pairs, row[0], row[1]));
  EXPECT_TRUE(HasPair(pairs, row[5], row[6]));
  EXPECT_EQ(pairs.size(), 4u);  // 0-1, 1-2, 5-6, 6-7
}

TEST(PhysBroadPhase, OneTreeBodyAndOneBareBodyGiveNoPairs) {
  PhysTest::World w;
  w.Box({0, 0});
  // It stands at the same place as the box, so it is the lack of a collider and not distance that
  // keeps the pair away.
  w.sim.CreateRigidBody(w.MakeTransform({0, 0}), nullptr, nullptr);
  EXPECT_TRUE(FindPairs(w).empty());
  w.sim.Step(1.0f / 60.0f);
  EXPECT_EQ(w.sim.GetManifolds().Size(), 0);
}

TEST(PhysBroadPhase, EmptiedTreeRestartsAtTheRoot) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  RigidBody* b = w.Box({5, 0});
  a->MarkForRemoval();
  b->MarkForRemoval();
  w.sim.Step(1.0f / 60.0f);
  EXPECT_TRUE(w.sim.GetBroadPhase().Empty());
  RigidBody* c = w.Box({1, 1});
  // The first body after the tree has emptied must land in node 0 again, since the root is looked
  // up there.
  EXPECT_EQ(c->treeNode, 0);
  RigidBody* d = w.Box({1.5f, 1});
  EXPECT_TRUE(HasPair(FindPairs(w), c, d));
}

TEST(PhysBroadPhase, TheRootKeepsItsHugeBoxWhenItsChildrenChange) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  RigidBody* b = w.Box({2, 0});
  b->transform->SetLocalTranslation({50, 0});  // leaves its parent (the root) and is re-inserted
  FindPairs(w);
  const auto& nodes = w.sim.GetBroadPhase().GetNodes();
  EXPECT_FLOAT_EQ(nodes[0].box.minX, -1.0e12f);
  EXPECT_FLOAT_EQ(nodes[0].box.maxX, 1.0e12f);
  b->MarkForRemoval();
  w.sim.Step(1.0f / 60.0f);
  // With b gone the root has one child left, so a moves back up into node 0, which keeps its huge
  // box instead of taking the tight one.
  EXPECT_TRUE(nodes[0].isLeaf);
  EXPECT_EQ(nodes[0].body, a);
  EXPECT_FLOAT_EQ(nodes[0].box.maxY, 1.0e12f);
}

// The tree degrades as bodies wander; it is rebuilt from the body list once
// more than 15 s of simulated time have passed, and only then.
TEST(PhysBroadPhase, RebuildsFromTheBodyListOnceFifteenSecondsHavePassed) {
  const auto nodesOf = [](const std::vector<RigidBody*>& bodies) {
    std::vector<int> n;
    for (RigidBody* b : bodies) n.push_back(b->treeNode);
    return n;
  };
  // The same bodies built fresh in list order, where the moved one ends up.
  PhysTest::World fresh;
  std::vector<RigidBody*> freshBodies;
  for (int i = 0; i < 6; ++i) freshBodies.push_back(fresh.Box({i == 1 ? 100.0f : 5.0f * i, 0}));
  const std::vector<int> rebuilt = nodesOf(freshBodies);

  PhysTest::World w;
  std::vector<RigidBody*> bodies;
  for (int i = 0; i < 6; ++i) bodies.push_back(w.Box({5.0f * i, 0}));
  BroadPhaseTree& tree = w.sim.GetBroadPhase();
  bodies[1]->transform->SetLocalTranslation({100, 0});  // re-inserted, out of list order
  for (int i = 0; i < 30; ++i) tree.Update(0.5f);
  EXPECT_FLOAT_EQ(tree.GetRebuildTimer(), 15.0f);  // exactly 15 is not past it
  // Guards the test itself: if the layouts already matched here, the comparison after the rebuild
  // would prove nothing.
  ASSERT_NE(nodesOf(bodies), rebuilt);
  // This brings the timer to 15.5, past the limit, so the rebuild happens within this call.
  tree.Update(0.5f);
  EXPECT_FLOAT_EQ(tree.GetRebuildTimer(), 0.0f);
  EXPECT_EQ(nodesOf(bodies), rebuilt);
  EXPECT_EQ(tree.LeafCount(), 6);
}

TEST(PhysBroadPhase, AnEmptyTreeKeepsItsRebuildTimerStill) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  a->MarkForRemoval();
  w.sim.Step(1.0f / 60.0f);
  ASSERT_TRUE(w.sim.GetBroadPhase().Empty());
  const float t = w.sim.GetBroadPhase().GetRebuildTimer();
  // 20 seconds would be enough to set off a rebuild if an empty tree counted time.
  w.sim.GetBroadPhase().Update(20.0f);
  EXPECT_FLOAT_EQ(w.sim.GetBroadPhase().GetRebuildTimer(), t);
}
