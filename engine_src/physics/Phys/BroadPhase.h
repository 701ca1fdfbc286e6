#pragma once
#include <vector>

#include "physics/Phys/AABB.h"

namespace Phys {

class PhysicsSimulation;
class RigidBody;
struct Ray;
struct RayHit;

// One node of the tree. A leaf keeps its body in its own pointer field.
struct TreeNode {
  AABB box;
  int parent = -1;
  int child1 = -1;
  int child2 = -1;
  RigidBody* body = nullptr;
  bool isLeaf = false;
  bool inUse = false;
};

// The simulation's dynamic bounding-box tree: one leaf per body with a collider,
// internal boxes fattened by 0.25 so most moves need only a leaf refit. It
// finds candidate pairs each sub-step (it does not persist them) and answers
// ray queries. Owned by its PhysicsSimulation; nodes live in one flat vector.
class BroadPhaseTree {
 public:
  static constexpr float kRebuildInterval = 15.0f;
  // Setting the timer to this forces a rebuild at the next update.
  static constexpr float kForceRebuild = 10000000.0f;

  explicit BroadPhaseTree(PhysicsSimulation* sim);

  void Insert(RigidBody* body);
  // Drops the body's leaf at once, if it has one.
  void Remove(RigidBody* body);
  // Refits leaves to their bodies (placing shapes and recomputing masses),
  // drops leaves of bodies marked for removal, and rebuilds every 15 s.
  void Update(float h);
  void FindPairs();
  void AddPair(RigidBody* a, RigidBody* b);
  void RayQuery(const Ray& ray, std::vector<RayHit>& hits) const;
  void Rebuild();
  // Stamp of the last FindPairs, carried by the bodies it found settled.
  int PairStamp() const { return pairStamp; }

  void RequestRebuild() { rebuildTimer = kForceRebuild; }
  float GetRebuildTimer() const { return rebuildTimer; }
  bool Empty() const { return freeNodes.size() == nodes.size(); }
  int LeafCount() const;
  const std::vector<TreeNode>& GetNodes() const { return nodes; }

 private:
  int TakeNode();
  void FreeNode(int n);
  void SetLeafBody(int n, RigidBody* body);
  void InsertLeaf(int n);
  void DescendAndAttach(int n);
  void RefitUpwards(int p);
  void RemoveLeaf(int n);
  void ReplaceParentBySibling(int n);
  void Reinsert(int n);
  void RefitAll();
  void QueryNode(int n, const Ray& ray, std::vector<RayHit>& hits) const;

  std::vector<TreeNode> nodes;
  std::vector<int> freeNodes;
  PhysicsSimulation* simulation;
  float rebuildTimer = 0.0f;
  int pairStamp = 0;
  // Scratch lists of the refit, kept to avoid allocating each sub-step.
  std::vector<RigidBody*> removals;
  std::vector<RigidBody*> escaped;
  struct SweepEntry {
    float minX, maxX, minY, maxY;
    RigidBody* body;
  };
  std::vector<SweepEntry> sweep;
};

}  // namespace Phys
