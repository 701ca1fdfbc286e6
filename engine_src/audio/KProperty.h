#pragma once
// One audio-cue property: five values side by side and no type tag; the audio
// code picks the one it means from the property's name.
#include <cstdint>

namespace QX {

struct KProperty {
  std::uint64_t propLongLong = 0;
  std::uint32_t propUnsigned = 0;
  std::int32_t propInt = 0;
  float propFloat = 0.0f;
  bool propBool = false;
};

}  // namespace QX
