/*
 * Checks two kinds of shader storage buffer: one updated through GL calls and one written and read
 * through a persistent mapping. The tests fill a buffer with recognisable vectors, change or
 * retrieve part of it, and compare the result with an independent readback by buffer name. Element
 * count and storage size are followed separately, because smaller contents keep the larger
 * storage. Ranges that do not fit are dropped whole, while retrievals are cut to what the buffer
 * holds.
 */
#include "graphics/SSBOWrapper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "graphics/PersistentSSBO.h"

namespace QX {
namespace {

using testing::BufferSize;
using testing::ReadBuffer;

class SSBOWrapperTest : public testing::GLTest {};
class PersistentSSBOTest : public testing::GLTest {};

// The first component is base + i, so a shifted element or data left from a call with another base
// fails the comparison.
std::vector<glm::vec4> Vec4s(std::size_t n, float base) {
  std::vector<glm::vec4> v;
  for (std::size_t i = 0; i < n; ++i) v.emplace_back(base + float(i), 1.0f, 2.0f, 3.0f);
  return v;
}

TEST_F(SSBOWrapperTest, ElementsOfSixteenAndSixtyFourBytes) {
  SSBOWrapper vectors(Vec4s(3, 0.0f), VBOType::StaticVec4);
  EXPECT_EQ(vectors.GetElementCount(), 3u);
  EXPECT_EQ(vectors.GetByteSize(), 48u);
  EXPECT_EQ(ReadBuffer<glm::vec4>(vectors.GetID(), 3), Vec4s(3, 0.0f));
  const std::vector<glm::mat4> matrices(2, glm::mat4(2.0f));
  SSBOWrapper transforms(matrices, VBOType::Static4x4MatArray);
  EXPECT_EQ(transforms.GetByteSize(), 128u);
  EXPECT_EQ(ReadBuffer<glm::mat4>(transforms.GetID(), 2), matrices);
}

TEST_F(SSBOWrapperTest, NoDataMeansZeros) {
  // A bare null pointer carries no element type, so the cast supplies it and with it the element
  // size.
  SSBOWrapper ssbo(static_cast<const glm::vec4*>(nullptr), 4, VBOType::StaticVec4);
  EXPECT_EQ(ReadBuffer<glm::vec4>(ssbo.GetID(), 4), std::vector<glm::vec4>(4, glm::vec4(0.0f)));
  ssbo.UpdateSSBO(static_cast<const float*>(nullptr), 3);
  EXPECT_EQ(ssbo.GetByteSize(), 12u);
  EXPECT_EQ(ReadBuffer<float>(ssbo.GetID(), 3), std::vector<float>(3, 0.0f));
}

TEST_F(SSBOWrapperTest, FewerVectorsAreWrittenInPlace) {
  SSBOWrapper ssbo(Vec4s(4, 0.0f), VBOType::StaticVec4);
  const GLint64 storage = BufferSize(ssbo.GetID());
  const std::vector<glm::vec4> two = Vec4s(2, 50.0f);
  ssbo.UpdateSSBO(two.data(), two.size());
  // The count follows the update down to 2 while the storage keeps its 4 x 16 = 64 bytes.
  EXPECT_EQ(ssbo.GetElementCount(), 2u);
  EXPECT_EQ(BufferSize(ssbo.GetID()), storage);  // the storage stays
  EXPECT_EQ(ReadBuffer<glm::vec4>(ssbo.GetID(), 2), two);
  const std::vector<glm::vec4> six = Vec4s(6, 9.0f);
  // Six vectors need 96 bytes, more than the 64 available, and the new storage is exactly that
  // size.
  ssbo.UpdateSSBO(six.data(), six.size());
  EXPECT_EQ(BufferSize(ssbo.GetID()), 96);
}

TEST_F(SSBOWrapperTest, RetrievalIsClampedToTheBuffer) {
  SSBOWrapper ssbo(Vec4s(2, 1.0f), VBOType::StaticVec4);
  // The fill value marks untouched bytes: 1000 are asked for, the buffer holds 2 x 16 = 32, and
  // everything from byte 32 on must keep the mark.
  std::vector<unsigned char> dest(1000, 0xAB);
  ssbo.RetrieveDataFromSSBO(dest.data(), dest.size());
  std::vector<glm::vec4> copied(2);
  std::memcpy(copied.data(), dest.data(), 32);
  EXPECT_EQ(copied, Vec4s(2, 1.0f));
  for (std::size_t i = 32; i < dest.size(); ++i) ASSERT_EQ(dest[i], 0xAB) << i;
}

TEST_F(SSBOWrapperTest, RangesOutsideTheBufferAreSkipped) {
  // The index counts 16-byte elements but the length counts bytes. Index 3 starts at byte 48, so
  // 16 bytes end exactly at 64 and fit, while 17 would end at 65.
  const struct {
    GLuint index;
    std::size_t length;
    bool written;
  } cases[] = {
      {1, 16, true},
      {3, 16, true},           // the last element exactly
      {3, 17, false},          // one byte past the end
      {4, 1, false},           // starts at the end
      {0x10000000u, 16, false}, // 2^28 x 16 = 2^32 must not wrap to offset 0
  };
  for (const auto& c : cases) {
    SSBOWrapper ssbo(Vec4s(4, 0.0f), VBOType::StaticVec4);
    std::vector<unsigned char> payload(c.length, 0);
    const glm::vec4 marker(-7.0f);
    // A payload can be as short as one byte, so the copy is limited to its length; the 17-byte
    // payload keeps a zero at its end.
    std::memcpy(payload.data(), &marker, std::min<std::size_t>(16, c.length));
    ssbo.InsertSSBORange(c.index, payload.data(), payload.size());
    std::vector<glm::vec4> expected = Vec4s(4, 0.0f);
    if (c.written) expected[c.index] = marker;
    EXPECT_EQ(ReadBuffer<glm::vec4>(ssbo.GetID(), 4), expected) << "index " << c.index << " length " << c.length;
  }
}

TEST_F(SSBOWrapperTest, ARecycledNameComesWithItsSize) {
  GLuint first = 0;
  {
    SSBOWrapper ssbo(Vec4s(8, 0.0f), VBOType::StaticVec4);
    first = ssbo.GetID();
  }
  const std::vector<glm::vec4> three = Vec4s(3, 4.0f);
  // The name comes back with its 8 x 16 = 128 bytes, but the element count has to come from the
  // new data.
  SSBOWrapper next(three, VBOType::StaticVec4);
  EXPECT_EQ(next.GetID(), first);
  EXPECT_EQ(next.GetElementCount(), 3u);
  EXPECT_EQ(BufferSize(next.GetID()), 128);  // three fit the recycled storage
  EXPECT_EQ(ReadBuffer<glm::vec4>(next.GetID(), 3), three);
}

TEST_F(PersistentSSBOTest, CopiesGoThroughTheMappingBothWays) {
  const std::vector<glm::vec4> start = Vec4s(4, 0.0f);
  PersistentSSBO ssbo(4, sizeof(glm::vec4), start.data());
  ASSERT_NE(ssbo.GetMappedMemory(), nullptr);
  const glm::vec4 marker(5.0f);
  ssbo.InsertSSBORange(2, &marker, sizeof(marker));
  ssbo.InsertSSBORange(4, &marker, sizeof(marker));  // past the end: skipped
  // Waits for GL to complete the commands issued so far before the contents are read back by name.
  glFinish();
  std::vector<glm::vec4> expected = start;
  expected[2] = marker;
  EXPECT_EQ(ReadBuffer<glm::vec4>(ssbo.GetID(), 4), expected);
  // Twice as many elements as the buffer holds; the 1.5 filling shows that retrieval stops after
  // the fourth.
  std::vector<glm::vec4> back(8, glm::vec4(1.5f));
  ssbo.RetrieveDataFromSSBO(back.data(), back.size() * sizeof(glm::vec4));
  EXPECT_EQ(std::vector<glm::vec4>(back.begin(), back.begin() + 4), expected);
  EXPECT_EQ(back[4], glm::vec4(1.5f));
}

}  // namespace
}  // namespace QX
