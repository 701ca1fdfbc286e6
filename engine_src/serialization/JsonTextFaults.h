#pragma once
// What the JSON library reads without a word but a file's author would want
// to hear of: a key given twice in one object (the library keeps the last)
// and text after the document's end (the library ignores it).
#include <cstddef>
#include <string>
#include <vector>

namespace QX {

struct JsonTextFaults {
  struct Repeat {
    int line = 0;  // of the second occurrence, from 1
    std::string key;
  };
  std::vector<Repeat> repeatedKeys;
  int trailingLine = 0;  // where text after the document starts; 0 when none
};

/// A light scan of [begin, end), linear in its length. It looks only for the
/// two faults; a text the library rejects may give anything.
JsonTextFaults FindJsonTextFaults(const char* begin, const char* end);

}  // namespace QX
