#pragma once
// Outlines drawn as debug lines into a space: closed polygons, boxes, circles,
// ellipses and physics shapes.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Handle.h"

namespace Phys {
struct AABB;
class Ellipse;
class Shape;
}  // namespace Phys

namespace QX {

/// n segments: from the last point to the first, then each point to the next.
/// No points, no segment.
void DrawDebugPolygon(const std::vector<glm::vec2>& points, const glm::vec3& colour, SpaceHandle space, float width);
void DrawDebugPolygon(const glm::vec2* points, int count, const glm::vec3& colour, SpaceHandle space, float width);
/// 32 segments of width 1 around the ellipse, then its radius line at `width`.
void DrawDebugEllipse(const Phys::Ellipse* ellipse, const glm::vec3& colour, SpaceHandle space, float width);
/// A polygon's world outline or an ellipse's; any other kind draws nothing.
void DrawDebugShape(const Phys::Shape* shape, const glm::vec3& colour, SpaceHandle space, float width);
/// 32 segments from angle 0 round to 2 pi.
void DrawDebugCircle(const glm::vec2& center, float radius, const glm::vec3& color, SpaceHandle space, float width);
/// The box's corners (max, max), (min x, max y), (min, min), (max x, min y), closed.
void DrawDebugBox(const Phys::AABB& box, const glm::vec3& colour, SpaceHandle space, float width);

}  // namespace QX
