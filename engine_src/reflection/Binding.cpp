#include "reflection/Binding.h"

namespace rtti::reg {

void CheckArgumentCount(const std::vector<variant>* arguments, std::size_t declared) {
  const std::size_t given = arguments ? arguments->size() : 0;
  if (given < declared)
    throw std::length_error("Invalid argument count: " + std::to_string(given) + " given, " +
                            std::to_string(declared) + " expected");
}

const void* Marker() {
  static const char marker = 0;
  return &marker;
}

}  // namespace rtti::reg
