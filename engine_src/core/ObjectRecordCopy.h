#pragma once
// An object's record with its children's, copied out of the live objects so it
// can be written later, on another thread, to the record the objects give now.
#include <json/json.h>

#include <string>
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

  /// False when Write leaves the record as it was.
  bool Saved() const { return saved_; }
  /// The record Object::WriteRecord gave when the copy was made.
  void Write(Json::Value& record) const;

 private:
  // A component as its record keeps it; nothing for a class whose record is
  // still to come. Made in place: the copy is taken once, never moved about.
  struct Part {
    using Value = std::variant<std::monostate, TransformSerializationProxy, RigidBodySerializationProxy,
                               PhysColliderProxyObject, ComponentRecordCopy>;
    Part(ComponentType t, const Component& component) : type(t), value(Copy(t, component)) {}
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
