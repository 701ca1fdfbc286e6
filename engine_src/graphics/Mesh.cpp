/*
 * Builds CPU-side vertex lists, either from given arrays or as one coloured quad.
 */
#include "graphics/Mesh.h"

#include <utility>

namespace QX {

// The count reads the member, since p is empty once moved from.
Mesh::Mesh(std::vector<glm::vec3> p, std::vector<glm::vec4> c, std::vector<glm::vec2> t, std::vector<unsigned> i)
    : positions(std::move(p)), colours(std::move(c)), texCoords(std::move(t)), indices(std::move(i)),
      elements(static_cast<int>(positions.size())) {}

Mesh::Mesh(float x, float y, float, float, float width, float height, glm::vec4 colour, float z) {
  const float hw = width * 0.5f;
  const float hh = height * 0.5f;
  positions = {{x + hw, y + hh, -z}, {x - hw, y + hh, -z}, {x - hw, y - hh, -z}, {x + hw, y - hh, -z}};
  colours.assign(4, colour);
  texCoords = {{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
  elements = 4;
  // Four corners give the triangles 0 1 2 and 0 2 3.
  for (unsigned i = 2; i < static_cast<unsigned>(elements); ++i) indices.insert(indices.end(), {0u, i - 1, i});
}

}  // namespace QX
