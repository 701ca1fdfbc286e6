/*
 * Checks a wrapper around two shader storage buffers in which a shared frame counter decides which
 * one is read and which is written. One test binds each role to an indexed binding point, asks GL
 * which buffer landed there, and advances the counter to see the roles swap. The other reads both
 * buffers back to show that construction and update fill them alike.
 */
#include "graphics/DoubleBufferSSBOWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "core/session/GameSession.h"

namespace QX {
namespace {

using testing::ReadBuffer;

class DoubleBufferSSBOTest : public testing::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    gGameSession = nullptr;  // the caller's counter picks the roles
  }
};

// Asks the context rather than the wrapper, so a bind that never reached GL cannot pass unnoticed.
GLuint BoundAt(GLuint binding) {
  GLint id = 0;
  glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, binding, &id);
  return GLuint(id);
}

TEST_F(DoubleBufferSSBOTest, ReadAndWriteBuffersDifferAndSwapEachFrame) {
  const float values[3] = {1, 2, 3};
  DoubleBufferSSBOWrapper pair(values, 3, VBOType::StaticFloat);
  ASSERT_NE(pair.GetID(0), pair.GetID(1));
  GLuint lastRead = 0;
  for (int frame = 0; frame < 3; ++frame) {
    pair.BindReadBase(4);
    pair.BindWriteBase(5);
    const GLuint read = BoundAt(4);
    const GLuint write = BoundAt(5);
    EXPECT_NE(read, write) << frame;
    // The counter is static and may start at any value, so the role is derived from its parity and
    // not from the loop variable.
    EXPECT_EQ(read, pair.GetID(DoubleBufferSSBOWrapper::CurrentFrame() & 1));
    EXPECT_EQ(pair.GetReadIndex(), DoubleBufferSSBOWrapper::CurrentFrame() & 1);
    if (frame > 0) {
      EXPECT_EQ(write, lastRead) << "roles swap in frame " << frame;
    }
    pair.BindCurrentRead(6);
    EXPECT_EQ(BoundAt(6), read);
    lastRead = read;
    DoubleBufferSSBOWrapper::AdvanceFrame();
  }
}

TEST_F(DoubleBufferSSBOTest, BothBuffersHoldTheSameContents) {
  const glm::vec2 points[2] = {{1, 2}, {3, 4}};
  DoubleBufferSSBOWrapper pair(points, 2, VBOType::StaticVec2);
  EXPECT_EQ(pair.GetByteSize(), 16u);
  for (int which = 0; which < 2; ++which)
    EXPECT_EQ(ReadBuffer<glm::vec2>(pair.GetID(which), 2), (std::vector<glm::vec2>{{1, 2}, {3, 4}}));
  // Switches the element type as well as the count: 2 x 8 = 16 bytes become 3 x 16 = 48, and with
  // no source both buffers must read as zeros.
  pair.UpdateSSBO(static_cast<const glm::vec4*>(nullptr), 3);
  EXPECT_EQ(pair.GetElementCount(), 3u);
  EXPECT_EQ(pair.GetByteSize(), 48u);
  for (int which = 0; which < 2; ++which)
    EXPECT_EQ(ReadBuffer<glm::vec4>(pair.GetID(which), 3), std::vector<glm::vec4>(3, glm::vec4(0.0f)));
}

}  // namespace
}  // namespace QX
