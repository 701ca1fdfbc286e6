#pragma once
// A point light as the lighting manager pools it: where it is, its colour and
// brightness, and the two attenuation coefficients its component works out.
#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace QX {

struct Light {
  Light* self = this;          // the record's handle
  std::uint32_t handleWord = 0;
  glm::vec3 color{1.0f, 1.0f, 1.0f};
  glm::vec4 translation{0.0f, 0.0f, 0.0f, 0.0f};  // (x, y, 0, 1) once placed
  float color_intensity = 1.0f;
  float intensity = 5.0f;          // linear coefficient
  float intensity_squared = 5.0f;  // quadratic coefficient
  float radius = 1.0f;
  int depth = 1;
  int allocated = -1;
};

}  // namespace QX
