// Object records: {"name", "id", one key per component class, "children"}.
#include <json/json.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/ComponentReaders.h"
#include "core/ComponentTable.h"
#include "core/Object.h"
#include "core/ObjectRecordCopy.h"
#include "core/ObjectIDCodec.h"
#include "core/RecordSource.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "serialization/ComponentRecord.h"
#include "serialization/FieldCodecs.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

namespace QX {
namespace {

// A collider record that names no layers keeps the record's own {0} for both,
// where an absent key would otherwise read as the empty set: such colliders
// meet nothing on layer 0, as level files rely on.
void KeepAbsentLayers(const Json::Value& value, PhysColliderProxyObject& proxy) {
    const PhysColliderProxyObject defaults;
    const bool record = value.isObject();
    if (!record || !value.isMember("slf_lyr")) proxy.slf_lyr = defaults.slf_lyr;
    if (!record || !value.isMember("ign_lyr")) proxy.ign_lyr = defaults.ign_lyr;
}

using PartValue = ObjectRecordCopy::PartValue;

// The record of a class that travels as its proxy, read into a fresh one;
// nothing for any other class.
PartValue ReadProxy(ComponentType type, const Json::Value& value) {
    switch (type) {
        case ComponentType::Transform: {
            TransformSerializationProxy record;
            Deserialize(value, &record);
            return record;
        }
        case ComponentType::RigidBody: {
            RigidBodySerializationProxy proxy;
            Deserialize(value, &proxy);
            return proxy;
        }
        case ComponentType::Collider: {
            PhysColliderProxyObject proxy;
            Deserialize(value, &proxy);
            KeepAbsentLayers(value, proxy);
            return proxy;
        }
        default:
            return {};
    }
}

// Hands the values read for a component of class `type` to it.
void Give(ComponentType type, PartValue&& value, Component& component) {
    if (auto* transform = std::get_if<TransformSerializationProxy>(&value))
        transform->Apply(static_cast<Transform&>(component));
    else if (auto* body = std::get_if<RigidBodySerializationProxy>(&value))
        static_cast<RigidBody&>(component).SetSerializationProxy(
            std::make_unique<RigidBodySerializationProxy>(std::move(*body)));
    else if (auto* collider = std::get_if<PhysColliderProxyObject>(&value))
        static_cast<Collider&>(component).SetSerializationProxy(
            std::make_unique<PhysColliderProxyObject>(std::move(*collider)));
    else if (auto* read = std::get_if<ComponentRecordCopy>(&value))
        ComponentRecordOf(type).Apply(*read, component);
}

void ReadComponent(Object& object, ComponentType type, const Json::Value& value) {
    const RecordPlace place(RecordPlace::Level::Component, ComponentHelper::GetComponentName(type));
    Component* component = ComponentFunctions(type).create(object);
    ReadComponentMember(value, type, *component);
}

// The component values of a record by type, found in one walk over its keys.
// Keys the reader does not know are skipped, but said when `say`, so a
// misspelt class name does not lose a component without a word. False when
// there was such a key.
bool ComponentValues(const Json::Value& record, const std::string& objectName, bool say,
                     std::array<const Json::Value*, COMPONENT_NUM>& values) {
    values.fill(nullptr);
    if (!record.isObject()) return true;
    bool known = true;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string key = it.name();
        const ComponentType type = ComponentHelper::GetComponentID(key);
        if (ComponentHelper::IsValidComponentId(type)) {
            values[static_cast<int>(type)] = &*it;
        } else if (key != "name" && key != "id" && key != "children") {
            known = false;
            if (say)
                std::cerr << RecordSource::Prefix() << "object \"" << objectName << "\": unknown key \"" << key
                          << "\" ignored\n";
        }
    }
    return known;
}

// Joins a child read from its record to `parent`, keeping the local placement
// the record holds, then initialises it: joined first, as its Initialize may
// reach the parent.
void Adopt(Object& parent, const GameObjHandle& child) {
    parent.AddChildLocal(child);
    if (child->GetParent() != parent.GetHandle())
        std::cerr << RecordSource::Prefix() << "object \"" << child->name << "\" cannot be a child of \""
                  << parent.name << "\"\n";
    child->InitializeObject();
}

void ReadChildren(const Json::Value& list, Object& parent) {
    if (list.isNull()) return;
    if (!list.isArray()) {
        std::cerr << RecordSource::Prefix() << "object \"" << parent.name << "\": \"children\" is not an array\n";
        return;
    }
    Space* space = parent.space.Get();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& element = list[i];
        // A null entry is a child that chose not to be saved; reading it would
        // make an empty object the next save keeps.
        if (element.isNull()) continue;
        // Anything else but a record would stop the reader half-way.
        if (!element.isObject()) {
            std::cerr << RecordSource::Prefix() << "object \"" << parent.name << "\": child " << i
                      << " is not an object record\n";
            continue;
        }
        GameObjHandle child = space->CreateObjectForRecord("null");
        Object::ReadRecord(element, child.Get());
        Adopt(parent, child);
    }
}

