#pragma once
// A record's field table: one entry per saved member, giving its key, the
// member and the codec of its stored form. One reader and one writer walk any
// table, so a record type is nothing but its table.
//
// Reading goes through DeserializeMember field by field (each field protected on
// its own, an absent key giving the zero value); writing writes every key. A
// table whose codecs all set whole values, or add to lists and maps of them,
// also reads object records apart from any owner, on another thread, to be
// moved into one later (ReadAhead, Apply).
#include <json/json.h>

#include <cstddef>
#include <algorithm>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "serialization/FieldCodecs.h"
#include "serialization/RecordCopy.h"
#include "serialization/RecordShape.h"

namespace QX {

/// One saved member of an `Owner`: its key and its type-erased reader and writer.
template <class Owner>
struct RecordField {
  std::string key;
  void (*read)(const Json::Value& record, Owner& owner, const std::string& key);
  // The same given the value found under the key of an object record.
  void (*readFound)(const Json::Value& value, Owner& owner, const char* key);
  Json::Value (*write)(const Owner& owner);
  // The key as a string literal: the writer's documents keep it by address
  // instead of copying it into every record they build.
  const char* literal;
  // The member as a RecordCopy keeps it: its size and alignment, a copy made
  // in place, and the writer and end of that copy.
  std::size_t size;
  std::size_t align;
  void (*copy)(const Owner& owner, void* where);
  Json::Value (*writeCopy)(const void* member);
  void (*destroy)(void* member);
  void (*clone)(const void* member, void* where);
  // Read ahead: the member's value read from the value found under the key
  // into a copy made in place, and that copy moved into an owner. Null when
  // the codec neither reads whole values nor merges what it reads (ReadsWhole).
  void (*stage)(const Json::Value& value, void* where, const char* key);
  void (*apply)(void* staged, Owner& owner);
};

namespace RecordDetail {
// The copy columns of a field whose member of type M is reached by `member`
// and stored in the form of codec C.
template <class M, class C>
struct CopyOf {
  static Json::Value Write(const void* at) { return C::Write(*static_cast<const M*>(at)); }
  static void Destroy(void* at) { static_cast<M*>(at)->~M(); }
  static void Clone(const void* at, void* where) { ::new (where) M(*static_cast<const M*>(at)); }
};

// The read-ahead columns of a field whose member of type M in an Owner is
// reached by `Member` and read by codec C: null where C can not read apart.
template <class Owner, class M, class C, M& (*Member)(Owner&)>
struct StageOf {
  static constexpr bool kWhole = ReadsWhole<C>::value;
  static constexpr bool kCan = kWhole || MergesRead<C>::value;
  using StageFn = void (*)(const Json::Value& value, void* where, const char* key);
  using ApplyFn = void (*)(void* staged, Owner& owner);

  static void Stage(const Json::Value& value, void* where, const char* key) {
    DeserializeFound<M, C>(value, ::new (where) M(), key);
  }
  static void Apply(void* staged, Owner& owner) {
    if constexpr (kWhole)
      Member(owner) = std::move(*static_cast<M*>(staged));
    else
      C::Merge(Member(owner), std::move(*static_cast<M*>(staged)));
  }
  static constexpr StageFn StageColumn() {
    if constexpr (kCan) return &Stage;
    else return nullptr;
  }
  static constexpr ApplyFn ApplyColumn() {
    if constexpr (kCan) return &Apply;
    else return nullptr;
  }
};
}  // namespace RecordDetail

/// The fields of one record type in reading and writing order.
template <class Owner>
class RecordLayout {
 public:
  RecordLayout(std::initializer_list<RecordField<Owner>> fields) : fields_(fields), shape_(Literals()) {
    for (const RecordField<Owner>& f : fields_)
      plan_.members.push_back({plan_.Place(f.size, f.align), f.writeCopy, f.destroy, f.clone});
    for (std::size_t i = 0; i < fields_.size(); ++i) byKey_.push_back(i);
    std::stable_sort(byKey_.begin(), byKey_.end(),
                     [this](std::size_t a, std::size_t b) { return fields_[a].key < fields_[b].key; });
    readsAhead_ = fields_.size() <= kMostFound &&
                  std::all_of(fields_.begin(), fields_.end(), [](const RecordField<Owner>& f) { return f.stage != nullptr; });
  }

  /// Reads every field of `record` into `owner`, in table order.
  void Read(const Json::Value& record, Owner& owner) const {
    if (!record.isObject() || fields_.size() > kMostFound) {
      for (const RecordField<Owner>& f : fields_) f.read(record, owner, f.key);
      return;
    }
    const Json::Value* found[kMostFound];
    FindMembers(record, found);
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i].readFound(*found[i], owner, fields_[i].key.c_str());
  }

