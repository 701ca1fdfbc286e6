#pragma once
// Plain vertex lists on the CPU side, from which sprites fill their buffers.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace QX {

class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec4> colours, std::vector<glm::vec2> texCoords,
       std::vector<unsigned> indices);
  /// A quad centred on (x, y) at depth -z, wound counter-clockwise from the
  /// top-right corner, indexed as a triangle fan. The two unnamed floats are
  /// kept for callers that pass them; they change nothing.
  Mesh(float x, float y, float, float, float width, float height, glm::vec4 colour, float z);

  /// Always 6, whatever the mesh holds: the index count of one quad.
  int GetVertexBufferSize() const { return 6; }
  /// Does nothing; 0.
  int attach_mesh() { return 0; }

  glm::vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colours;
  std::vector<glm::vec2> texCoords;
  std::vector<unsigned> indices;
  int elements = 0;  // vertices
};

}  // namespace QX
