#pragma once
// The one set of JSON readers and writers every file is built from.
//
// Reading a field never stops a record: a value of the wrong kind prints the
// JSON library's message on a line naming where it is and keeps the member as it was; an
// absent key sets the zero value of the member's type. Writers write every key.
//
// Maps are arrays of {"KEY", "VAL"} objects, vectors are {"x", "y"[, "z"[, "w"]]}
// objects, lists are arrays. A type joins by specialising Codec<T> with
// `static void Read(const Json::Value&, T&)` (may throw) and
// `static Json::Value Write(const T&)`.
#include <json/json.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <iostream>
#include <iterator>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "audio/KProperty.h"
#include "core/RecordSource.h"
#include "serialization/RecordShape.h"

namespace QX {

template <class T, class Enable = void>
struct Codec;

namespace FieldCodecDetail {
// Ints, shorts, enumerations and strings leave the member alone when the whole
// record is null; other types take their zero value.
template <class T>
inline constexpr bool kSkipsNullRecord = std::is_same_v<T, int> || std::is_same_v<T, short> ||
                                         std::is_enum_v<T> || std::is_same_v<T, std::string>;
}  // namespace FieldCodecDetail

/// Field faults on this thread are noted here while it lives, not said: a record
/// read ahead of its owner on another thread, where a message would come out of
/// its order, is read again the ordinary way when a fault was noted.
class FieldFaultCatch {
 public:
  FieldFaultCatch() : outer_(current_) { current_ = this; }
  ~FieldFaultCatch() { current_ = outer_; }
  FieldFaultCatch(const FieldFaultCatch&) = delete;
  FieldFaultCatch& operator=(const FieldFaultCatch&) = delete;

  bool Caught() const { return caught_; }
  /// True when a catch on this thread has noted the fault, which is then not said.
  static bool Note() {
    if (current_ == nullptr) return false;
    current_->caught_ = true;
    return true;
  }

 private:
  FieldFaultCatch* outer_;
  bool caught_ = false;
  static inline thread_local FieldFaultCatch* current_ = nullptr;
};

/// A codec whose Read, when it succeeds, sets the whole value whatever it held
/// before declares `static constexpr bool kReadsWhole = true`: such a value can
/// be read apart from its member and moved in later. A codec that adds what it
/// reads to what the member holds gives `static void Merge(T& member, T&& read)`
/// and says in `kMergesRead` whether a value read apart may be merged so. Any
/// other field is read in place, and its table does not read ahead.
template <class C, class = void>
struct ReadsWhole : std::false_type {};
template <class C>
struct ReadsWhole<C, std::enable_if_t<C::kReadsWhole>> : std::true_type {};

template <class C, class = void>
struct MergesRead : std::false_type {};
template <class C>
struct MergesRead<C, std::enable_if_t<C::kMergesRead>> : std::true_type {};

namespace FieldCodecDetail {
// One line per fault, naming the file, object, component and key it is in.
inline void Report(const std::exception& e) {
  if (FieldFaultCatch::Note()) return;
  std::string what = e.what();
  while (!what.empty() && what.back() == '\n') what.pop_back();
  std::cout << RecordPlace::Describe() << ": " << what << "\n";
}

// A float member cannot hold a number beyond the float range: such a number
// (3.5e38 in a file) is read as the largest float of its sign, not as an
// infinity a save would write as text no reader takes back; said on the
// record's line.
inline float FiniteFloat(const Json::Value& v) {
  const float f = v.asFloat();
  if (std::isfinite(f)) return f;
  const double d = v.asDouble();
  const float clamped = std::isnan(d) ? 0.0f : d > 0.0 ? std::numeric_limits<float>::max()
                                                       : -std::numeric_limits<float>::max();
  std::ostringstream said;
  said << d << " is beyond the float range; clamped to " << clamped;
  Report(std::runtime_error(said.str()));
  return clamped;
}

// What a writer writes for a float: never an infinity or NaN, which the
// library would write as text its reader refuses.
inline double WritableFloat(float v) {
  if (std::isfinite(v)) return static_cast<double>(v);
  if (std::isnan(v)) return 0.0;
  return v > 0.0f ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
}
}  // namespace FieldCodecDetail

// Reads record[key] into *member, protected on its own. C is the codec of the
// member's stored form; a member may be stored in another form than its type's
// own (an enumeration kept as an unsigned number, for example).
template <class T, class C = Codec<T>>
void DeserializeMember(const Json::Value& record, T* member, const std::string& key) {
  const RecordPlace place(RecordPlace::Level::Key, key.c_str());
  try {
    if constexpr (FieldCodecDetail::kSkipsNullRecord<T>)
      if (record.isNull()) return;
    // In place: a scalar is assigned only once converted, and a list keeps the
    // elements read before a bad one.
    C::Read(record[key], *member);
  } catch (const std::exception& e) {
    FieldCodecDetail::Report(e);
  }
}

// As DeserializeMember, given the value an object record holds under `key`
// (the library's null value when the key is absent).
template <class T, class C = Codec<T>>
void DeserializeFound(const Json::Value& value, T* member, const char* key) {
  const RecordPlace place(RecordPlace::Level::Key, key);
  try {
    C::Read(value, *member);
  } catch (const std::exception& e) {
    FieldCodecDetail::Report(e);
  }
}

// (member pointer, key) pairs, each read on its own.
inline void DeserializeMembers(const Json::Value&) {}
template <class T, class... Rest>
void DeserializeMembers(const Json::Value& record, T* member, const std::string& key,
                        Rest&&... rest) {
  DeserializeMember(record, member, key);
  DeserializeMembers(record, std::forward<Rest>(rest)...);
}

// Reads a value that is itself the record.
template <class T>
void Deserialize(const Json::Value& value, T* out) {
  Codec<T>::Read(value, *out);
}

template <class T>
Json::Value Serialize(const T& value) {
  return Codec<T>::Write(value);
}

template <class T>
void SerializeMember(Json::Value& record, const T* member, const std::string& key) {
  record[key] = Codec<T>::Write(*member);
}

// The same under a fixed key, which the record keeps by address, not by copy.
template <class T>
void SerializeMember(Json::Value& record, const T* member, const Json::StaticString& key) {
  record[key] = Codec<T>::Write(*member);
}

inline void SerializeMembers(Json::Value&) {}
template <class T, class... Rest>
void SerializeMembers(Json::Value& record, const T* member, const std::string& key, Rest&&... rest) {
  SerializeMember(record, member, key);
  SerializeMembers(record, std::forward<Rest>(rest)...);
}

// --- scalars ---

template <>
struct Codec<bool> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, bool& out) { out = v.asBool(); }
  static Json::Value Write(bool v) { return Json::Value(v); }
};

