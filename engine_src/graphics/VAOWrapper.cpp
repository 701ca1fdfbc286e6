/*
 * Feeds vertex buffers into attribute locations and draws from them. AddVBO records for each
 * location which buffer it reads, and RemoveVBO uses those records to disable the locations before
 * it drops the buffer. Adding, removing and drawing bind the array first and leave no vertex array
 * bound afterwards, so a caller that had another one bound must bind it again.
 */
#include "graphics/VAOWrapper.h"

#include <algorithm>
#include <cstdint>

#include "graphics/GLNameFreeList.h"

namespace QX {

namespace {

// A matrix attribute needs one location per column, since a location holds at most four
// components. A 2x2 matrix falls under the default and takes a single location.
int LocationsFilled(VBOType type) {
  switch (type) {
    case VBOType::Static3x3MatArray:
    case VBOType::NonStatic3x3MatArray:
      return 3;
    case VBOType::Static4x4MatArray:
    case VBOType::NonStatic4x4MatArray:
      return 4;
    default:
      return 1;
  }
}

bool IsIntType(VBOType type) { return type == VBOType::StaticInt || type == VBOType::NonStaticInt; }

const void* ByteOffset(int offset) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)); }

}  // namespace

VAOWrapper::VAOWrapper() {
  RecycledName recycled;
  if (GLNameFreeList::VertexArrays().Take(recycled))
    id = recycled.id;
  else
    glGenVertexArrays(1, &id);
}

// Removing the buffers first disables their locations while the array still owns its name. With
// the context gone GetID yields 0 for the buffers too, so each pass still finds one to erase and
// the loop ends.
VAOWrapper::~VAOWrapper() {
  while (!buffers.empty()) RemoveVBO(buffers.back().GetID());
  GLNameFreeList::VertexArrays().Give(id, 0, made);
}

void VAOWrapper::AddVBO(VBOWrapper&& vbo, int location, int divisor) {
  // On this early return the buffer has not been moved from, so the caller still owns it.
  if (!Bind()) return;
  // The list never shrinks, so locations emptied by RemoveVBO still count here.
  if (location < 0) location = static_cast<int>(attributes.size());
  const int count = LocationsFilled(vbo.GetType());
  const std::size_t end = static_cast<std::size_t>(location + count);
  if (attributes.size() < end) attributes.resize(end);
  vbo.Bind();
  // RemoveVBO clears all locations of the old buffer, not just the overlap: a float added at 3
  // over a 4x4 matrix at 2 to 5 also empties 2, 4 and 5.
  for (int l = location; l < location + count; ++l) {
    const GLuint held = attributes[static_cast<std::size_t>(l)].vbo_instance;
    if (held != 0) {
      RemoveVBO(held);
      // RemoveVBO left no vertex array bound, and the pointer calls below need both this array and
      // the new buffer bound.
      glBindVertexArray(id);
      vbo.Bind();
    }
  }
  const VBOType type = vbo.GetType();
  const int elementSize = static_cast<int>(vbo.GetElementSize());
  for (int column = 0; column < count; ++column) {
    const int l = location + column;
    Graphics_util::_boundVBOInstance& record = attributes[static_cast<std::size_t>(l)];
    record = Graphics_util::_boundVBOInstance{};
    record.vbo_instance = vbo.GetID();
    record.boundAttrPtr = static_cast<GLuint>(l);
    record.divisor = static_cast<GLuint>(divisor);
    const GLuint index = static_cast<GLuint>(l);
    if (IsIntType(type)) {
      record.size = elementSize / 4;
      record.type = GL_UNSIGNED_INT;
      record.isInteger = true;
      glVertexAttribIPointer(index, record.size, GL_UNSIGNED_INT, 0, nullptr);
    } else if (count == 1) {
      // A vec3 element of 12 bytes gives 3 components with a stride of 12.
      record.size = elementSize / 4;
      record.type = GL_FLOAT;
      record.sizeofBoundAttr = elementSize;
      glVertexAttribPointer(index, record.size, GL_FLOAT, GL_FALSE, record.sizeofBoundAttr, nullptr);
    } else {
      // One column of a 3x3 or 4x4 matrix per location.
      record.size = count;
      record.type = GL_FLOAT;
      // A 4x4 matrix has a stride of 64 bytes; added at location 3, its column 2 feeds location 5
      // from byte offset 32.
      record.sizeofBoundAttr = count * count * 4;
      record.offset = column * count * 4;
      record.divbyfloat = true;
      glVertexAttribPointer(index, record.size, GL_FLOAT, GL_FALSE, record.sizeofBoundAttr, ByteOffset(record.offset));
    }
    glEnableVertexAttribArray(index);
    glVertexAttribDivisor(index, static_cast<GLuint>(divisor));
  }
  VBOWrapper::Unbind();
  buffers.push_back(std::move(vbo));
  glBindVertexArray(0);
}

