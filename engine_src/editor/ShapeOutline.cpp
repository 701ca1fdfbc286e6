/*
 * Turns a collision shape into a closed loop of debug lines, from a polygon's stored world
 * vertices or from points sampled round an ellipse.
 */
#include "editor/ShapeOutline.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "core/Space.h"
#include "graphics/debugRenderer.h"
#include "physics/Phys/Shapes.h"

namespace QX {
namespace {

// Segments of an ellipse's outline.
constexpr int kEllipseSegments = 32;

void DrawClosed(debugRenderer& renderer, const glm::vec2* points, int count, glm::vec3 colour, float width) {
    // The modulo closes the loop: with 4 points, the last line runs from point 3 to point 0.
    for (int i = 0; i < count; ++i) renderer.DrawDebugLine(points[i], points[(i + 1) % count], colour, width);
}

}  // namespace

void DrawShapeOutline(const Phys::Shape* shape, glm::vec3 colour, Space* space, float width) {
    debugRenderer* renderer = space ? space->debugDraw.get() : nullptr;
    // A null shape, a null space or a space holding no renderer draws nothing.
    if (!shape || !renderer) return;
    if (shape->kind == Phys::Shape::PolygonKind) {
        const auto& polygon = static_cast<const Phys::Polygon&>(*shape);
        if (polygon.VertexCount() > 1) DrawClosed(*renderer, polygon.worldVertices.data(), polygon.VertexCount(), colour, width);
        return;
    }
    // Each kind other than a polygon is drawn as an ellipse, with scale as its half-axes.
    glm::vec2 points[kEllipseSegments];
    const float c = std::cos(shape->rotation), s = std::sin(shape->rotation);
    for (int i = 0; i < kEllipseSegments; ++i) {
        const float t = 6.2831853f * float(i) / float(kEllipseSegments);
        const glm::vec2 local(shape->scale.x * std::cos(t), shape->scale.y * std::sin(t));
        // Rotation comes before the shift, so the ellipse turns about its own centre.
        points[i] = shape->position + glm::vec2(c * local.x - s * local.y, s * local.x + c * local.y);
    }
    DrawClosed(*renderer, points, kEllipseSegments, colour, width);
}

}  // namespace QX
