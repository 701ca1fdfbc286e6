#pragma once
// Free-form metadata on reflection records: a key names a value function that
// returns a marker address, a display text's address or a list of type names.
#include <cstddef>
#include <string>
#include <unordered_map>

namespace rtti {

using MetadataValueFn = const void* (*)();
using MetadataMap = std::unordered_map<std::string, MetadataValueFn>;

/// One key and its value function, as the registration passes them.
struct MetadataPair {
  const char* key;
  MetadataValueFn value;
};

/// The first part of every record that carries metadata. It comes first in each
/// of them, so one function reads the metadata of any kind of record.
class Annotated {
 public:
  MetadataMap metadata;

  // Inserted from the last pair to the first, so a repeated key keeps its first value.
  void AddMetadata(const MetadataPair* pairs, std::size_t count) {
    for (std::size_t i = count; i-- > 0;)
      if (pairs[i].key != nullptr) metadata[pairs[i].key] = pairs[i].value;
  }
};

/// Null when the key is absent, otherwise the value function's answer.
const void* GetMetadata(const Annotated& record, const char* key);

}  // namespace rtti
