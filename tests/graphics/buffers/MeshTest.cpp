/*
 * Checks the vertex lists that a mesh builds for a quad or takes over from its caller, using plain
 * CPU data and no GL context.
 */
#include "graphics/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace QX {
namespace {

TEST(MeshTest, AQuadIsCentredAtItsPositionAndIndexedAsAFan) {
  const glm::vec4 colour(0.5f, 0.25f, 1.0f, 1.0f);
  // Corners run counter-clockwise from the top right. Width 2 and height 4 give offsets of 1 and 2
  // from the centre, the last argument 1 ends up as z = -1, and neither 9 shows in the positions.
  const Mesh quad(0.0f, 0.0f, 9.0f, 9.0f, 2.0f, 4.0f, colour, 1.0f);
  EXPECT_EQ(quad.positions,
            (std::vector<glm::vec3>{{1, 2, -1}, {-1, 2, -1}, {-1, -2, -1}, {1, -2, -1}}));
  EXPECT_EQ(quad.indices, (std::vector<unsigned>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(quad.texCoords, (std::vector<glm::vec2>{{1, 1}, {0, 1}, {0, 0}, {1, 0}}));
  EXPECT_EQ(quad.colours, std::vector<glm::vec4>(4, colour));
  EXPECT_EQ(quad.elements, 4);
}

TEST(MeshTest, OffCentreQuadsMoveWithTheirPosition) {
  const Mesh quad(3.0f, -1.0f, 0.0f, 0.0f, 1.0f, 1.0f, glm::vec4(1.0f), 0.0f);
  EXPECT_EQ(quad.positions[0], glm::vec3(3.5f, -0.5f, 0.0f));
  // Index 2 is the corner opposite index 0, so the two checks cover both signs: 3 ± 0.5 and -1 ±
  // 0.5.
  EXPECT_EQ(quad.positions[2], glm::vec3(2.5f, -1.5f, 0.0f));
}

TEST(MeshTest, ListsAreCopiedAndCountTheVertices) {
  const Mesh empty;
  EXPECT_EQ(empty.elements, 0);
  EXPECT_EQ(empty.tint, glm::vec4(1.0f));
  const Mesh triangle({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 2});
  EXPECT_EQ(triangle.elements, 3);
  EXPECT_EQ(triangle.GetVertexBufferSize(), 6);  // six whatever it holds
  EXPECT_EQ(empty.GetVertexBufferSize(), 6);
}

}  // namespace
}  // namespace QX
