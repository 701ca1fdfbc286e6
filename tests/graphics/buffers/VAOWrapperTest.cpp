/*
 * Checks how a vertex array wrapper takes ownership of vertex and index buffers and assigns them
 * to attribute locations. Buffers are moved in, kept in a list, and recorded in a table with one
 * entry per location, where a matrix fills four entries. The tests compare that table with the
 * attribute state GL holds for the vertex array. They also follow buffer names after replacement
 * and removal, since some buffers are deleted and others are kept for reuse.
 */
#include "graphics/VAOWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"

namespace QX {
namespace {

class VAOWrapperTest : public testing::GLTest {};

// The vertex array's own view of a location.
struct AttribState {
  GLint buffer = 0, enabled = 0, size = 0, stride = 0, divisor = 0, integer = 0;
  GLint64 offset = 0;
};

// Attribute queries answer for the bound vertex array, so the array is bound first and released
// again before returning.
AttribState StateOf(const VAOWrapper& vao, GLuint location) {
  AttribState s;
  vao.Bind();
  glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &s.buffer);
  glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &s.enabled);
  glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &s.size);
  glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &s.stride);
  glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &s.divisor);
  glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_INTEGER, &s.integer);
  void* pointer = nullptr;
  glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
  // With a buffer attached, GL returns the byte offset in the form of a pointer, so it is
  // converted back to a number.
  s.offset = GLint64(reinterpret_cast<std::uintptr_t>(pointer));
  VAOWrapper::Unbind();
  return s;
}

VBOWrapper Vec2Buffer() {
  const glm::vec2 points[3] = {{0, 0}, {1, 0}, {0, 1}};
  return VBOWrapper(points, 3, VBOType::StaticVec2);
}

VBOWrapper MatrixBuffer() {
  const glm::mat4 m(1.0f);
  return VBOWrapper(&m, 1, VBOType::NonStatic4x4MatArray);
}

TEST_F(VAOWrapperTest, NextFreeLocationsFollowTheTable) {
  VAOWrapper vao;
  // A location of -1 asks for the next free one. The vectors take 0, the matrix takes 1 to 4 and
  // the last buffer takes 5, which makes six table entries.
  vao.AddVBO(Vec2Buffer(), -1);
  vao.AddVBO(MatrixBuffer(), -1, 1);
  vao.AddVBO(Vec2Buffer(), -1);
  ASSERT_EQ(vao.GetVBOCount(), 3u);
  // The wrappers passed in were temporaries, so the names have to be read from the list they were
  // moved into.
  const GLuint position = vao.GetVBO(0)->GetID();
  const GLuint matrix = vao.GetVBO(1)->GetID();
  const GLuint last = vao.GetVBO(2)->GetID();
  EXPECT_EQ(vao.GetVBOFromAttribute(0), position);
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(vao.GetVBOFromAttribute(l), matrix) << l;
  EXPECT_EQ(vao.GetVBOFromAttribute(5), last);
  EXPECT_EQ(vao.GetAttributes().size(), 6u);

  const AttribState p = StateOf(vao, 0);
  EXPECT_EQ(p.buffer, GLint(position));
  EXPECT_EQ(p.enabled, 1);
  EXPECT_EQ(p.size, 2);
  EXPECT_EQ(p.stride, 8);
  EXPECT_EQ(p.divisor, 0);
  for (GLuint column = 0; column < 4; ++column) {
    const AttribState m = StateOf(vao, 1 + column);
    EXPECT_EQ(m.buffer, GLint(matrix));
    EXPECT_EQ(m.size, 4);
    EXPECT_EQ(m.stride, 64);
    // Each column is a separate four-float attribute within the 64-byte matrix, so column 2 starts
    // at byte 32.
    EXPECT_EQ(m.offset, GLint64(16 * column));
    EXPECT_EQ(m.divisor, 1);
    EXPECT_EQ(vao.GetAttributes()[1 + column].divbyfloat, true);
  }
}

TEST_F(VAOWrapperTest, IntBuffersAreIntegerAttributes) {
  VAOWrapper vao;
  const int ids[2] = {3, 4};
  vao.AddVBO(VBOWrapper(ids, 2, VBOType::StaticInt), 2);
  const AttribState s = StateOf(vao, 2);
  // GL reports 1 here only for attributes set up to reach the shader as integers without
  // conversion to float.
  EXPECT_EQ(s.integer, 1);
  EXPECT_EQ(s.size, 1);
  EXPECT_TRUE(vao.GetAttributes()[2].isInteger);
  EXPECT_FALSE(vao.GetAttributes()[2].divbyfloat);
  EXPECT_EQ(vao.GetVBOFromAttribute(0), 0u);  // the table grew over empty locations
}

