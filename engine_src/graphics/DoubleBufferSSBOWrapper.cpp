/*
 * Keeps two storage buffers of equal size and picks one to read and the other to write from the
 * lowest bit of a frame counter. Constructors and updates end in the same fill, which gives both
 * buffers the same contents, so the first read finds them whichever buffer the frame picks. Passes
 * that must agree on the roles have to run before the counter moves.
 */
#include "graphics/DoubleBufferSSBOWrapper.h"

#include "core/SessionServices.h"
#include "graphics/SSBOWrapper.h"

namespace QX {

namespace {

int gStandaloneFrame = 0;

}  // namespace

int DoubleBufferSSBOWrapper::CurrentFrame() {
  return gGameSession != nullptr ? SessionServices::CurrentFrame(*gGameSession) : gStandaloneFrame;
}

void DoubleBufferSSBOWrapper::AdvanceFrame() { ++gStandaloneFrame; }

DoubleBufferSSBOWrapper::DoubleBufferSSBOWrapper(const float* data, std::size_t count, VBOType bufferType)
    : type(bufferType) {
  Create(data, count * sizeof(float), count);
}

DoubleBufferSSBOWrapper::DoubleBufferSSBOWrapper(const glm::vec2* data, std::size_t count, VBOType bufferType)
    : type(bufferType) {
  Create(data, count * sizeof(glm::vec2), count);
}

DoubleBufferSSBOWrapper::DoubleBufferSSBOWrapper(const glm::vec3* data, std::size_t count, VBOType bufferType)
    : type(bufferType) {
  Create(data, count * sizeof(glm::vec3), count);
}

DoubleBufferSSBOWrapper::DoubleBufferSSBOWrapper(DoubleBufferSSBOWrapper&& other) noexcept
    : bound(other.bound), type(other.type), elementCount(other.elementCount), byteSize(other.byteSize),
      readIndex(other.readIndex) {
  ids[0] = other.ids[0];
  ids[1] = other.ids[1];
  other.ids[0] = other.ids[1] = 0;
}

DoubleBufferSSBOWrapper::~DoubleBufferSSBOWrapper() {
  if (ids[0] != 0 || ids[1] != 0) glDeleteBuffers(2, ids);
}

// Makes the two names once; later updates go straight to Fill and keep them.
void DoubleBufferSSBOWrapper::Create(const void* data, std::size_t bytes, std::size_t count) {
  glGenBuffers(2, ids);
  Fill(data, bytes, count);
}

void DoubleBufferSSBOWrapper::Fill(const void* data, std::size_t bytes, std::size_t count) {
  // Null data fills the storage with zeros rather than leaving it undefined.
  const void* contents = data ? data : StorageZeros(bytes);
  for (GLuint id : ids) {
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, id);
    glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(bytes), contents, GL_STATIC_DRAW);
  }
  Unbind();
  elementCount = static_cast<unsigned>(count);
  byteSize = bytes;
}

void DoubleBufferSSBOWrapper::BindReadBase(GLint binding) {
  readIndex = CurrentFrame() & 1;
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), ids[readIndex]);
}

void DoubleBufferSSBOWrapper::BindWriteBase(GLint binding) {
  // The XOR picks the buffer BindReadBase does not: on frame 7, 7 & 1 is 1, so buffer 1 is read
  // and buffer 0 written.
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), ids[(CurrentFrame() & 1) ^ 1]);
}

void DoubleBufferSSBOWrapper::BindCurrentRead(GLint binding) {
  // Uses the remembered index, so the choice holds even if the frame has advanced since.
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), ids[readIndex]);
}

}  // namespace QX
