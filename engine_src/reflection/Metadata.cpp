/*
 * Finds a key's value function and calls it anew on each lookup.
 */
#include "reflection/Metadata.h"

namespace rtti {

const void* GetMetadata(const Annotated& record, const char* key) {
  const auto entry = record.metadata.find(key);
  return entry == record.metadata.end() ? nullptr : entry->second();
}

}  // namespace rtti
