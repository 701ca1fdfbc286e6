#pragma once
#include <glm/vec2.hpp>

namespace Phys {

// Axis-aligned box in world units. Owned by value by whoever needs it
// (tree nodes, shapes, the space's camera rectangle).
struct AABB {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  AABB() = default;
  AABB(const glm::vec2& min, const glm::vec2& max) : minX(min.x), minY(min.y), maxX(max.x), maxY(max.y) {}
  // Bounds of a box of the given size turned by angle (radians) around centre.
  AABB(const glm::vec2& size, float angle, const glm::vec2& centre) { *this = FromRotatedBox(size, angle, centre); }

  static AABB FromRotatedBox(const glm::vec2& size, float angle, const glm::vec2& centre);
  static AABB Union(const AABB& a, const AABB& b);

  void ExpandToPoint(const glm::vec2& p);
  void ExpandToBox(const AABB& b);
  // Strictly inside: points on the border are outside.
  bool ContainsPoint(const glm::vec2& p) const;
  // The other box lies inside, borders included.
  bool Contains(const AABB& b) const;
  // Touching counts as overlap.
  bool Overlaps(const AABB& b) const {
    return !(b.minX > maxX || b.maxX < minX || b.minY > maxY || b.maxY < minY);
  }
  glm::vec2 Centre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
  glm::vec2 Min() const { return {minX, minY}; }
  glm::vec2 Max() const { return {maxX, maxY}; }
  // Grows by the tree's margin of 0.25 on every side.
  void Fatten();
  float Perimeter() const { return 2.0f * (maxX - minX) + 2.0f * (maxY - minY); }
  // Perimeter of the union with other minus this box's perimeter.
  float PerimeterWithLeaf(const AABB& other) const;
  // Separating-axis test of the box's corners against a convex point set (editor selection).
  bool OverlapsPolygon(const glm::vec2* points, int count) const;
};

}  // namespace Phys
