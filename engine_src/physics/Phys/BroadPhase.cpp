#include "physics/Phys/BroadPhase.h"

#include <algorithm>

#include "physics/Phys/Body.h"
#include "physics/Phys/NarrowPhase.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "physics/Phys/RayCast.h"

namespace Phys {

namespace {
const AABB kRootBox({-1.0e12f, -1.0e12f}, {1.0e12f, 1.0e12f});
}

BroadPhaseTree::BroadPhaseTree(PhysicsSimulation* sim) : simulation(sim) {
  nodes.reserve(512);
  freeNodes.reserve(512);
}

int BroadPhaseTree::LeafCount() const {
  int count = 0;
  for (const TreeNode& n : nodes) count += n.inUse && n.isLeaf;
  return count;
}

int BroadPhaseTree::TakeNode() {
  int n;
  if (Empty() && !nodes.empty()) {
    // An empty tree always restarts at node 0, the root.
    std::erase(freeNodes, 0);
    n = 0;
  } else if (!freeNodes.empty()) {
    n = freeNodes.back();
    freeNodes.pop_back();
  } else {
    n = int(nodes.size());
    nodes.emplace_back();
  }
  nodes[n] = TreeNode{};
  nodes[n].inUse = true;
  return n;
}

void BroadPhaseTree::FreeNode(int n) {
  nodes[n].inUse = false;
  nodes[n].body = nullptr;
  freeNodes.push_back(n);
}

void BroadPhaseTree::SetLeafBody(int n, RigidBody* body) {
  nodes[n].body = body;
  if (body) body->treeNode = n;
}

void BroadPhaseTree::Insert(RigidBody* body) {
  if (!body->collider) return;
  const int n = TakeNode();
  SetLeafBody(n, body);
  nodes[n].box = body->UpdateTransform();
  body->boxMoved = true;
  body->ComputeMass();
  InsertLeaf(n);
}

void BroadPhaseTree::Remove(RigidBody* body) {
  if (body->treeNode >= 0 && body->treeNode < int(nodes.size()) && nodes[body->treeNode].body == body)
    RemoveLeaf(body->treeNode);
  body->treeNode = -1;
}

void BroadPhaseTree::InsertLeaf(int n) {
  if (n == 0) {
    nodes[0].isLeaf = true;
    nodes[0].parent = -1;
    nodes[0].box = kRootBox;
    return;
  }
  DescendAndAttach(n);
}

void BroadPhaseTree::DescendAndAttach(int n) {
  int c = 0;
  while (!nodes[c].isLeaf) {
    const AABB& box = nodes[n].box;
    const float cost1 = AABB::Union(nodes[nodes[c].child1].box, box).Perimeter();
    const float cost2 = AABB::Union(nodes[nodes[c].child2].box, box).Perimeter();
    c = cost2 > cost1 ? nodes[c].child1 : nodes[c].child2;
  }

  RigidBody* resident = nodes[c].body;
  if (resident && resident->removalPending) {
    // The leaf of a dying body is taken over instead of split.
    SetLeafBody(c, nodes[n].body);
    if (c != 0) nodes[c].box = nodes[n].box;
    resident->treeNode = -1;
    FreeNode(n);
    RefitUpwards(nodes[c].parent);
    return;
  }

  const int m = TakeNode();  // may grow the vector: index only from here on
  SetLeafBody(m, resident);
  nodes[m].isLeaf = true;
  nodes[m].parent = c;
  nodes[m].box = resident ? resident->ComputeBounds() : nodes[c].box;
  nodes[c].isLeaf = false;
  nodes[c].body = nullptr;
  nodes[c].child1 = n;
  nodes[c].child2 = m;
  nodes[n].parent = c;
  nodes[n].isLeaf = true;
  RefitUpwards(c);
}

void BroadPhaseTree::RefitUpwards(int p) {
  while (p > 0) {
    TreeNode& node = nodes[p];
    node.box = AABB::Union(nodes[node.child1].box, nodes[node.child2].box);
    node.box.Fatten();
    p = node.parent;
  }
}

void BroadPhaseTree::ReplaceParentBySibling(int n) {
  const int p = nodes[n].parent;
  const int s = nodes[p].child1 == n ? nodes[p].child2 : nodes[p].child1;
  TreeNode& parent = nodes[p];
  const TreeNode& sibling = nodes[s];
  parent.box = p == 0 ? kRootBox : sibling.box;  // the root keeps its box
  parent.isLeaf = sibling.isLeaf;
  parent.child1 = sibling.child1;
  parent.child2 = sibling.child2;
  SetLeafBody(p, sibling.isLeaf ? sibling.body : nullptr);
  if (!parent.isLeaf) {
    nodes[parent.child1].parent = p;
    nodes[parent.child2].parent = p;
  }
  nodes[s].body = nullptr;
  FreeNode(s);
  RefitUpwards(nodes[p].parent);
}

void BroadPhaseTree::RemoveLeaf(int n) {
  if (RigidBody* body = nodes[n].body; body && body->treeNode == n) body->treeNode = -1;
  if (nodes[n].parent < 0) {
    FreeNode(n);
    return;
  }
  ReplaceParentBySibling(n);
  FreeNode(n);
}

void BroadPhaseTree::Reinsert(int n) {
  ReplaceParentBySibling(n);
  nodes[n].box = nodes[n].body->ComputeBounds();
  DescendAndAttach(n);
}

void BroadPhaseTree::Update(float h) {
  if (Empty()) return;
  rebuildTimer += h;
  if (rebuildTimer > kRebuildInterval)
    Rebuild();
  else
    RefitAll();
}

// Every leaf is refitted in one pass over the flat node array; the tree is
// changed (removals, re-insertions) only afterwards, so no leaf is skipped or
// visited with a stale index while the tree changes shape.
void BroadPhaseTree::RefitAll() {
  removals.clear();
  escaped.clear();
  const int count = int(nodes.size());
  for (int i = 0; i < count; ++i) {
    TreeNode& node = nodes[i];
    if (!node.inUse) continue;
    if (!node.isLeaf) continue;
    RigidBody* body = node.body;
    if (body->removalPending) {
      removals.push_back(body);
      continue;
    }
    const AABB box = body->UpdateTransform();
    body->boxMoved = box.minX != node.box.minX || box.minY != node.box.minY || box.maxX != node.box.maxX ||
                     box.maxY != node.box.maxY;
    node.box = box;
    body->ComputeMass();
    if (node.parent >= 0 && !nodes[node.parent].box.Contains(node.box)) escaped.push_back(body);
  }
  // Removing a leaf moves its sibling's contents into the parent; follow bodies, not indices.
  for (RigidBody* body : removals)
    if (body->treeNode >= 0) RemoveLeaf(body->treeNode);
  for (RigidBody* body : escaped) {
    const int n = body->treeNode;
    if (n < 0) continue;
    const int p = nodes[n].parent;
    if (p >= 0 && !nodes[p].box.Contains(nodes[n].box)) Reinsert(n);
  }
}

void BroadPhaseTree::Rebuild() {
  freeNodes.clear();
  for (int i = int(nodes.size()) - 1; i >= 0; --i) {
    nodes[i].inUse = false;
    nodes[i].body = nullptr;
    freeNodes.push_back(i);
  }
  for (RigidBody* body : simulation->GetBodies()) {
    body->treeNode = -1;
    if (!body->removalPending) Insert(body);
  }
  rebuildTimer = 0.0f;
}

void BroadPhaseTree::AddPair(RigidBody* a, RigidBody* b) {
  if (!a->active || !b->active) return;
  BroadPhasePair pair;
  pair.a = a->id < b->id ? a : b;
  pair.b = a->id < b->id ? b : a;
  simulation->GetPairs().push_back(pair);
}

// Reports every pair of leaves whose boxes overlap (touching counts, and so do
// boxes less than the touching margin apart), except
// two static bodies without the static-pairing flag. The leaves are swept in
// order of their left edge rather than walked as a tree: in a packed pile the
// tree's internal boxes all overlap their neighbours' and the walk visits most
// node pairs, while the sweep only meets boxes that share an x range.
//
// Nor are pairs of two settled bodies reported (unless both are immovable): a
// body is settled when it is active, its box did not change in this refit, it
// is still, and it is immovable or asleep in an island that rested in the last
// pre-step. Such a pair overlapped last sub-step and nothing about it changed:
// its manifold, asleep, is kept by UpdateManifolds without narrow phase, as
// before; without a manifold the narrow phase found nothing last time.
void BroadPhaseTree::FindPairs() {
  ++pairStamp;
  const int restStamp = simulation->RestStamp();
  sweep.clear();
  for (const TreeNode& node : nodes) {
    if (!node.inUse || !node.isLeaf || !node.body || node.parent < 0) continue;
    RigidBody* body = node.body;
    const bool settled = body->active && !body->removalPending && !body->boxMoved && body->Still() &&
                         (body->Immovable() || (body->asleep && body->restStamp == restStamp));
    if (settled) body->settledStamp = pairStamp;
    // Grown by the touching margin so a pair that parts by less still pairs (see kContactMargin).
    sweep.push_back({node.box.minX, node.box.maxX + kContactMargin, node.box.minY, node.box.maxY + kContactMargin,
                     body});
  }
  std::sort(sweep.begin(), sweep.end(), [](const SweepEntry& a, const SweepEntry& b) {
    return a.minX < b.minX || (a.minX == b.minX && a.body->id < b.body->id);
  });
  const std::size_t n = sweep.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SweepEntry& a = sweep[i];
    const bool aStatic = a.body->mode == 1 && !a.body->staticPairing;
    for (std::size_t j = i + 1; j < n && sweep[j].minX <= a.maxX; ++j) {
      const SweepEntry& b = sweep[j];
      if (b.minY > a.maxY || b.maxY < a.minY) continue;
      if (aStatic && b.body->mode == 1 && !b.body->staticPairing) continue;
      if (SkipsPairSearch(*a.body, *b.body, pairStamp)) continue;
      AddPair(a.body, b.body);
    }
  }
}

void BroadPhaseTree::RayQuery(const Ray& ray, std::vector<RayHit>& hits) const {
  if (Empty() || !nodes[0].inUse) return;
  QueryNode(0, ray, hits);
}

void BroadPhaseTree::QueryNode(int n, const Ray& ray, std::vector<RayHit>& hits) const {
  if (!RayHitsBox(ray, nodes[n].box)) return;
  while (!nodes[n].isLeaf) {
    QueryNode(nodes[n].child1, ray, hits);
    n = nodes[n].child2;
    if (!RayHitsBox(ray, nodes[n].box)) return;
  }
  const RigidBody* body = nodes[n].body;
  if (!body || !body->active || !body->collider) return;
  const std::size_t first = hits.size();
  RayTestCollider(ray, body->collider, hits);
  for (std::size_t i = first; i < hits.size(); ++i) hits[i].body = body;
}

}  // namespace Phys
