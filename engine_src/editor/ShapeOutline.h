#pragma once
// Outlines of collision shapes for debug drawing.
#include <glm/vec3.hpp>

namespace Phys {
class Shape;
}

namespace QX {

class Space;

/// Draws the outline of a polygon (its world vertices, closed) or of an
/// ellipse into the space's debug renderer.
void DrawShapeOutline(const Phys::Shape* shape, glm::vec3 colour, Space* space, float width);

}  // namespace QX
