/*
 * Computes, grows and compares axis-aligned boxes. The growing methods take minima and maxima per
 * side, so they never shrink a box.
 */
#include "physics/Phys/AABB.h"

#include <algorithm>
#include <cmath>

#include "physics/Phys/Geometry.h"

namespace Phys {

// Projects the turned half extents onto the axes: size (4, 2) at a quarter turn gives half extents
// (1, 2).
AABB AABB::FromRotatedBox(const glm::vec2& size, float angle, const glm::vec2& centre) {
  const float s = std::abs(std::sin(angle)), c = std::abs(std::cos(angle));
  const float w = size.x * 0.5f, h = size.y * 0.5f;
  const glm::vec2 half{h * s + w * c, w * s + h * c};
  return AABB(centre - half, centre + half);
}

AABB AABB::Union(const AABB& a, const AABB& b) {
  AABB r;
  r.minX = std::min(a.minX, b.minX);
  r.minY = std::min(a.minY, b.minY);
  r.maxX = std::max(a.maxX, b.maxX);
  r.maxY = std::max(a.maxY, b.maxY);
  return r;
}

// A default box is the point (0, 0), so growing one always keeps the origin inside; start from the
// first point instead.
void AABB::ExpandToPoint(const glm::vec2& p) {
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  maxX = std::max(maxX, p.x);
  maxY = std::max(maxY, p.y);
}

void AABB::ExpandToBox(const AABB& b) { *this = Union(*this, b); }

bool AABB::ContainsPoint(const glm::vec2& p) const { return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY; }

bool AABB::Contains(const AABB& b) const {
  return b.minX >= minX && b.maxX <= maxX && b.minY >= minY && b.maxY <= maxY;
}

void AABB::Fatten() {
  minX -= 0.25f;
  minY -= 0.25f;
  maxX += 0.25f;
  maxY += 0.25f;
}

// A 2 by 2 box whose union with other is 4 by 2 returns 12 - 8 = 4.
float AABB::PerimeterWithLeaf(const AABB& other) const { return Union(*this, other).Perimeter() - Perimeter(); }

bool AABB::OverlapsPolygon(const glm::vec2* points, int count) const {
  const glm::vec2 corners[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
  return ConvexOverlap(corners, 4, points, count);
}

}  // namespace Phys