TEST_F(VAOWrapperTest, AnOccupiedLocationLosesItsBufferFirst) {
  VAOWrapper vao;
  vao.AddVBO(Vec2Buffer(), 0);
  vao.AddVBO(Vec2Buffer(), 1);
  const GLuint replaced = vao.GetVBO(0)->GetID();
  const GLuint kept = vao.GetVBO(1)->GetID();
  VBOWrapper incoming = Vec2Buffer();
  const GLuint added = incoming.GetID();
  // The old buffer at location 0 leaves the list first, the kept one slides from index 1 to 0, and
  // the new one is appended. List order therefore need not match location order.
  vao.AddVBO(std::move(incoming), 0);
  // The move empties the source, so its destructor has no buffer left to give up.
  EXPECT_EQ(incoming.GetID(), 0u);
  ASSERT_EQ(vao.GetVBOCount(), 2u);
  EXPECT_EQ(vao.GetVBO(0)->GetID(), kept);
  EXPECT_EQ(vao.GetVBO(1)->GetID(), added);
  EXPECT_EQ(vao.GetVBOFromAttribute(0), added);
  EXPECT_EQ(vao.GetVBOFromAttribute(1), kept);
  EXPECT_EQ(StateOf(vao, 0).buffer, GLint(added));
  EXPECT_FALSE(glIsBuffer(replaced));  // overwritten by the move down the list
}

TEST_F(VAOWrapperTest, RemovedBuffersLeaveTheirLocationsEmptyAndDisabled) {
  VAOWrapper vao;
  vao.AddVBO(Vec2Buffer(), 0);
  vao.AddVBO(MatrixBuffer(), 1);
  const GLuint matrix = vao.GetVBO(1)->GetID();
  // One removal by buffer name must clear all four matrix locations and leave location 0 alone.
  vao.RemoveVBO(matrix);
  EXPECT_EQ(vao.GetVBOCount(), 1u);
  for (GLuint l = 1; l <= 4; ++l) {
    EXPECT_EQ(vao.GetVBOFromAttribute(GLint(l)), 0u);
    EXPECT_EQ(StateOf(vao, l).enabled, 0) << l;
  }
  EXPECT_EQ(StateOf(vao, 0).enabled, 1);
  // The last buffer of the list went to the free list, and comes back.
  EXPECT_TRUE(glIsBuffer(matrix));
  // The name comes back for a different element type and size: it held one 64-byte matrix and now
  // serves three two-float vectors.
  EXPECT_EQ(Vec2Buffer().GetID(), matrix);
}

TEST_F(VAOWrapperTest, TheIndexBufferStaysWithTheVertexArray) {
  VAOWrapper vao;
  EBOWrapper first(std::vector<unsigned>{0, 1, 2}, EBOUsageType::Static);
  const GLuint firstId = first.GetID();
  vao.AttachEBO(std::move(first));
  EBOWrapper second(std::vector<unsigned>{0, 2, 1, 3}, EBOUsageType::Static);
  const GLuint secondId = second.GetID();
  // Attaching a second index buffer deletes the first one outright instead of keeping its name for
  // reuse.
  vao.AttachEBO(std::move(second));
  EXPECT_EQ(second.GetID(), 0u);
  EXPECT_FALSE(glIsBuffer(firstId));
  EXPECT_EQ(vao.GetEBO().GetID(), secondId);
  EXPECT_EQ(vao.GetEBO().GetElementCount(), 4u);
  // The index buffer binding is part of the vertex array's state, so it has to be queried before
  // the array is unbound.
  vao.Bind();
  GLint bound = 0;
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &bound);
  VAOWrapper::Unbind();
  EXPECT_EQ(bound, GLint(secondId));
}

TEST_F(VAOWrapperTest, ADestroyedVertexArraysNameIsReused) {
  GLuint first = 0;
  {
    VAOWrapper vao;
    first = vao.GetID();
  }
  VAOWrapper next;
  EXPECT_EQ(next.GetID(), first);
}

}  // namespace
}  // namespace QX
