#pragma once
// An object's record with its children's held apart from live objects: copied
// out of them so it can be written later, on another thread, to the record the
// objects give now; or read ahead of the object it will fill, on another thread.
#include <json/json.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/ComponentType.h"
#include "core/ObjectID.h"
#include "serialization/ComponentRecord.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

namespace QX {

class Component;
class Object;

class ObjectRecordCopy {
 public:
  /// Nothing to save: writes nothing (a child gone, or one not serializable).
  ObjectRecordCopy() = default;
  explicit ObjectRecordCopy(const Object& object);

  /// `record` read ahead of the object it will fill, on any thread, saying
  /// nothing: name, identifier, components and children as plain values, for
  /// ReadInto. Nothing when any of it cannot be read so (a field fault, a key
  /// the reader does not know, a class that is not read ahead, an entry that
  /// is no record): Object::ReadRecord then reads it, and says what is wrong.
  static std::optional<ObjectRecordCopy> ReadAhead(const Json::Value& record);

  /// False when Write leaves the record as it was.
  bool Saved() const { return saved_; }
  /// The record Object::WriteRecord gave when the copy was made.
  void Write(Json::Value& record) const;
  /// Fills `object`, a fresh object of a space, from a copy ReadAhead made, as
  /// Object::ReadRecord does from its record. Once only: the values are moved out.
  void ReadInto(Object& object);

  /// A copy of its own, for a copy read into objects more than once.
  ObjectRecordCopy Clone() const;
  /// A fresh identifier for every record of the tree, children too.
  void FreshIds();

  /// A component's values as its record keeps them.
  using PartValue = std::variant<std::monostate, TransformSerializationProxy, RigidBodySerializationProxy,
                                 PhysColliderProxyObject, ComponentRecordCopy>;

 private:
  // A component as its record keeps it (every class has a record or a proxy).
  // Copied in place: a copy is taken once, never moved about.
  struct Part {
    using Value = PartValue;
    Part(ComponentType t, const Component& component) : type(t), value(Copy(t, component)) {}
    Part(ComponentType t, Value read) : type(t), value(std::move(read)) {}
    static Value Copy(ComponentType type, const Component& component);
    ComponentType type;
    Value value;
  };
  bool saved_ = false;
  std::string name_;
  uint_128 id_{};
  std::vector<Part> parts_;  // in type order
  std::vector<ObjectRecordCopy> children_;
};

}  // namespace QX
