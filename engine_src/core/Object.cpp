#include "core/Object.h"

#include <exception>
#include <iostream>
#include <utility>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/EditorServices.h"
#include "core/Events.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

enum class NodeLink { KeepWorld, KeepLocal, Detach };

// Links the transforms' physics nodes once the Transform component hands its
// node out; until then only the objects are linked.
template <class T>
void LinkNodes(T* parent, T* child, NodeLink link) {
    if constexpr (requires { parent->GetSimTransform()->AddChild(child->GetSimTransform()); }) {
        switch (link) {
            case NodeLink::KeepWorld: parent->GetSimTransform()->AddChild(child->GetSimTransform()); break;
            case NodeLink::KeepLocal: parent->GetSimTransform()->AddChildLocal(child->GetSimTransform()); break;
            case NodeLink::Detach: parent->GetSimTransform()->RemoveChild(child->GetSimTransform()); break;
        }
    } else {
        (void)parent, (void)child, (void)link;
    }
}

}  // namespace

Object::Object() { id.randomize(); }

Object::Object(IdFromRecord) {}

Object::~Object() {
    if (Object* p = parent.Get())
        EraseChild(p->children, GetHandle());
    // Slots are not cleared: a component's Destroy may test whether an earlier
    // type's slot was set, but never reads through it.
    for (int type = 0; type < COMPONENT_NUM; ++type) {
        if (Component* component = components[type]) {
            component->Destroy();
            (this->*componentDestroyers[type])(component);
        }
    }
    // The own handle still reads live here; connections made on this object by
    // other objects go with its event lists after this body.
    for (EventFunctors::FunctorHandle& handle : EventFunctorHandles)
        handle.RemoveFunctor();
}

void Object::DestroyHeldComponent(int type) {
    Component* old = components[type];
    old->Destroy();
    (this->*componentDestroyers[type])(old);
    components[type] = nullptr;
}

GameSession* Object::GetGameSession() const { return space->GetSession(); }

void Object::SetName(std::string newName) {
    Space* own = space.Get();
    // The editor's name setter: a rename while editing changes the object list.
    if (GameSession* session = own ? own->GetSession() : nullptr)
        SessionServices::EditorObjectsChanged(*session, true);
    if (own != nullptr)
        own->objs_by_name[name] = GameObjHandle();
    name = std::move(newName);
    if (own != nullptr)
        own->objs_by_name[name] = GetHandle();
}

Component* Object::GetComponent(ComponentType type) const {
    if (!ComponentHelper::IsValidComponentId(type))
        return nullptr;
    return components[static_cast<int>(type)];
}

void Object::InitializeObject() {
    // Each slot is read when the loop reaches it, so a component added by an
    // earlier Initialize to a later slot is initialised in this pass.
    // One component that cannot start (a script missing its file, bad data)
    // must not leave the object's later components uninitialised.
    for (int type = 0; type < COMPONENT_NUM; ++type) {
        if (Component* component = components[type]) {
            try {
                component->Initialize();
            } catch (const std::exception& e) {
                std::cerr << "Object \"" << name << "\": its " << ComponentHelper::GetComponentName(static_cast<ComponentType>(type))
                          << " did not initialise: " << e.what() << std::endl;
            }
        }
    }
    if (GameSession* session = space ? space->GetSession() : nullptr)
        SessionServices::EditorRegisterObject(*session, GetHandle());
}

void Object::Delete() {
    for (GameObjHandle& child : children) {
        if (Object* c = child.Get()) {
            c->parent = GameObjHandle();
            c->Delete();
        }
    }
    children.clear();
    if (Object* p = parent.Get()) {
        EraseChild(p->children, GetHandle());
        parent = GameObjHandle();
    }
    GameSession* session = space ? space->GetSession() : nullptr;
    while (!tags.empty()) {
        const std::string tag = *tags.begin();
        if (session != nullptr)
            SessionServices::Tags(*session).Remove(tag, GetHandle());
        // A tag the registry did not list would otherwise never leave the set.
        tags.erase(tag);
    }
    if (Space* own = space.Get()) {
        own->QueueForDeletion(GetHandle());
        own->objs_by_name[name] = GameObjHandle();
    }
}

bool Object::IsSelfOrAncestor(const GameObjHandle& candidate) const {
    for (const Object* walk = this; walk != nullptr; walk = walk->parent.Get())
        if (walk->GetHandle() == candidate)
            return true;
    return false;
}