template <>
struct Codec<int> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, int& out) { out = v.asInt(); }
  static Json::Value Write(int v) { return Json::Value(v); }
};

template <>
struct Codec<short> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, short& out) { out = static_cast<short>(v.asInt()); }
  static Json::Value Write(short v) { return Json::Value(static_cast<int>(v)); }
};

template <>
struct Codec<unsigned int> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, unsigned int& out) { out = v.asUInt(); }
  static Json::Value Write(unsigned int v) { return Json::Value(v); }
};

template <>
struct Codec<unsigned short> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, unsigned short& out) {
    out = static_cast<unsigned short>(v.asUInt());
  }
  // Written as a signed integer, as an unsigned short promotes to int; the
  // file's text is the same either way.
  static Json::Value Write(unsigned short v) { return Json::Value(static_cast<int>(v)); }
};

// 64-bit unsigned values (collision masks, property values), whichever of the
// two 64-bit spellings a member uses.
template <class U>
struct Codec<U, std::enable_if_t<std::is_integral_v<U> && std::is_unsigned_v<U> && sizeof(U) == 8>> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, U& out) { out = static_cast<U>(v.asUInt64()); }
  static Json::Value Write(U v) { return Json::Value(static_cast<Json::UInt64>(v)); }
};

template <>
struct Codec<float> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, float& out) { out = FieldCodecDetail::FiniteFloat(v); }
  static Json::Value Write(float v) { return Json::Value(FieldCodecDetail::WritableFloat(v)); }
};

// Enumerations are stored as their numbers, read like an int of their size.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr bool kReadsWhole = true;
  using Under = std::underlying_type_t<E>;
  static void Read(const Json::Value& v, E& out) {
    if constexpr (std::is_signed_v<Under>)
      out = static_cast<E>(v.asInt());
    else
      out = static_cast<E>(v.asUInt());
  }
  static Json::Value Write(E v) {
    if constexpr (std::is_signed_v<Under>)
      return Json::Value(static_cast<int>(v));
    else
      return Json::Value(static_cast<unsigned>(v));
  }
};

// An enumeration stored as an unsigned number whatever its declared
// underlying type (every component's "component_id").
template <class E>
struct UnsignedEnumCodec {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, E& out) { out = static_cast<E>(v.asUInt()); }
  static Json::Value Write(E v) { return Json::Value(static_cast<unsigned>(v)); }
};

