// The three hooks the skeleton runtime asks its host for. An atlas page keeps
// only its image path; sprites load that file as their texture.
#include <cstdlib>
#include <cstring>

#include "runtime/Atlas.h"
#include "runtime/Extension.h"

extern "C" {

void _spAtlasPage_createTexture(spAtlasPage* self, const char* path) {
  if (!self || !path) return;
  const std::size_t n = std::strlen(path) + 1;
  auto* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, path, n);
  self->rendererObject = copy;
}

void _spAtlasPage_disposeTexture(spAtlasPage* self) {
  if (!self) return;
  std::free(self->rendererObject);
  self->rendererObject = nullptr;
}

char* _spUtil_readFile(const char* path, int* length) { return _spReadFile(path, length); }

}  // extern "C"
