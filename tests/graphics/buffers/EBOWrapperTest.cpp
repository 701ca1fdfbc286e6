/*
 * Checks how an index buffer wrapper sets up, rewrites, grows and recycles its GL storage. The
 * tests compare the wrapper's own counts with what GL reports for the same buffer name. Count and
 * capacity are separate: an update sets the count, while the capacity only follows when more room
 * is needed.
 */
#include "graphics/EBOWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"

namespace QX {
namespace {

using testing::BufferSize;
using testing::ReadBuffer;

class EBOWrapperTest : public testing::GLTest {};

GLint UsageOf(GLuint buffer) {
  GLint usage = 0;
  // The copy-read target is used because binding to the element array target would change the
  // index buffer of whichever vertex array is bound.
  glBindBuffer(GL_COPY_READ_BUFFER, buffer);
  glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_USAGE, &usage);
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  return usage;
}

TEST_F(EBOWrapperTest, UsageTypesGiveTheirHints) {
  const struct {
    EBOUsageType usage;
    GLint hint;
  } cases[] = {{EBOUsageType::Static, GL_STATIC_DRAW},
               {EBOUsageType::Dynamic, GL_DYNAMIC_DRAW},
               {EBOUsageType::Stream, GL_STREAM_DRAW}};
  for (const auto& c : cases) {
    const std::vector<unsigned> indices = {0, 1, 2};
    EBOWrapper ebo(indices, c.usage);
    EXPECT_EQ(UsageOf(ebo.GetID()), c.hint);
    EXPECT_EQ(ebo.GetElementCount(), 3u);
    EXPECT_EQ(ebo.GetCapacity(), 3u);
    EXPECT_EQ(ReadBuffer<unsigned>(ebo.GetID(), 3), indices);
  }
}

TEST_F(EBOWrapperTest, UpdatesGrowToExactlyTheCountAndRewriteOtherwise) {
  EBOWrapper ebo(std::vector<unsigned>{0, 1, 2, 0, 2, 3}, EBOUsageType::Dynamic);
  const std::vector<unsigned> nine = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  // Nine indices exceed the capacity of six, so the storage grows to 9 x 4 = 36 bytes with no
  // headroom.
  ebo.UpdateBuffer(nine);
  EXPECT_EQ(ebo.GetCapacity(), 9u);
  EXPECT_EQ(BufferSize(ebo.GetID()), 36);
  EXPECT_EQ(ReadBuffer<unsigned>(ebo.GetID(), 9), nine);
  ebo.UpdateBuffer(std::vector<unsigned>{4, 4});
  EXPECT_EQ(ebo.GetElementCount(), 2u);
  EXPECT_EQ(ebo.GetCapacity(), 9u);
  EXPECT_EQ(BufferSize(ebo.GetID()), 36);
  // Reads one index past the new count: the 7 left from the earlier update shows that the two new
  // values were written into the same storage.
  EXPECT_EQ(ReadBuffer<unsigned>(ebo.GetID(), 3), (std::vector<unsigned>{4, 4, 7}));
}

TEST_F(EBOWrapperTest, AReleasedNameIsReused) {
  GLuint first = 0;
  {
    EBOWrapper ebo(std::vector<unsigned>{1}, EBOUsageType::Static);
    first = ebo.GetID();
  }
  // The inner scope has destroyed the first wrapper, and its name is handed out again although
  // this buffer needs twice the room.
  EBOWrapper next(std::vector<unsigned>{1, 2}, EBOUsageType::Static);
  EXPECT_EQ(next.GetID(), first);
  EXPECT_EQ(ReadBuffer<unsigned>(next.GetID(), 2), (std::vector<unsigned>{1, 2}));
}

}  // namespace
}  // namespace QX
