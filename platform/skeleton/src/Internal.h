#pragma once
// Shared helpers of the skeleton runtime and the C++ types behind its opaque
// or extended structs.
#include <runtime/SkeletonRuntime.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QX {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

inline float CosDeg(float degrees) { return std::cos(degrees * kDegToRad); }
inline float SinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

// Wraps an angle difference into (-180, 180] so rotations go the short way.
inline float WrapDegrees(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f) return degrees;
  return degrees - 360.0f * std::ceil(degrees / 360.0f - 0.5f);
}

// Strings in the C structs are owned copies made here and freed with FreeString.
inline const char* DupString(const std::string& s) {
  char* copy = new char[s.size() + 1];
  std::memcpy(copy, s.c_str(), s.size() + 1);
  return copy;
}
inline void FreeString(const char* s) { delete[] s; }

template <class T>
T* CopyArray(const std::vector<T>& values) {
  if (values.empty()) return nullptr;
  T* out = new T[values.size()];
  std::copy(values.begin(), values.end(), out);
  return out;
}

void DisposeAttachment(spAttachment* attachment);

// Orders (slot index, key) pairs and lets lookups use a string_view key, so
// the per-frame setup pose allocates nothing.
struct SkinKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    if (a.first != b.first) return a.first < b.first;
    return std::string_view(a.second) < std::string_view(b.second);
  }
};

struct SkinImpl : spSkin {
  std::map<std::pair<int, std::string>, spAttachment*, SkinKeyLess> attachments;
  ~SkinImpl();
};

struct UpdateItem {
  enum Kind { kBone, kIk, kTransform, kPath } kind;
  void* item;
};

struct SkeletonImpl : spSkeleton {
  std::vector<UpdateItem> updateCache;
};

}  // namespace QX

namespace QX {
void DisposeAnimation(spAnimation* animation);

// Finds by name in a C array of pointers to structs with a `name` field.
template <class T>
int FindIndexByName(T* const* items, int count, const char* name) {
  if (!name) return -1;
  for (int i = 0; i < count; ++i)
    if (std::strcmp(items[i]->name, name) == 0) return i;
  return -1;
}
template <class T>
T* FindByName(T* const* items, int count, const char* name) {
  int i = FindIndexByName(items, count, name);
  return i < 0 ? nullptr : items[i];
}
}  // namespace QX
