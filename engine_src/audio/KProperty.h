#pragma once
// One audio-cue property: five values side by side and no type tag; the audio
// code picks the one it means from the property's name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace QX {

struct KProperty {
  std::uint64_t propLongLong = 0;
  std::uint32_t propUnsigned = 0;
  std::int32_t propInt = 0;
  float propFloat = 0.0f;
  bool propBool = false;
};

/// A property name read on every play, hashed once. The hash is the one the
/// map gives the same text, so lookups by either find the same entry.
struct PropertyName {
  explicit PropertyName(std::string name) : text(std::move(name)), hash(std::hash<std::string>{}(text)) {}
  std::string text;
  std::size_t hash;
};

struct PropertyHash {
  using is_transparent = void;
  // std::string's hash is this one of its view.
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  std::size_t operator()(const PropertyName& name) const { return name.hash; }
};

struct PropertyEqual {
  using is_transparent = void;
  static std::string_view Text(std::string_view text) { return text; }
  static std::string_view Text(const PropertyName& name) { return name.text; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const { return Text(a) == Text(b); }
};

/// Properties by name; missing ones read through PropertyAt are added as 0.
using PropertyMap = std::unordered_map<std::string, KProperty, PropertyHash, PropertyEqual>;

/// As `map[name.text]`, without hashing the text again.
inline KProperty& PropertyAt(PropertyMap& map, const PropertyName& name) {
  auto it = map.find(name);
  if (it == map.end()) it = map.emplace(name.text, KProperty{}).first;
  return it->second;
}

}  // namespace QX