// The name is entered under the space's names before anything else is read;
// the entry under the name the object was made with stays: it still names it.
void EnterName(Object& object) {
    if (Space* space = object.space.Get()) space->objs_by_name[object.name] = object.GetHandle();
}

// A component's values read apart from any component; nothing for a class
// that is not read ahead. Faults go to the caller's FieldFaultCatch.
std::optional<PartValue> ReadAheadPart(ComponentType type, const Json::Value& value) {
    if (const ComponentRecord* record = FindComponentRecord(type)) {
        if (!record->ReadsAhead() || !value.isObject()) return std::nullopt;
        return PartValue(record->ReadAhead(value));
    }
    return ReadProxy(type, value);
}

// A component's values copied; a field table's copy is cloned, as it is not copyable.
PartValue CloneValue(const PartValue& value) {
    return std::visit(
        [](const auto& v) -> PartValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, ComponentRecordCopy>)
                return ComponentRecordCopy{v.id, v.fields.Clone()};
            else
                return v;
        },
        value);
}

}  // namespace

void ReadComponentMember(const Json::Value& member, ComponentType type, Component& component) {
    if (const ComponentRecord* record = FindComponentRecord(type))
        record->Read(member, component);
    else
        Give(type, ReadProxy(type, member), component);
}

void LoadTransformFromJson(const Json::Value& member, Transform& transform) {
    ReadComponentMember(member, ComponentType::Transform, transform);
}

void LoadRigidBodyFromJson(const Json::Value& member, RigidBody& body) {
    ReadComponentMember(member, ComponentType::RigidBody, body);
}

void LoadColliderFromJson(const Json::Value& member, Collider& collider) {
    ReadComponentMember(member, ComponentType::Collider, collider);
}

void Object::ReadRecord(const Json::Value& record, Object* object) {
    DeserializeMember(record, &object->name, "name");
    EnterName(*object);

    const RecordPlace place(RecordPlace::Level::Object, object->name.c_str());
    uint_128 id{};
    Deserialize(record["id"], &id);
    static_cast<uint_128&>(object->id) = id;

    // In type order, each component created and read before the next.
    std::array<const Json::Value*, COMPONENT_NUM> values;
    ComponentValues(record, object->name, true, values);
    for (int k = 0; k < COMPONENT_NUM; ++k) {
        if (values[k] == nullptr || values[k]->isNull()) continue;
        ReadComponent(*object, static_cast<ComponentType>(k), *values[k]);
    }
    ReadChildren(record["children"], *object);
}

std::optional<ObjectRecordCopy> ObjectRecordCopy::ReadAhead(const Json::Value& record) {
    if (!record.isObject()) return std::nullopt;
    ObjectRecordCopy copy;
    const FieldFaultCatch fault;
    DeserializeMember(record, &copy.name_, "name");
    Deserialize(record["id"], &copy.id_);
    std::array<const Json::Value*, COMPONENT_NUM> values;
    if (!ComponentValues(record, copy.name_, false, values)) return std::nullopt;
    copy.parts_.reserve(static_cast<std::size_t>(
        std::count_if(values.begin(), values.end(), [](const Json::Value* v) { return v != nullptr && !v->isNull(); })));
    for (int k = 0; k < COMPONENT_NUM; ++k) {
        if (values[k] == nullptr || values[k]->isNull()) continue;
        std::optional<PartValue> part = ReadAheadPart(static_cast<ComponentType>(k), *values[k]);
        if (!part) return std::nullopt;
        copy.parts_.emplace_back(static_cast<ComponentType>(k), std::move(*part));
    }
    const Json::Value& children = record["children"];
    if (!children.isNull()) {
        if (!children.isArray()) return std::nullopt;
        copy.children_.reserve(children.size());
        for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
            // Entries left out of a save come back as nothing: Object::ReadRecord skips them.
            if (children[i].isNull()) continue;
            std::optional<ObjectRecordCopy> child = ReadAhead(children[i]);
            if (!child) return std::nullopt;
            copy.children_.push_back(std::move(*child));
        }
    }
    if (fault.Caught()) return std::nullopt;
    return copy;
}

