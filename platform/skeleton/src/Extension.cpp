/*
 * Reads a whole file into a zero-terminated buffer that the caller releases with std::free, or
 * returns null with the length set to 0 on failure.
 */
#include <runtime/Extension.h>

#include <cstdio>
#include <cstdlib>

extern "C" char* _spReadFile(const char* path, int* length) {
  if (length) *length = 0;
  if (!path) return nullptr;
  FILE* file = std::fopen(path, "rb");
  if (!file) return nullptr;
  char* data = nullptr;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  // Directories open on Linux but have no readable size.
  if (size >= 0 && size < 0x7fffffff && std::fseek(file, 0, SEEK_SET) == 0) {
    // The extra byte holds the terminator, so an empty file still yields a valid buffer.
    data = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (data && std::fread(data, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size)) {
      data[size] = '\0';
      if (length) *length = static_cast<int>(size);
    } else {
      std::free(data);
      data = nullptr;
    }
  }
  std::fclose(file);
  return data;
}
