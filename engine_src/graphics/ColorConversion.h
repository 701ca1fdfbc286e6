#pragma once
// Hue/saturation/value and red/green/blue conversions for scripts and the
// editor, each component 0 to 1. Both work on bytes, as the particle colour
// pickers always have, so a round trip may move a value by a step of 1/255.
#include <glm/vec3.hpp>

namespace QX {

glm::vec3 HsvToRgb(glm::vec3 hsv);
glm::vec3 RgbToHsv(glm::vec3 rgb);

}  // namespace QX
