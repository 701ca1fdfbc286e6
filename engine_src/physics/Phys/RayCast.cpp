#include "physics/Phys/RayCast.h"

#include <cmath>

#include "physics/Phys/PhysCollider.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "physics/Phys/Shapes.h"

namespace Phys {

Ray::Ray(PhysicsSimulation* sim, const glm::vec2& o, const glm::vec2& dir, bool sort, float maxDist,
         ColLayerMask lyr)
    : direction(dir), origin(o), simulation(sim), layers(lyr), maxDistance(maxDist), sortByDistance(sort) {
  if (direction.x == 0.0f && direction.y == 0.0f) {
    direction = {1.0f, 0.0f};
    maxDistance = 0.0f;
    return;
  }
  // Axis-aligned directions stay exact (a nudged component would bend a long
  // ray by 0.0001 of its length); the tests below handle zero components.
  direction /= std::sqrt(Dot(direction, direction));
}

RayCastResult Ray::Cast() const {
  RayCastResult hits;
  if (simulation) simulation->RayCast(*this, hits);
  return hits;
}

namespace {
// Entry and exit parameters of one slab; a zero component meets the slab
// everywhere or nowhere, depending on where the origin lies.
bool Slab(float origin, float d, float lo, float hi, float& tmin, float& tmax) {
  if (d == 0.0f) return origin >= lo && origin <= hi;
  const float inv = 1.0f / d;
  const float t1 = (lo - origin) * inv, t2 = (hi - origin) * inv;
  tmin = std::max(tmin, std::min(t1, t2));
  tmax = std::min(tmax, std::max(t1, t2));
  return true;
}
}  // namespace

bool RayHitsBox(const Ray& ray, const AABB& box) {
  float tmin = -INFINITY, tmax = INFINITY;
  if (!Slab(ray.origin.x, ray.direction.x, box.minX, box.maxX, tmin, tmax)) return false;
  if (!Slab(ray.origin.y, ray.direction.y, box.minY, box.maxY, tmin, tmax)) return false;
  return tmax >= 0.0f && tmin <= tmax;
}

bool RayHitsSegment(const Ray& ray, const glm::vec2& p1, const glm::vec2& p2, float& t) {
  const glm::vec2& o = ray.origin;
  const float L = ray.maxDistance;
  const float dx = ray.direction.x, dy = ray.direction.y;
  float gx = p2.x - p1.x;
  if (gx == 0.0f) gx = 0.0001f;
  float gy = p2.y - p1.y;
  const float gyDen = gy == 0.0f ? 0.0001f : gy;
  const float s = ((p1.y - o.y) * dx * L + (o.x - p1.x) * dy * L) / (dy * L * gx - dx * L * gyDen);
  if (!(s > 0.0f && s < 1.0f)) return false;
  // Measured along the ray's larger component: the same value, without dividing by a near-zero one.
  if (std::abs(dx) >= std::abs(dy))
    t = (p1.x + s * gx - o.x) / (dx * L);
  else
    t = (p1.y + s * gy - o.y) / (dy * L);
  return t > 0.0f;
}

void RayTestCollider(const Ray& ray, const PhysCollider* c, std::vector<RayHit>& hits) {
  if (!c) return;
  if ((c->selfLayers & ray.layers) != 0) {
    float t;
    glm::vec2 normal;
    if (c->shape->RayCast(ray, t, normal)) {
      const float distance = ray.maxDistance * t;
      if (distance * distance < ray.maxDistance * ray.maxDistance) hits.push_back({c->owner, normal, distance, c});
    }
  }
  for (const PhysCollider* child : c->children) RayTestCollider(ray, child, hits);
}

}  // namespace Phys
