#pragma once
// The element type of a GPU buffer, in static/non-static pairs.

namespace QX {

enum class VBOType : unsigned {
  StaticVec2 = 0,
  NonStaticVec2 = 1,
  StaticVec3 = 2,
  NonStaticVec3 = 3,
  StaticVec4 = 4,
  NonStaticVec4 = 5,
  Static2x2MatArray = 6,
  NonStatic2x2MatArray = 7,
  StaticInt = 8,
  NonStaticInt = 9,
  StaticFloat = 10,
  NonStaticFloat = 11,
  Static3x3MatArray = 12,
  NonStatic3x3MatArray = 13,
  Static4x4MatArray = 14,
  NonStatic4x4MatArray = 15,
  VBO_TYPE_NUM = 16
};

}  // namespace QX
