#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "physics/Phys/AABB.h"
#include "physics/Phys/CollisionLayers.h"

namespace Phys {

class PhysicsSimulation;
class PhysCollider;
class RigidBody;
struct RayHit;

// What a cast returns: every hit within the ray's length.
using RayCastResult = std::vector<RayHit>;

// A query along a line through one simulation's world. A value type the caller owns.
struct Ray {
  // A zero direction becomes (1, 0) with length 0 (the cast finds nothing);
  // otherwise a zero component becomes 0.0001 before normalising.
  Ray(PhysicsSimulation* sim, const glm::vec2& origin, const glm::vec2& direction, bool sortByDistance,
      float maxDistance, ColLayerMask layers);

  RayCastResult Cast() const;
  glm::vec2 GetEnd() const { return origin + direction * maxDistance; }

  glm::vec2 direction;
  glm::vec2 origin;
  PhysicsSimulation* simulation;
  ColLayerMask layers;
  float maxDistance;
  bool sortByDistance;
};

// One hit: the user data of the hit collider's owner, the surface normal and the distance along the ray;
// the collider and the body it belongs to, for the simulation's own casts.
struct RayHit {
  void* object = nullptr;
  glm::vec2 normal{0.0f, 0.0f};
  float distance = 0.0f;
  const PhysCollider* collider = nullptr;
  const RigidBody* body = nullptr;

  glm::vec2 GetPoint(const Ray& ray) const { return ray.origin + ray.direction * distance; }
};

// Slab test; the ray's length does not limit it.
bool RayHitsBox(const Ray& ray, const AABB& box);
// Crossing of the ray (as a segment of its length) with p1 -> p2; t is in units of the ray's length.
bool RayHitsSegment(const Ray& ray, const glm::vec2& p1, const glm::vec2& p2, float& t);
// Tests a collider and its children against the ray by layer, appending hits.
void RayTestCollider(const Ray& ray, const PhysCollider* collider, std::vector<RayHit>& hits);

}  // namespace Phys