void ObjectRecordCopy::ReadInto(Object& object) {
    object.name = std::move(name_);
    EnterName(object);
    const RecordPlace place(RecordPlace::Level::Object, object.name.c_str());
    static_cast<uint_128&>(object.id) = id_;
    for (Part& part : parts_) {
        const RecordPlace component(RecordPlace::Level::Component, ComponentHelper::GetComponentName(part.type));
        Give(part.type, std::move(part.value), *ComponentFunctions(part.type).create(object));
    }
    Space* space = object.space.Get();
    for (ObjectRecordCopy& record : children_) {
        GameObjHandle child = space->CreateObjectForRecord("null");
        record.ReadInto(*child);
        Adopt(object, child);
    }
}

ObjectRecordCopy ObjectRecordCopy::Clone() const {
    ObjectRecordCopy copy;
    copy.saved_ = saved_;
    copy.name_ = name_;
    copy.id_ = id_;
    copy.parts_.reserve(parts_.size());
    for (const Part& part : parts_) copy.parts_.emplace_back(part.type, CloneValue(part.value));
    copy.children_.reserve(children_.size());
    for (const ObjectRecordCopy& child : children_) copy.children_.push_back(child.Clone());
    return copy;
}

void ObjectRecordCopy::FreshIds() {
    Object_ID id;
    id.randomize();
    id_ = id;
    for (ObjectRecordCopy& child : children_) child.FreshIds();
}

void Object::WriteRecord(Json::Value& record, const Object* object) { ObjectRecordCopy(*object).Write(record); }

ObjectRecordCopy::Part::Value ObjectRecordCopy::Part::Copy(ComponentType type, const Component& component) {
    switch (type) {
        case ComponentType::Transform:
            return Value(std::in_place_type<TransformSerializationProxy>,
                         TransformSerializationProxy::Build(static_cast<const Transform*>(&component)));
        case ComponentType::RigidBody:
            return Value(std::in_place_type<RigidBodySerializationProxy>,
                         static_cast<const RigidBody&>(component).GetSerializationProxy());
        case ComponentType::Collider:
            return Value(std::in_place_type<PhysColliderProxyObject>,
                         static_cast<const Collider&>(component).GetSerializationProxy());
        default:
            if (const ComponentRecord* record = FindComponentRecord(type))
                return Value(std::in_place_type<ComponentRecordCopy>, record->Copy(component));
            return Value();
    }
}

ObjectRecordCopy::ObjectRecordCopy(const Object& object) : saved_(object.serializable) {
    if (!saved_) return;
    name_ = object.name;
    id_ = object.id;
    std::size_t count = 0;
    for (const Component* component : object.components) count += component != nullptr;
    parts_.reserve(count);
    for (int k = 0; k < COMPONENT_NUM; ++k)
        if (const Component* component = object.components[k])
            parts_.emplace_back(static_cast<ComponentType>(k), *component);
    children_.reserve(object.children.size());
    for (const GameObjHandle& child : object.children) {
        // A child gone without leaving the list stands as a null entry.
        if (const Object* c = child.Get())
            children_.emplace_back(*c);
        else
            children_.emplace_back();
    }
}

void ObjectRecordCopy::Write(Json::Value& record) const {
    if (!saved_) return;
    // Keys as static strings: a level save builds thousands of records, and
    // this spares a copy of every key.
    record[Json::StaticString("name")] = name_;
    record[Json::StaticString("id")] = Serialize(id_);
    for (const auto& [type, part] : parts_) {
        Json::Value& value = record[Json::StaticString(ComponentHelper::GetComponentName(type))];
        if (const auto* copy = std::get_if<ComponentRecordCopy>(&part))
            value = ComponentRecordOf(type).Write(*copy);
        else if (const auto* transform = std::get_if<TransformSerializationProxy>(&part))
            value = Serialize(*transform);
        else if (const auto* body = std::get_if<RigidBodySerializationProxy>(&part))
            value = Serialize(*body);
        else if (const auto* collider = std::get_if<PhysColliderProxyObject>(&part))
            value = Serialize(*collider);
        else
            value = Json::Value(Json::objectValue);  // no class lacks a record; an empty part would keep its key
    }
    Json::Value& children = record[Json::StaticString("children")];
    for (const ObjectRecordCopy& child : children_) {
        Json::Value entry;
        child.Write(entry);
        children.append(std::move(entry));
    }
}

}  // namespace QX
