/*
 * Breaks outlines into single DrawDebugLine calls. Boxes and polygons end in the pointer form of
 * DrawDebugPolygon, circles and ellipses walk 32 chords, and DrawDebugShape picks the routine from
 * the shape's kind.
 */
#include "graphics/DebugShapes.h"

#include <cmath>

#include "graphics/debugRenderer.h"
#include "physics/Phys/AABB.h"
#include "physics/Phys/Shapes.h"

namespace QX {
namespace {

constexpr float kSixteenthTurn = 0.19634955f;  // pi / 16
// Tied to the step above: 32 steps of pi / 16 make one full turn, so changing one alone leaves a
// gap or overlaps.
constexpr int kSegments = 32;

}  // namespace

void DrawDebugPolygon(const glm::vec2* points, int count, const glm::vec3& colour, SpaceHandle space, float width) {
  if (points == nullptr || count <= 0) return;
  // The closing line comes first. A single point gives a line of no length, and two points give
  // the same line twice.
  DrawDebugLine(points[count - 1], points[0], colour, space, width);
  for (int i = 0; i + 1 < count; ++i) DrawDebugLine(points[i], points[i + 1], colour, space, width);
}

void DrawDebugPolygon(const std::vector<glm::vec2>& points, const glm::vec3& colour, SpaceHandle space, float width) {
  DrawDebugPolygon(points.data(), static_cast<int>(points.size()), colour, std::move(space), width);
}

void DrawDebugEllipse(const Phys::Ellipse* ellipse, const glm::vec3& colour, SpaceHandle space, float width) {
  const glm::vec2 c = ellipse->position;
  const glm::vec2 r = ellipse->scale;
  const float ct = static_cast<float>(std::cos(static_cast<double>(ellipse->rotation)));
  const float st = static_cast<float>(std::sin(static_cast<double>(ellipse->rotation)));
  auto at = [&](float t) {
    const float x = r.x * std::cos(t), y = r.y * std::sin(t);
    // Scaled first, then rotated: radii 2 and 1 turned by 90 degrees take angle 0 from (2, 0) to
    // (0, 2). Rotating first would skew the ellipse.
    return c + glm::vec2(x * ct - y * st, x * st + y * ct);
  };
  glm::vec2 previous = c + r.x * glm::vec2(ct, st);
  for (int k = 1; k <= kSegments; ++k) {
    const glm::vec2 next = at(static_cast<float>(k) * kSixteenthTurn);
    DrawDebugLine(previous, next, colour, space, 1.0f);
    previous = next;
  }
  // After the full turn, previous is back at angle 0, so this radius line shows how far the
  // ellipse is rotated.
  DrawDebugLine(c, previous, colour, space, width);
}

void DrawDebugShape(const Phys::Shape* shape, const glm::vec3& colour, SpaceHandle space, float width) {
  if (shape == nullptr) return;
  // The casts rely on kind alone, so it must agree with the object's real class.
  if (shape->kind == Phys::Shape::PolygonKind)
    DrawDebugPolygon(static_cast<const Phys::Polygon*>(shape)->worldVertices, colour, std::move(space), width);
  else if (shape->kind == Phys::Shape::EllipseKind)
    DrawDebugEllipse(static_cast<const Phys::Ellipse*>(shape), colour, std::move(space), width);
}

void DrawDebugCircle(const glm::vec2& center, float radius, const glm::vec3& color, SpaceHandle space, float width) {
  glm::vec2 previous(center.x + radius, center.y);
  for (int i = 1; static_cast<float>(i) <= static_cast<float>(kSegments); ++i) {
    const float theta = static_cast<float>(i) * kSixteenthTurn;
    const glm::vec2 next(std::cos(theta) * radius + center.x, std::sin(theta) * radius + center.y);
    DrawDebugLine(previous, next, color, space, width);
    previous = next;
  }
}

void DrawDebugBox(const Phys::AABB& box, const glm::vec3& colour, SpaceHandle space, float width) {
  // The corners run round the edge; in another order the outline could cross itself.
  const glm::vec2 corners[4] = {{box.maxX, box.maxY}, {box.minX, box.maxY}, {box.minX, box.minY}, {box.maxX, box.minY}};
  DrawDebugPolygon(corners, 4, colour, std::move(space), width);
}

}  // namespace QX