// A string field takes the conversion of whatever is there (numbers as their
// text); read as an element of a list or map, null leaves it unchanged.
template <>
struct Codec<std::string> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, std::string& out) { out = v.asString(); }
  static Json::Value Write(const std::string& v) { return Json::Value(v); }
};

template <>
inline void Deserialize<std::string>(const Json::Value& value, std::string* out) {
  if (!value.isNull()) *out = value.asString();
}

// --- vectors: one component at a time, each protected on its own ---

template <int N>
struct VecCodec {
  static constexpr bool kReadsWhole = true;
  static constexpr const char* kKeys[4] = {"x", "y", "z", "w"};
  template <class V>
  static void Read(const Json::Value& v, V& out) {
    for (int i = 0; i < N; ++i) DeserializeMember(v, &out[i], kKeys[i]);
  }
  template <class V>
  static Json::Value Write(const V& in) {
    static const RecordShape shape({kKeys, kKeys + N});
    return shape.Make([&](std::size_t i) {
      return Json::Value(FieldCodecDetail::WritableFloat(static_cast<float>(in[static_cast<int>(i)])));
    });
  }
};

template <>
struct Codec<glm::vec2> : VecCodec<2> {};
template <>
struct Codec<glm::vec3> : VecCodec<3> {};
template <>
struct Codec<glm::vec4> : VecCodec<4> {};

// --- lists and maps ---

// Appends every element; the member is not cleared first. A bad element ends
// the list there, keeping the elements before it.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json::Value& v, std::vector<T>& out) {
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      T element{};
      ReadElement(v[i], element);
      out.push_back(std::move(element));
    }
  }
  // Only lists of plain values are read apart: an element's codec may do more.
  static constexpr bool kMergesRead = std::is_same_v<T, glm::vec2> || ReadsWhole<Codec<T>>::value;
  static void Merge(std::vector<T>& member, std::vector<T>&& read) {
    if (member.empty()) {
      member = std::move(read);
      return;
    }
    member.insert(member.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
  }
  static Json::Value Write(const std::vector<T>& in) {
    Json::Value out(Json::arrayValue);
    for (const T& element : in) out.append(Codec<T>::Write(element));
    return out;
  }

 private:
  static void ReadElement(const Json::Value& v, T& element) {
    if constexpr (std::is_same_v<T, glm::vec2>) {
      // Read directly, with no per-component handler, "y" first.
      element.y = FieldCodecDetail::FiniteFloat(v["y"]);
      element.x = FieldCodecDetail::FiniteFloat(v["x"]);
    } else {
      Deserialize(v, &element);
    }
  }
};

// The first occurrence of a key wins, within one file and against what the map holds.
template <class T, class Hash, class Equal>
struct Codec<std::unordered_map<std::string, T, Hash, Equal>> {
  static void Read(const Json::Value& v, std::unordered_map<std::string, T, Hash, Equal>& out) {
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      const Json::Value& entry = v[i];
      std::pair<std::string, T> item{};
      Deserialize(entry["VAL"], &item.second);
      Deserialize(entry["KEY"], &item.first);
      out.insert(std::move(item));
    }
  }
  static constexpr bool kMergesRead = ReadsWhole<Codec<T>>::value;
  static void Merge(std::unordered_map<std::string, T, Hash, Equal>& member,
                    std::unordered_map<std::string, T, Hash, Equal>&& read) {
    if (member.empty()) {
      member = std::move(read);
      return;
    }
    for (auto& item : read) member.insert(std::move(item));
  }
  static Json::Value Write(const std::unordered_map<std::string, T, Hash, Equal>& in) {
    Json::Value out(Json::arrayValue);
    for (const auto& [key, value] : in) {
      Json::Value entry(Json::objectValue);
      entry[Json::StaticString("KEY")] = key;
      entry[Json::StaticString("VAL")] = Codec<T>::Write(value);
      out.append(std::move(entry));
    }
    return out;
  }
};

// --- compound engine values ---

template <>
struct Codec<KProperty> {
  static constexpr bool kReadsWhole = true;
  static void Read(const Json::Value& v, KProperty& p) {
    DeserializeMembers(v, &p.propLongLong, "propLongLong", &p.propUnsigned, "propUnsigned",
                       &p.propInt, "propInt", &p.propFloat, "propFloat", &p.propBool, "propBool");
  }
  static Json::Value Write(const KProperty& p) {
    Json::Value out(Json::objectValue);
    SerializeMembers(out, &p.propLongLong, "propLongLong", &p.propUnsigned, "propUnsigned",
                     &p.propInt, "propInt", &p.propFloat, "propFloat", &p.propBool, "propBool");
    return out;
  }
};

}  // namespace QX
