#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Phys {

// Where the simulation draws its debug lines and points. The engine hands the
// simulation an adapter over its space's debug renderer; the library owns none.
class DebugDrawSink {
 public:
  virtual ~DebugDrawSink() = default;
  virtual void DrawLine(const glm::vec2& from, const glm::vec2& to, const glm::vec3& colour, float width) = 0;
  virtual void DrawPoint(const glm::vec2& at, const glm::vec3& colour, float width) = 0;
};

}  // namespace Phys