void VAOWrapper::AttachEBO(EBOWrapper&& given) {
  if (!Bind()) return;
  given.Bind();
  // The vertex array goes first, so it keeps the index buffer bound to it.
  glBindVertexArray(0);
  EBOWrapper::Unbind();
  ebo = std::move(given);
}

// The vertex array must be bound, because glDisableVertexAttribArray acts on the current one.
void VAOWrapper::EmptyLocationsOf(GLuint bufferId) {
  for (std::size_t l = 0; l < attributes.size(); ++l) {
    if (attributes[l].vbo_instance != bufferId) continue;
    attributes[l] = Graphics_util::_boundVBOInstance{};
    // The buffer's name goes back to a free list; a location left enabled
    // would read whatever its next owner puts there.
    glDisableVertexAttribArray(static_cast<GLuint>(l));
  }
}

void VAOWrapper::RemoveVBO(GLuint bufferId) {
  if (Bind()) {
    EmptyLocationsOf(bufferId);
    glBindVertexArray(0);
  }
  // Runs even when Bind failed, so the wrapper is dropped whether or not the context lives.
  auto found = std::find_if(buffers.begin(), buffers.end(), [&](const VBOWrapper& b) { return b.GetID() == bufferId; });
  // Later buffers move down by move assignment, which deletes the erased
  // one's name; the last one's name goes to the free list instead.
  if (found != buffers.end()) buffers.erase(found);
}

GLuint VAOWrapper::GetVBOFromAttribute(GLint location) const {
  if (location < 0 || static_cast<std::size_t>(location) >= attributes.size()) return 0;
  return attributes[static_cast<std::size_t>(location)].vbo_instance;
}

// The pointer goes stale when a buffer is added or removed, as the vector may move its elements.
VBOWrapper* VAOWrapper::GetVBO(std::size_t index) { return index < buffers.size() ? &buffers[index] : nullptr; }

void VAOWrapper::Draw(GLsizei vertices) const {
  if (!Bind()) return;
  glDrawArrays(GL_TRIANGLES, 0, vertices);
  glBindVertexArray(0);
}

void VAOWrapper::DrawElements(GLsizei indices) const {
  if (!Bind()) return;
  // The null pointer is byte offset 0 in the index buffer attached to the array; indices are
  // 32-bit.
  glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void VAOWrapper::DrawElementsInstanced(GLsizei indices, GLsizei instances) const {
  if (!Bind()) return;
  // Attributes added with divisor 1 advance once per instance, those with 0 once per vertex.
  glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, instances);
  glBindVertexArray(0);
}

void VAOWrapper::DrawLines(GLsizei vertices) const {
  if (!Bind()) return;
  glDrawArrays(GL_LINES, 0, vertices);
  glBindVertexArray(0);
}

void VAOWrapper::DrawPoints(GLsizei vertices) const {
  if (!Bind()) return;
  glDrawArrays(GL_POINTS, 0, vertices);
  glBindVertexArray(0);
}

}  // namespace QX
