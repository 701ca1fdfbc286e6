/*
 * Runtime checks that the invokers run before they touch an object or its boxed arguments, plus
 * the one shared address that marks a metadata key as present.
 */
#include "reflection/Binding.h"

namespace rtti::reg {

void CheckArgumentCount(const std::vector<variant>* arguments, std::size_t declared) {
  // A null list counts as zero arguments, so it passes for an overload that declares none.
  const std::size_t given = arguments ? arguments->size() : 0;
  if (given < declared)
    throw std::length_error("Invalid argument count: " + std::to_string(given) + " given, " +
                            std::to_string(declared) + " expected");
}

void CheckObject(const void* object) {
  if (object == nullptr) throw std::invalid_argument("a method was invoked on a null object");
}

const char* CheckedText(const char* text, const char* call) {
  if (text == nullptr) throw std::invalid_argument(std::string(call) + " was given a null const char *");
  return text;
}

const void* Marker() {
  static const char marker = 0;
  return &marker;
}

}  // namespace rtti::reg
