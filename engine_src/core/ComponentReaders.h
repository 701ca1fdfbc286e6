#pragma once
// Reading one component's member of an object record into a component made
// for it, as Object::ReadRecord reads each member.
#include <json/value.h>

#include "core/ComponentType.h"

namespace QX {

class Collider;
class Component;
class RigidBody;
class Transform;

/// The member read into `component`, a component of class `type`, by that class's reader.
void ReadComponentMember(const Json::Value& member, ComponentType type, Component& component);
/// Local scale, then local translation, then rotation, from "localscl", "localpos", "rotation".
void LoadTransformFromJson(const Json::Value& member, Transform& transform);
/// A proxy with the record's values handed to the body, which uses it when initialised.
void LoadRigidBodyFromJson(const Json::Value& member, RigidBody& body);
/// A proxy with the record's values handed to the collider, which uses it when initialised.
void LoadColliderFromJson(const Json::Value& member, Collider& collider);

}  // namespace QX
