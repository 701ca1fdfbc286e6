#pragma once
#include <glm/vec2.hpp>

namespace Phys {

// A centre and the squared radius; the space fills one from its camera rectangle.
struct BoundingCircle {
  glm::vec2 centre{0.0f, 0.0f};
  float radiusSquared = 0.0f;
};

}  // namespace Phys