  /// Whether ReadAhead takes this table's object records.
  bool ReadsAhead() const { return readsAhead_; }
  /// The fields of `record`, an object record, read apart from any owner, on
  /// any thread, for Apply to move into one later: Apply(ReadAhead(record), owner)
  /// leaves `owner` as Read(record, owner) would where no field fault was
  /// (FieldFaultCatch tells). Only when ReadsAhead().
  RecordCopy ReadAhead(const Json::Value& record) const {
    const Json::Value* found[kMostFound];
    FindMembers(record, found);
    return RecordCopy(plan_, [&](std::size_t i, void* where) { fields_[i].stage(*found[i], where, fields_[i].key.c_str()); });
  }
  /// Moves what ReadAhead read into `owner`, in table order.
  void Apply(RecordCopy& read, Owner& owner) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i].apply(read.At(i), owner);
  }

  /// Writes every field of `owner` under its key into `record`.
  void WriteInto(Json::Value& record, const Owner& owner) const {
    for (const RecordField<Owner>& f : fields_) record[Json::StaticString(f.literal)] = f.write(owner);
  }

  /// The record of `owner` alone: the same keys and values as WriteInto
  /// into an empty object.
  Json::Value Write(const Owner& owner) const {
    return shape_.Make([&](std::size_t i) { return fields_[i].write(owner); });
  }

  /// The saved members of `owner` copied out, in table order: Write(i) of the
  /// copy gives what field i's writer gives for `owner` now.
  RecordCopy Copy(const Owner& owner) const {
    return RecordCopy(plan_, [&](std::size_t i, void* where) { fields_[i].copy(owner, where); });
  }

  /// The keys as given to Field(), in table order.
  std::vector<const char*> Literals() const {
    std::vector<const char*> keys;
    for (const RecordField<Owner>& f : fields_) keys.push_back(f.literal);
    return keys;
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const RecordField<Owner>& f : fields_) keys.push_back(f.key);
    return keys;
  }

  const std::vector<RecordField<Owner>>& Fields() const { return fields_; }

 private:
  static constexpr std::size_t kMostFound = 64;

  // The value under each field's key in `record`, an object; the library's
  // null where the key is absent. An object's members are found in one walk
  // beside the keys, both in the library's order (bytes, then length): a
  // lookup per key is a tree search, and a level reads a few hundred thousand.
  void FindMembers(const Json::Value& record, const Json::Value* (&found)[kMostFound]) const {
    std::fill(found, found + fields_.size(), &Json::Value::nullSingleton());
    auto member = record.begin();
    const auto end = record.end();
    for (std::size_t k = 0; k < byKey_.size() && member != end;) {
      const char* nameEnd = nullptr;
      const char* name = member.memberName(&nameEnd);
      const std::string_view memberName(name, static_cast<std::size_t>(nameEnd - name));
      const int order = memberName.compare(fields_[byKey_[k]].key);
      if (order < 0) {
        ++member;
      } else if (order > 0) {
        ++k;
      } else {
        found[byKey_[k++]] = &*member;  // the member stays: a key may be in the table twice
      }
    }
  }

  std::vector<RecordField<Owner>> fields_;
  RecordShape shape_;
  CopyPlan plan_;
  std::vector<std::size_t> byKey_;  // field positions, their keys in the library's order
  bool readsAhead_ = false;
};

namespace RecordDetail {
template <class P>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
  using Class = C;
  using Type = M;
};

template <auto Ptr>
typename MemberOf<decltype(Ptr)>::Type& MemberAt(typename MemberOf<decltype(Ptr)>::Class& owner) {
  return owner.*Ptr;
}
template <class T>
T& Itself(T& owner) {
  return owner;
}
}  // namespace RecordDetail

/// The field of member `Ptr` under `key` (a string literal), stored in the form of codec `C`
/// (by default the member type's own codec).
template <auto Ptr,
          class C = Codec<typename RecordDetail::MemberOf<decltype(Ptr)>::Type>>
RecordField<typename RecordDetail::MemberOf<decltype(Ptr)>::Class> Field(const char* key) {
  using Owner = typename RecordDetail::MemberOf<decltype(Ptr)>::Class;
  using M = typename RecordDetail::MemberOf<decltype(Ptr)>::Type;
  return {key,
          [](const Json::Value& record, Owner& owner, const std::string& k) {
            DeserializeMember<M, C>(record, &(owner.*Ptr), k);
          },
          [](const Json::Value& value, Owner& owner, const char* k) { DeserializeFound<M, C>(value, &(owner.*Ptr), k); },
          [](const Owner& owner) { return C::Write(owner.*Ptr); },
          key,
          sizeof(M),
          alignof(M),
          [](const Owner& owner, void* where) { ::new (where) M(owner.*Ptr); },
          &RecordDetail::CopyOf<M, C>::Write,
          &RecordDetail::CopyOf<M, C>::Destroy,
          &RecordDetail::CopyOf<M, C>::Clone,
          RecordDetail::StageOf<Owner, M, C, &RecordDetail::MemberAt<Ptr>>::StageColumn(),
          RecordDetail::StageOf<Owner, M, C, &RecordDetail::MemberAt<Ptr>>::ApplyColumn()};
}

/// A field whose member is the whole owner (`key` a string literal): the record of a lone value (the
/// shared record keeps only a component's type number).
template <class T, class C = Codec<T>>
RecordField<T> WholeField(const char* key) {
  return {key,
          [](const Json::Value& record, T& owner, const std::string& k) {
            DeserializeMember<T, C>(record, &owner, k);
          },
          [](const Json::Value& value, T& owner, const char* k) { DeserializeFound<T, C>(value, &owner, k); },
          [](const T& owner) { return C::Write(owner); },
          key,
          sizeof(T),
          alignof(T),
          [](const T& owner, void* where) { ::new (where) T(owner); },
          &RecordDetail::CopyOf<T, C>::Write,
          &RecordDetail::CopyOf<T, C>::Destroy,
          &RecordDetail::CopyOf<T, C>::Clone,
          RecordDetail::StageOf<T, T, C, &RecordDetail::Itself<T>>::StageColumn(),
          RecordDetail::StageOf<T, T, C, &RecordDetail::Itself<T>>::ApplyColumn()};
}

/// A type whose static `Layout()` gives its table is a nested record: it is
/// read and written as an object with that table's keys.
template <class T>
struct Codec<T, std::void_t<decltype(T::Layout())>> {
  static void Read(const Json::Value& v, T& out) { T::Layout().Read(v, out); }
  static Json::Value Write(const T& in) { return T::Layout().Write(in); }
};

}  // namespace QX
