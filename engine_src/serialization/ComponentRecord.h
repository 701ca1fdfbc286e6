#pragma once
// The record reader and writer of every component class, found by its type.
//
// A component record is "component_id" (the component's type number, stored
// unsigned) followed by the keys of the class's field table. Classes without
// saved fields share the record of "component_id" alone; classes with the same
// saved members share one table through a common base. Transform, RigidBody and
// Collider have no component record here: they travel as their proxies.
#include <json/json.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "serialization/RecordCopy.h"
#include "serialization/RecordLayout.h"
#include "serialization/RecordShape.h"

namespace QX {

/// A component's saved values copied out of it: its type number and the
/// members of its field table.
struct ComponentRecordCopy {
  ComponentType id = ComponentType::INVALID;
  RecordCopy fields;
};

/// Reader and writer of one component class's record. Owned by the process-wide
/// table; callers keep pointers.
class ComponentRecord {
 public:
  ComponentType Type() const { return type_; }
  /// The class name: the component's key in an object record.
  const char* Name() const { return ComponentHelper::GetComponentName(type_); }

  /// Reads `record` into `component`, which must be of this record's class.
  void Read(const Json::Value& record, Component& component) const {
    read_(body_, record, component);
  }
  /// The record of `component`, which must be of this record's class.
  Json::Value Write(const Component& component) const { return Write(Copy(component)); }
  /// The saved values of `component` (of this record's class), to be written
  /// later by Write, on any thread, whatever becomes of the component.
  ComponentRecordCopy Copy(const Component& component) const { return copy_(body_, component); }
  /// Whether ReadAhead takes this class's object records.
  bool ReadsAhead() const { return readAhead_ != nullptr; }
  /// `record`, an object record of this class, read apart from any component,
  /// on any thread; Apply moves it into one, which is then as Read(record)
  /// leaves it where no field fault was (FieldFaultCatch tells). Only when ReadsAhead().
  ComponentRecordCopy ReadAhead(const Json::Value& record) const { return readAhead_(body_, record); }
  void Apply(ComponentRecordCopy& read, Component& component) const { apply_(body_, read, component); }
  /// The record a copy made by this record's Copy stands for.
  Json::Value Write(const ComponentRecordCopy& copy) const {
    return shape_->Make([&](std::size_t i) { return i == 0 ? ComponentIdValue(copy.id) : copy.fields.Write(i - 1); });
  }
  /// Every key the writer writes (and the reader reads), in table order.
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  friend class ComponentRecordTable;
  using ReadFn = void (*)(const void* body, const Json::Value&, Component&);
  using CopyFn = ComponentRecordCopy (*)(const void* body, const Component&);
  using ReadAheadFn = ComponentRecordCopy (*)(const void* body, const Json::Value&);
  using ApplyFn = void (*)(const void* body, ComponentRecordCopy&, Component&);
  static Json::Value ComponentIdValue(ComponentType id);

  ComponentType type_ = ComponentType::INVALID;
  const void* body_ = nullptr;
  ReadFn read_ = nullptr;
  CopyFn copy_ = nullptr;
  ReadAheadFn readAhead_ = nullptr;  // null when the table cannot read ahead
  ApplyFn apply_ = nullptr;
  std::shared_ptr<const RecordShape> shape_;  // "component_id", then the table's keys
  std::vector<std::string> keys_;
};

/// The table the subsystems' record lists fill, one entry per component type.
class ComponentRecordTable {
 public:
  /// T's record: "component_id" then the fields of `body`, a table over T or
  /// over a base of T. The table must outlive the program's use of records.
  template <class T, class Body>
  void Add(const RecordLayout<Body>& body) {
    static_assert(std::is_base_of_v<Body, T>, "the field table must be over the class or a base");
    ComponentRecord& r = Slot(T::StaticType);
    r.body_ = &body;
    r.read_ = [](const void* b, const Json::Value& record, Component& c) {
      T& t = static_cast<T&>(c);
      ReadComponentId(record, t.component_id);
      static_cast<const RecordLayout<Body>*>(b)->Read(record, static_cast<Body&>(t));
    };
    r.copy_ = [](const void* b, const Component& c) {
      const T& t = static_cast<const T&>(c);
      return ComponentRecordCopy{t.component_id, static_cast<const RecordLayout<Body>*>(b)->Copy(t)};
    };
    if (body.ReadsAhead()) {
      r.readAhead_ = [](const void* b, const Json::Value& record) {
        ComponentRecordCopy read;
        ReadComponentId(record, read.id);
        read.fields = static_cast<const RecordLayout<Body>*>(b)->ReadAhead(record);
        return read;
      };
      r.apply_ = [](const void* b, ComponentRecordCopy& read, Component& c) {
        T& t = static_cast<T&>(c);
        t.component_id = read.id;
        static_cast<const RecordLayout<Body>*>(b)->Apply(read.fields, static_cast<Body&>(t));
      };
    }
    std::vector<const char*> literals{kComponentIdKey};
    for (const char* k : body.Literals()) literals.push_back(k);
    r.shape_ = std::make_shared<const RecordShape>(literals);
    r.keys_ = {kComponentIdKey};
    for (const std::string& k : body.Keys()) r.keys_.push_back(k);
  }

  /// T keeps no saved fields: its record is "component_id" alone.
  template <class T>
  void AddShared() {
    ComponentRecord& r = Slot(T::StaticType);
    r.body_ = nullptr;
    r.read_ = [](const void*, const Json::Value& record, Component& c) {
      ReadComponentId(record, static_cast<T&>(c).component_id);
    };
    r.copy_ = [](const void*, const Component& c) {
      return ComponentRecordCopy{static_cast<const T&>(c).component_id, RecordCopy()};
    };
    r.readAhead_ = [](const void*, const Json::Value& record) {
      ComponentRecordCopy read;
      ReadComponentId(record, read.id);
      return read;
    };
    r.apply_ = [](const void*, ComponentRecordCopy& read, Component& c) { static_cast<T&>(c).component_id = read.id; };
    r.shape_ = std::make_shared<const RecordShape>(std::vector<const char*>{kComponentIdKey});
    r.keys_ = {kComponentIdKey};
  }

  const ComponentRecord* Find(ComponentType type) const;

 private:
  static constexpr const char* kComponentIdKey = "component_id";
  static void ReadComponentId(const Json::Value& record, ComponentType& id);
  ComponentRecord& Slot(ComponentType type);

  std::array<ComponentRecord, COMPONENT_NUM> records_{};
};

/// The record of the class numbered `type`; null for Transform, RigidBody,
/// Collider (their proxies are their records) and for invalid numbers.
const ComponentRecord* FindComponentRecord(ComponentType type);

/// A component class is a nested record through its entry in the table, so the
/// generic Deserialize, Serialize and SerializeMember take components too.
/// Throws std::logic_error for a class without a component record.
const ComponentRecord& ComponentRecordOf(ComponentType type);

template <class T>
struct Codec<T, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(const Json::Value& v, T& out) { ComponentRecordOf(T::StaticType).Read(v, out); }
  static Json::Value Write(const T& in) { return ComponentRecordOf(T::StaticType).Write(in); }
};

}  // namespace QX
