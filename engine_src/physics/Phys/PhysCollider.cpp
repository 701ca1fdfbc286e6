/*
 * Builds and maintains a tree of colliders, each with one shape borrowed from the simulation's
 * pools. Placement flows down the tree: UpdateWorldTransform sets each node's world matrix and
 * shape from its own Transform plus offsets, and boxes are merged on the way back up.
 * ComputeBounds and ComputeMass read that placed state, so they need the update to have run first.
 */
#include "physics/Phys/PhysCollider.h"

#include <algorithm>

#include "physics/Phys/PhysTransform.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "physics/Phys/Shapes.h"

namespace Phys {

namespace {
// Ids count up and are not handed back on release, so an old id left in an ignore list does not
// match a later collider.
int nextColliderId = 0;
}

PhysCollider::PhysCollider(PhysicsSimulation& sim, Transform* t, void* o, const glm::vec2& radii)
    : id(nextColliderId++), transform(t), owner(o), simulation(&sim) {
  shape = sim.CreateEllipseShape(radii);
}

PhysCollider::PhysCollider(PhysicsSimulation& sim, Transform* t, void* o, const BasePolygon* polygon)
    : id(nextColliderId++), transform(t), owner(o), simulation(&sim) {
  shape = sim.CreatePolygonShape(polygon);
}

// The old shape goes back to its pool first, so pointers from an earlier GetShape are no longer
// valid. The new one gets its world placement at the next UpdateWorldTransform.
void PhysCollider::SetEllipseShape(const glm::vec2& radii) {
  simulation->FreeShape(shape);
  shape = simulation->CreateEllipseShape(radii);
}

void PhysCollider::SetPolygonShape(const BasePolygon* polygon) {
  simulation->FreeShape(shape);
  shape = simulation->CreatePolygonShape(polygon);
}

AABB PhysCollider::GetAABB() const {
  AABB box;
  shape->ComputeAABB(box);
  return box;
}

bool PhysCollider::IsEllipse() const { return shape->kind == Shape::EllipseKind; }

void PhysCollider::UpdateWorldTransform(AABB& box) {
  // Contact marks last only until the next placement.
  isColliding = false;
  const glm::vec2 position = transform->GetWorldTranslation() + translationOffset;
  const glm::vec2 scale = transform->GetWorldScale() * scaleOffset;
  const float rotation = transform->GetWorldRotation() + rotationOffset;
  worldMatrix = TRS(scale, rotation, position);
  shape->UpdateWorld(position, scale, rotation, box, worldMatrix);
  for (PhysCollider* child : children) {
    AABB childBox;
    child->UpdateWorldTransform(childBox);
    box = AABB::Union(box, childBox);
  }
}

void PhysCollider::ComputeBounds(AABB& box) const {
  shape->ComputeAABB(box);
  for (const PhysCollider* child : children) {
    AABB childBox;
    child->ComputeBounds(childBox);
    box = AABB::Union(box, childBox);
  }
}

void PhysCollider::ComputeMass(glm::vec2& centroid, float& area, float& mass, float& inertia, float density) {
  centroid = glm::vec2(0.0f, 0.0f);
  shape->ComputeMass(centroid, area, inertia);
  mass = area * density;
  centroid = TransformPoint(worldMatrix, centroid);
  for (PhysCollider* child : children) {
    glm::vec2 childCentroid;
    float childArea = 0.0f, childMass = 0.0f;
    child->ComputeMass(childCentroid, childArea, childMass, inertia, density);
    mass += childMass;
    area += childArea;
    // Running weighted mean; mass already includes the child. Mass 2 at x = 0 plus a child of 6 at
    // x = 4 gives 0 + 4 * 6/8 = 3. The test avoids 0/0 when nothing has mass.
    if (mass != 0.0f) centroid += (childCentroid - centroid) * (childMass / mass);
  }
}

bool PhysCollider::IsInTreeOf(const PhysCollider* c) const {
  for (const PhysCollider* p = this; p; p = p->parent)
    if (p == c) return true;
  return false;
}

void PhysCollider::AddChild(PhysCollider* child) {
  // A collider under itself or its own descendant would make the tree walks endless.
  if (!child || IsInTreeOf(child)) return;
  if (child->parent) child->parent->RemoveChild(child);
  child->parent = this;
  children.push_front(child);
}

void PhysCollider::RemoveChild(PhysCollider* child) {
  if (!child) return;
  children.remove(child);
  if (child->parent == this) child->parent = nullptr;
}

void PhysCollider::IgnoreEachOther(PhysCollider* a, PhysCollider* b) {
  // Both lists are written because AllowsContactWith checks only its own side's. Repeated calls
  // add duplicates, which one StopIgnoringEachOther clears.
  a->ignoredIds.push_back(b->id);
  b->ignoredIds.push_back(a->id);
}

void PhysCollider::StopIgnoringEachOther(PhysCollider* a, PhysCollider* b) {
  std::erase(a->ignoredIds, b->id);
  std::erase(b->ignoredIds, a->id);
}

bool PhysCollider::IsIgnoring(int otherId) const {
  return std::find(ignoredIds.begin(), ignoredIds.end(), otherId) != ignoredIds.end();
}

void PhysCollider::Release() {
  if (parent) parent->RemoveChild(this);
  // Children are unlinked, not released; they live on as roots.
  for (PhysCollider* child : children) child->parent = nullptr;
  children.clear();
  simulation->FreeShape(shape);
  shape = nullptr;
  std::vector<int>().swap(ignoredIds);
}

}  // namespace Phys
