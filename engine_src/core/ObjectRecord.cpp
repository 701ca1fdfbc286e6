// Object records: {"name", "id", one key per component class, "children"}.
#include <json/json.h>

#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "core/AllComponents.h"
#include "core/Object.h"
#include "core/ObjectIDCodec.h"
#include "core/RecordSource.h"
#include "core/Space.h"
#include "serialization/ComponentRecord.h"
#include "serialization/FieldCodecs.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

namespace QX {
namespace {

using Creator = Component* (*)(Object&);

template <class T>
Component* CreateOf(Object& object) {
    return object.CreateComponent<T>();
}

// Entry k adds a component of type k to an object.
constexpr std::array<Creator, COMPONENT_NUM> kCreators = {
#define QX_COMPONENT_CREATOR(name, updated) &CreateOf<name>,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_CREATOR)
#undef QX_COMPONENT_CREATOR
};

// The physics components keep their proxy until their Initialize builds the
// simulation objects from it, and give one back built from those objects. A
// component that cannot take a proxy yet reads it (so its faults are still
// reported) and writes the default one.
template <class C, class P>
void HandProxy(C& component, std::unique_ptr<P> proxy) {
    if constexpr (requires { component.SetSerializationProxy(std::move(proxy)); })
        component.SetSerializationProxy(std::move(proxy));
}

template <class P, class C>
P ProxyOf(const C& component) {
    if constexpr (requires { { component.GetSerializationProxy() } -> std::convertible_to<P>; })
        return component.GetSerializationProxy();
    else
        return P{};
}

void ReadComponent(Object& object, ComponentType type, const Json::Value& value) {
    Component* component = kCreators[static_cast<int>(type)](object);
    switch (type) {
        case ComponentType::Transform: {
            TransformSerializationProxy record;
            Deserialize(value, &record);
            record.Apply(static_cast<Transform&>(*component));
            break;
        }
        case ComponentType::RigidBody: {
            auto proxy = std::make_unique<RigidBodySerializationProxy>();
            Deserialize(value, proxy.get());
            HandProxy(static_cast<RigidBody&>(*component), std::move(proxy));
            break;
        }
        case ComponentType::Collider: {
            auto proxy = std::make_unique<PhysColliderProxyObject>();
            Deserialize(value, proxy.get());
            HandProxy(static_cast<Collider&>(*component), std::move(proxy));
            break;
        }
        default:
            if (const ComponentRecord* record = FindComponentRecord(type)) record->Read(value, *component);
            break;
    }
}

Json::Value WriteComponent(ComponentType type, const Component& component) {
    switch (type) {
        case ComponentType::Transform:
            return Serialize(TransformSerializationProxy::Build(static_cast<const Transform*>(&component)));
        case ComponentType::RigidBody:
            return Serialize(ProxyOf<RigidBodySerializationProxy>(static_cast<const RigidBody&>(component)));
        case ComponentType::Collider:
            return Serialize(ProxyOf<PhysColliderProxyObject>(static_cast<const Collider&>(component)));
        default:
            if (const ComponentRecord* record = FindComponentRecord(type)) return record->Write(component);
            // A class whose record is still to come keeps at least its place.
            return Json::Value(Json::objectValue);
    }
}

// Keys the reader does not know are skipped, but said, so a misspelt class
// name does not lose a component without a word.
void ReportUnknownKeys(const Json::Value& record, const std::string& objectName) {
    for (const std::string& key : record.getMemberNames()) {
        if (key == "name" || key == "id" || key == "children") continue;
        if (ComponentHelper::IsValidComponentId(ComponentHelper::GetComponentID(key))) continue;
        std::cerr << RecordSource::Prefix() << "object \"" << objectName << "\": unknown key \"" << key
                  << "\" ignored\n";
    }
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
        GameObjHandle child = space->CreateObject("null");
        Object::ReadRecord(element, child.Get());
        // Joined before its Initialize, which may reach the parent, keeping the
        // local placement the record holds.
        parent.AddChildLocal(child);
        if (child->GetParent() != parent.GetHandle())
            std::cerr << RecordSource::Prefix() << "object \"" << child->name << "\" cannot be a child of \""
                      << parent.name << "\"\n";
        child->InitializeObject();
    }
}

}  // namespace

void Object::ReadRecord(const Json::Value& record, Object* object) {
    DeserializeMember(record, &object->name, "name");
    // The entry under the name it was made with stays: it still names this object.
    if (Space* space = object->space.Get()) space->objs_by_name[object->name] = object->GetHandle();

    uint_128 id{};
    Deserialize(record["id"], &id);
    static_cast<uint_128&>(object->id) = id;

    if (record.isObject()) ReportUnknownKeys(record, object->name);
    for (int k = 0; k < COMPONENT_NUM; ++k) {
        const ComponentType type = static_cast<ComponentType>(k);
        const Json::Value& value = record[ComponentHelper::GetComponentName(type)];
        if (value.isNull()) continue;
        ReadComponent(*object, type, value);
    }
    ReadChildren(record["children"], *object);
}

void Object::WriteRecord(Json::Value& record, const Object* object) {
    if (!object->serializable) return;
    record["name"] = object->name;
    SerializeMember(record, &object->id, "id");
    for (int k = 0; k < COMPONENT_NUM; ++k) {
        if (const Component* component = object->components[k]) {
            const ComponentType type = static_cast<ComponentType>(k);
            record[ComponentHelper::GetComponentName(type)] = WriteComponent(type, *component);
        }
    }
    Json::Value& children = record["children"];
    for (const GameObjHandle& child : object->children) {
        Json::Value entry;
        // A child gone without leaving the list stands as a null entry.
        if (const Object* c = child.Get()) WriteRecord(entry, c);
        children.append(entry);
    }
}

}  // namespace QX
