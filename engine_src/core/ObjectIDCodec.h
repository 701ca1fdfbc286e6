#pragma once
// The JSON form of identifiers, {"x": x half, "y": y half}, each an unsigned
// 64-bit integer; each half is read on its own.
#include "core/ObjectID.h"
#include "serialization/FieldCodecs.h"

namespace QX {

template <>
struct Codec<uint_128> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, uint_128& out) {
    DeserializeMembers(v, &out.part.x, "x", &out.part.y, "y");
  }
  static Json::Value Write(const uint_128& value) {
    Json::Value out;
    try {
      SerializeMember(out, &value.part.x, Json::StaticString("x"));
    } catch (const std::exception& e) {
      std::cout << e.what();
    }
    SerializeMember(out, &value.part.y, Json::StaticString("y"));
    return out;
  }
};

template <>
struct Codec<Object_ID> : Codec<uint_128> {};

}  // namespace QX
