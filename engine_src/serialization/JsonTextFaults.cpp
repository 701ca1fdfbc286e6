/*
 * Walks the text once, character by character, keeping a stack with one level per open object or
 * array. Each level holds the keys seen so far, so a repeat counts only inside the same object.
 * Strings and comments are skipped whole, which keeps brackets and commas inside them from moving
 * the stack.
 */
#include "serialization/JsonTextFaults.h"

#include <algorithm>
#include <string_view>

namespace QX {

JsonTextFaults FindJsonTextFaults(const char* begin, const char* end) {
  JsonTextFaults faults;
  struct Level {
    bool object = false;
    bool expectKey = false;
    std::vector<std::string_view> keys;
  };
  // In {"a":1,"b":{"a":2},"a":3} the inner "a" has its own level, so only the last one is
  // reported.
  std::vector<Level> levels;
  int line = 1;
  bool started = false;
  for (const char* p = begin; p < end; ++p) {
    const char c = *p;
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '/' && p + 1 < end && (p[1] == '/' || p[1] == '*')) {  // the library's comments
      const bool block = p[1] == '*';
      for (p += 2; p < end; ++p) {
        if (*p == '\n') {
          ++line;
          if (!block) break;
        }
        if (block && *p == '*' && p + 1 < end && p[1] == '/') {
          ++p;
          break;
        }
      }
      continue;
    }
    if (started && levels.empty()) {  // the document has ended
      faults.trailingLine = line;
      break;
    }
    started = true;
    if (c == '"') {
      const char* text = ++p;
      while (p < end && *p != '"') {
        if (*p == '\\') ++p;
        else if (*p == '\n') ++line;
        ++p;
      }
      if (!levels.empty() && levels.back().object && levels.back().expectKey) {
        Level& level = levels.back();
        // An escape at the very end can carry p past end, hence the min.
        const std::string_view key(text, static_cast<std::size_t>(std::min(p, end) - text));
        if (std::find(level.keys.begin(), level.keys.end(), key) != level.keys.end())
          faults.repeatedKeys.push_back({line, std::string(key)});
        else
          level.keys.push_back(key);
        // Cleared so that a string value is not taken for a key; the object's next comma sets it
        // again.
        level.expectKey = false;
      }
      continue;
    }
    if (c == '{' || c == '[') {
      levels.push_back(Level{c == '{', c == '{', {}});
    } else if (c == '}' || c == ']') {
      if (!levels.empty()) levels.pop_back();
    } else if (c == ',' && !levels.empty() && levels.back().object) {
      levels.back().expectKey = true;
    }
  }
  return faults;
}

}  // namespace QX
