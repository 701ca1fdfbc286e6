#pragma once
// A storage buffer whose memory stays mapped: immutable storage mapped once,
// persistently and coherently, for reading and writing, so copies in and out
// need no map call. Its storage cannot be re-specified, so its name is
// deleted rather than recycled.
#include <GL/glew.h>

#include <cstddef>

namespace QX {

class PersistentSSBO {
 public:
  /// count elements of elementSize bytes, from data or zeros.
  PersistentSSBO(std::size_t count, std::size_t elementSize, const void* data = nullptr);
  PersistentSSBO(PersistentSSBO&& other) noexcept;
  PersistentSSBO& operator=(PersistentSSBO&&) = delete;
  PersistentSSBO(const PersistentSSBO&) = delete;
  PersistentSSBO& operator=(const PersistentSSBO&) = delete;
  ~PersistentSSBO();

  /// Copies length bytes to element `index`, when the range lies inside.
  void InsertSSBORange(GLuint index, const void* data, std::size_t length);
  /// Copies the first length bytes (at most the buffer's size) to dest.
  void RetrieveDataFromSSBO(void* dest, std::size_t length) const;

  void Bind() const { glBindBuffer(GL_SHADER_STORAGE_BUFFER, id); }
  static void Unbind() { glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0); }
  GLuint GetID() const { return id; }
  unsigned GetElementCount() const { return elementCount; }
  std::size_t GetByteSize() const { return std::size_t(elementCount) * elementSize; }
  /// Null when the driver could not map the storage.
  void* GetMappedMemory() const { return memory; }

  bool bound = false;

 private:
  GLuint id = 0;
  unsigned elementCount = 0;
  unsigned elementSize = 0;
  void* memory = nullptr;
};

}  // namespace QX