void Object::EraseChild(std::vector<GameObjHandle>& list, const GameObjHandle& child) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == child) {
            list.erase(it);
            return;
        }
    }
}

void Object::DetachFromParent(Object& child) {
    if (Object* old = child.parent.Get())
        EraseChild(old->children, child.GetHandle());
    child.parent = GameObjHandle();
}

void Object::AddChild(GameObjHandle child) {
    Object* c = child.Get();
    if (c == nullptr || c->GetComponent<RigidBody>() != nullptr)
        return;
    if (GetComponent<Transform>() == nullptr || c->GetComponent<Transform>() == nullptr)
        return;
    if (IsSelfOrAncestor(child))
        return;
    LinkNodes(GetComponent<Transform>(), c->GetComponent<Transform>(), NodeLink::KeepWorld);
    // An object has one parent: a re-parented child leaves its old parent's list.
    DetachFromParent(*c);
    c->parent = GetHandle();
    children.push_back(child);
    Collider::LinkChild(*this, *c);
    if (GameSession* session = space ? space->GetSession() : nullptr)
        SessionServices::EditorObjectsChanged(*session, false);
    for (Object* walk = this; walk != nullptr; walk = walk->parent.Get()) {
        ChildAddedEvent event;
        event.m_Child = child;
        walk->Dispatch(&event);
    }
}

void Object::AddChildLocal(GameObjHandle child) {
    Object* c = child.Get();
    if (c == nullptr || c->GetComponent<RigidBody>() != nullptr)
        return;
    // Without this test a cycle would make every walk up the parents endless.
    if (IsSelfOrAncestor(child))
        return;
    DetachFromParent(*c);
    c->parent = GetHandle();
    children.push_back(child);
    Transform* own = GetComponent<Transform>();
    Transform* theirs = c->GetComponent<Transform>();
    if (own != nullptr && theirs != nullptr)
        LinkNodes(own, theirs, NodeLink::KeepLocal);
    Collider::LinkChild(*this, *c);
    if (GameSession* session = space ? space->GetSession() : nullptr)
        SessionServices::EditorObjectsChanged(*session, false);
}

void Object::RemoveChild(GameObjHandle child) {
    Object* c = child.Get();
    if (c == nullptr || c->parent.Get() != this)
        return;
    if (GetComponent<Transform>() == nullptr || c->GetComponent<Transform>() == nullptr)
        return;
    LinkNodes(GetComponent<Transform>(), c->GetComponent<Transform>(), NodeLink::Detach);
    Collider::UnlinkChild(*this, *c);
    EraseChild(children, child);
    c->parent = GameObjHandle();
}

GameObjHandle MadeAtRunTime(GameObjHandle object) {
    if (Object* made = object.Get())
        made->serializable = false;
    return object;
}

GameObjHandle Object::FindRootParent() const {
    const Object* walk = this;
    while (Object* up = walk->parent.Get())
        walk = up;
    return walk->GetHandle();
}

void Object::AddEventFunctorHandle(EventFunctors::FunctorHandle handle) {
    EventFunctorHandles.push_back(std::move(handle));
}

int Object::ComponentLookupExtensionProperty(lua_State* L) {
    const char* key = lua_isnil(L, 2) ? nullptr : luaL_checklstring(L, 2, nullptr);
    const ComponentType type = ComponentHelper::GetComponentID(key);
    if (ComponentHelper::IsValidComponentId(type)) {
        Component* component = components[static_cast<int>(type)];
        lua_settop(L, -3);
        if (component != nullptr)
            ComponentHelper::PushToLuaStack(component, type, L);
        else
            lua_pushnil(L);
        return 1;
    }
    if (Component* scripts = components[static_cast<int>(ComponentType::ScriptComponent)]) {
        // The name stays reachable after the arguments are popped: keep a copy.
        const std::string name = key != nullptr ? key : "";
        lua_settop(L, -3);
        PushScriptOf(*scripts, L, name);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

void Object::AddTag(std::string tag) { SessionServices::Tags(*GetGameSession()).Add(std::move(tag), GetHandle()); }

void Object::RemoveTag(std::string tag) { SessionServices::Tags(*GetGameSession()).Remove(std::move(tag), GetHandle()); }

}  // namespace QX
