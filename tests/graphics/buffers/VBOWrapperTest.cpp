/*
 * Checks the storage rules of a vertex buffer wrapper: exact size at construction, growth with
 * headroom on update, and rewriting in place when the data fits. The tests compare the wrapper's
 * capacity with the size GL reports and read the contents back. The remaining tests cover
 * ownership: a destroyed wrapper's name is reused, while a move assignment deletes the buffer it
 * replaces.
 */
#include "graphics/VBOWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"

namespace QX {
namespace {

using testing::BufferSize;
using testing::ReadBuffer;

class VBOWrapperTest : public testing::GLTest {};

// The components change at different rates with i, so shifted or swapped values show up in a
// comparison.
std::vector<glm::vec3> Vec3s(std::size_t n, float base) {
  std::vector<glm::vec3> v;
  for (std::size_t i = 0; i < n; ++i) v.emplace_back(base + float(i), float(i) * 2.0f, -float(i));
  return v;
}

struct GrowthCase {
  std::size_t initial;  // vec3 elements at construction
  std::size_t update;   // vec3 elements written
  std::size_t capacity;
};

TEST_F(VBOWrapperTest, StorageGrowsToTwiceTheNeedInWholeBlocksAndNeverShrinks) {
  const GrowthCase cases[] = {
      {8, 10, 256},   // 120 bytes on 96: 2 x 120 = 240, rounded up to 256
      {8, 0, 96},     // nothing written, nothing changed
      {8, 4, 96},     // fits
      {4, 32, 768},   // 384 bytes: 768 is already whole blocks
  };
  for (const GrowthCase& c : cases) {
    VBOWrapper vbo(Vec3s(c.initial, 0.0f), VBOType::NonStaticVec3);
    // Construction neither doubles nor rounds: 8 elements of 12 bytes give 96.
    EXPECT_EQ(vbo.GetCapacity(), c.initial * 12);
    const std::vector<glm::vec3> data = Vec3s(c.update, 100.0f);
    vbo.UpdateVBO(data);
    EXPECT_EQ(vbo.GetCapacity(), c.capacity) << c.initial << " then " << c.update;
    EXPECT_EQ(BufferSize(vbo.GetID()), GLint64(c.capacity));
    // An empty update leaves no new data to compare, so only the sizes are checked for it.
    if (c.update > 0) {
      EXPECT_EQ(ReadBuffer<glm::vec3>(vbo.GetID(), c.update), data);
    }
    EXPECT_EQ(vbo.GetElementCount(), c.initial);  // updates leave the count alone
  }
}

TEST_F(VBOWrapperTest, AFollowingUpdateThatFitsOnlyRewrites) {
  VBOWrapper vbo(Vec3s(8, 0.0f), VBOType::NonStaticVec3);
  vbo.UpdateVBO(Vec3s(10, 1.0f));
  ASSERT_EQ(vbo.GetCapacity(), 256u);
  const std::vector<glm::vec3> twenty = Vec3s(20, 7.0f);  // 240 bytes
  // The 240 bytes fit the 256 left by the first growth; only the actual need is compared with the
  // capacity, not the doubled need of 480.
  vbo.UpdateVBO(twenty);
  EXPECT_EQ(vbo.GetCapacity(), 256u);
  EXPECT_EQ(BufferSize(vbo.GetID()), 256);
  EXPECT_EQ(ReadBuffer<glm::vec3>(vbo.GetID(), 20), twenty);
}

TEST_F(VBOWrapperTest, ExactlyFullCapacityDoesNotReallocate) {
  std::vector<float> floats(32, 1.0f);  // 128 bytes
  VBOWrapper vbo(floats, VBOType::StaticFloat);
  const std::vector<float> sixteen(16, 3.0f);  // 64 bytes
  // The 64 bytes fit, and even doubled they only equal the capacity of 128, so the storage must
  // stay as it is.
  vbo.UpdateVBO(sixteen);
  EXPECT_EQ(vbo.GetCapacity(), 128u);
  EXPECT_EQ(BufferSize(vbo.GetID()), 128);
  const std::vector<float> back = ReadBuffer<float>(vbo.GetID(), 32);
  // Indexes 15 and 16 straddle the end of the update: the last new value, then the first old one.
  EXPECT_EQ(back[15], 3.0f);
  EXPECT_EQ(back[16], 1.0f);
}

TEST_F(VBOWrapperTest, ADestroyedBuffersNameIsReused) {
  GLuint first = 0;
  {
    const glm::vec2 points[2] = {{0, 0}, {1, 1}};
    VBOWrapper vbo(points, 2, VBOType::StaticVec2);
    first = vbo.GetID();
    ASSERT_NE(first, 0u);
  }
  const glm::vec4 colour(1.0f);
  // One vector of four floats needs the same 16 bytes as the two vectors before it, but the
  // element size must be the new type's.
  VBOWrapper next(&colour, 1, VBOType::StaticVec4);
  EXPECT_EQ(next.GetID(), first);
  EXPECT_EQ(next.GetCapacity(), 16u);
  EXPECT_EQ(next.GetElementSize(), 16u);
}

TEST_F(VBOWrapperTest, ElementSizesFollowTheType) {
  const float f = 1.0f;
  const int i = 1;
  const glm::mat4 m(1.0f);
  EXPECT_EQ(VBOWrapper(&f, 1, VBOType::StaticFloat).GetElementSize(), 4u);
  EXPECT_EQ(VBOWrapper(&i, 1, VBOType::StaticInt).GetElementSize(), 4u);
  EXPECT_EQ(VBOWrapper(&m, 1, VBOType::Static4x4MatArray).GetElementSize(), 64u);
}

TEST_F(VBOWrapperTest, MoveAssignmentDeletesTheTargetsOwnBuffer) {
  const float f = 1.0f;
  VBOWrapper target(&f, 1, VBOType::StaticFloat);
  VBOWrapper source(&f, 1, VBOType::StaticFloat);
  const GLuint old = target.GetID();
  const GLuint taken = source.GetID();
  // The target's old buffer is deleted here, unlike that of a destroyed wrapper, whose name is
  // reused. The source drops its name so that the buffer has a single owner.
  target = std::move(source);
  EXPECT_EQ(target.GetID(), taken);
  EXPECT_EQ(source.GetID(), 0u);
  EXPECT_FALSE(glIsBuffer(old));
}

}  // namespace
}  // namespace QX
