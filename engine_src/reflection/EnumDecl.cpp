/*
 * Builds an enum record by copying its pairs backwards: with count 3, indices 2, 1, 0.
 */
#include "reflection/EnumDecl.h"

namespace rtti {

EnumDecl::EnumDecl(const char* enumName, const EnumPair* pairs, std::size_t count) : name(enumName) {
  values.reserve(count);
  for (std::size_t i = count; i-- > 0;) values.push_back(EnumValue{pairs[i].name, pairs[i].value});
}

}  // namespace rtti
