#pragma once
#include <forward_list>
#include <vector>

#include <glm/vec2.hpp>

#include "physics/Phys/AABB.h"
#include "physics/Phys/CollisionLayers.h"
#include "physics/Phys/Geometry.h"

namespace Phys {

class PhysicsSimulation;
class Shape;
class Transform;
struct BasePolygon;

// The collision part a body carries: one shape placed by the owner's Transform
// plus offsets, child colliders of parented objects, an ignore list and layer
// masks. Lives in the simulation's collider pool; freed with its body, or by its
// component when it hangs under a parent collider. owner is the engine's user
// data (the game object) handed back in collision reports and ray hits.
class PhysCollider {
 public:
  PhysCollider(PhysicsSimulation& sim, Transform* transform, void* owner, const glm::vec2& radii);
  PhysCollider(PhysicsSimulation& sim, Transform* transform, void* owner, const BasePolygon* polygon);
  PhysCollider(const PhysCollider&) = delete;
  PhysCollider& operator=(const PhysCollider&) = delete;

  void SetEllipseShape(const glm::vec2& radii);
  void SetPolygonShape(const BasePolygon* polygon);
  Shape* GetShape() const { return shape; }
  AABB GetAABB() const;
  bool IsColliding() const { return isColliding; }
  bool IsEllipse() const;

  // Places the shape (and the children's) and writes the union of their boxes.
  void UpdateWorldTransform(AABB& box);
  // Union of the current shape boxes of this tree.
  void ComputeBounds(AABB& box) const;
  void ComputeMass(glm::vec2& centroid, float& area, float& mass, float& inertia, float density);

  void AddChild(PhysCollider* child);
  void RemoveChild(PhysCollider* child);
  const std::forward_list<PhysCollider*>& GetChildren() const { return children; }
  PhysCollider* GetParent() const { return parent; }

  static void IgnoreEachOther(PhysCollider* a, PhysCollider* b);
  static void StopIgnoringEachOther(PhysCollider* a, PhysCollider* b);
  bool IsIgnoring(int otherId) const;
  // Whether this pair may collide: ignore list of this collider, then both layer tests.
  bool AllowsContactWith(const PhysCollider& other) const {
    return !IsIgnoring(other.id) && LayersAllow(ignoreLayers, selfLayers, other.ignoreLayers, other.selfLayers);
  }

  // Unlinks from parent and children and frees the shape; the caller returns the collider to its pool.
  void Release();

  int GetId() const { return id; }
  Transform* GetTransform() const { return transform; }
  void* GetOwner() const { return owner; }
  const Mat3& GetWorldMatrix() const { return worldMatrix; }

  int id;
  Mat3 worldMatrix;
  Transform* transform;
  Shape* shape = nullptr;
  void* owner;
  PhysCollider* parent = nullptr;
  std::forward_list<PhysCollider*> children;
  std::vector<int> ignoredIds;
  bool isColliding = false;
  ColLayerMask ignoreLayers = 0;
  ColLayerMask selfLayers = 1;
  // Contacts are found and reported but produce no impulses.
  bool ghost = false;
  bool sendsEvents = true;
  float rotationOffset = 0.0f;
  glm::vec2 scaleOffset{1.0f, 1.0f};
  // World units, not rotated.
  glm::vec2 translationOffset{0.0f, 0.0f};

 private:
  bool IsInTreeOf(const PhysCollider* c) const;

  PhysicsSimulation* simulation;
};

}  // namespace Phys
