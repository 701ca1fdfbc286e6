// The engine as scripts see it. Engine objects that live in pools are reached
// through handles: each such class X is published as "X" (the handle values
// scripts hold) and "XInternal"; both carry X's members, whose first argument
// is an X handle, so a script can call them straight on the handle it holds.
// Nothing a script can keep is a plain pointer to an object of shorter life:
// what a member hands out is a handle, a copy, or a wrapper that reaches the
// object through its owner's handle at each use.
#include <iostream>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <lua.hpp>

#include "LuaDiagnostics.h"
#include "core/EventFunctors.h"
#include "core/EventSys.h"
#include "core/Events.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Input.h"
#include "binding/LuaBinding.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"
#include "qx_os/Debugger.h"
#include "scripting/LuaUtil.h"
#include "scripting/ScriptComponent.h"

namespace QX::LuaUtil {
namespace {

using ScriptHandle = HandleSys<ScriptComponent>::Handle;
using PlayerHandle = HandleSys<PlayerController>::Handle;
using RigidBodyHandle = HandleSys<RigidBody>::Handle;

/// A call through a handle whose object is gone.
class DeadHandle : public std::runtime_error {
public:
    // Built from the names a script uses: "Space" and "GetObject" give "Space.GetObject: the Space
    // is gone".
    DeadHandle(const char* cls, const char* member)
        : std::runtime_error(std::string(cls) + "." + member + ": the " + cls + " is gone") {}
};

// Resolves the handle anew on each call and throws instead of returning null, so the binding
// functions below can use the result unchecked. The reference is for the current call only;
// storing it would lose the protection the handle gives. X must be spelled out by the caller,
// because it can't be deduced from HandleSys<X>::Handle.
template <class X>
X& Live(const typename HandleSys<X>::Handle& h, const char* cls, const char* member) {
    X* object = h.Get();
    if (object == nullptr)
        throw DeadHandle(cls, member);
    return *object;
}

// Prints the __type entry of a userdata's metatable; other values, and metatables without that
// entry, print nothing. Returning 0 tells Lua there are no results, so what is left on the stack
// needs no popping.
int PrintType(lua_State* L) {
    if (lua_type(L, 1) == LUA_TUSERDATA && lua_getmetatable(L, 1)) {
        lua_pushstring(L, "__type");
        lua_rawget(L, -2);
        if (const char* type = lua_tostring(L, -1))
            std::cout << type << std::endl;
    }
    return 0;
}

int DumpMetatable(lua_State* L) {
    if (lua_getmetatable(L, 1))
        std::cout << DumpKeys(L, -1);
    return 0;
}

glm::vec2 MakeVec2(float x, float y) { return {x, y}; }

class TestClass {
public:
    void test() {}
    int testreturn() { return 0; }
    void consttest() const {}
    int consttestreturn() const { return 0; }
};

LogicUpdateEvent MakeLogicUpdateEvent(float dt) {
    LogicUpdateEvent e;
    e.TypeID = static_cast<int>(EventType::LogicUpdateEvent);
    e.dt = dt;
    return e;
}

TestEvent MakeTestEvent() {
    TestEvent e;
    e.TypeID = static_cast<int>(EventType::TestEvent);
    return e;
}

// --- members carried by handle values ---

GameObjHandle SpaceGetObject(const SpaceHandle& h, std::string name) {
    return Live<Space>(h, "Space", "GetObject").GetObjectByName(name);
}

void ObjectConnect(const GameObjHandle& h, double id, luabridge::LuaRef fn) {
    Live<Object>(h, "GameObject", "Connect").LuaConnect(id, std::move(fn));
}
void ObjectDispatch(const GameObjHandle& h, const EventBase* event) {
    Live<Object>(h, "GameObject", "Dispatch").LuaDispatch(event);
}
SpaceHandle ObjectGetSpace(const GameObjHandle& h) { return Live<Object>(h, "GameObject", "GetSpace").GetSpace(); }
std::string ObjectName(const GameObjHandle* h) { return Live<Object>(*h, "GameObject", "Name").name; }
// Hands the lua_State on and returns the lookup's int unchanged, so this wrapper adds just the
// check that the object still exists.
int ObjectLookup(GameObjHandle* h, lua_State* L) {
    return Live<Object>(*h, "GameObject", "extension property").ComponentLookupExtensionProperty(L);
}

// The setter is a template argument, so each one yields a separate plain function whose address
// addFunction can take. The shared body doesn't know the script's name for the member, so a dead
// handle reads "Transform.a member: the Transform is gone".
template <void (Transform::*Setter)(const glm::vec2&)>
void TransformVec(const TransformHandle& h, glm::vec2 v) {
    (Live<Transform>(h, "Transform", "a member").*Setter)(v);
}
template <void (Transform::*Setter)(float)>
void TransformNumber(const TransformHandle& h, float v) {
    (Live<Transform>(h, "Transform", "a member").*Setter)(v);
}
// Returns a copy: changing x on the value a script has read leaves the transform as it was. To
// move it, the script assigns a whole Vec2 to WorldTranslation, which reaches the setter below.
glm::vec2 TransformGetWorld(const TransformHandle* h) {
    return Live<Transform>(*h, "Transform", "WorldTranslation").GetWorldTranslation();
}
void TransformSetWorld(TransformHandle* h, glm::vec2 v) {
    Live<Transform>(*h, "Transform", "WorldTranslation").SetWorldTranslation(v);
}

/// The physics body as scripts keep it: the body lives in the physics pools
/// and goes with its RigidBody, whose freed slot a new body may take, so each
/// use finds it again through the component's handle (a component without a
/// body yet reads as gone too).
struct SimBodyRef {
    RigidBodyHandle owner;
};

// Two things can be missing, the component and its body, and both are reported as a dead SimBody:
// reading Velocity gives "SimBody.Velocity: the SimBody is gone".
Phys::RigidBody& LiveSimBody(const SimBodyRef& ref, const char* member) {
    Phys::RigidBody* body = Live<RigidBody>(ref.owner, "SimBody", member).GetSimBody();
    if (body == nullptr)
        throw DeadHandle("SimBody", member);
    return *body;
}

SimBodyRef RigidBodyGetSimBody(const RigidBodyHandle& h) {
    // Called just for its throw on a dead handle. A live component without a body passes here, and
    // the script gets the error at its first use of Velocity.
    Live<RigidBody>(h, "RigidBody", "GetSimBody");
    return SimBodyRef{h};
}

glm::vec2 SimBodyGetVelocity(const SimBodyRef* ref) { return LiveSimBody(*ref, "Velocity").GetVelocity(); }
void SimBodySetVelocity(SimBodyRef* ref, glm::vec2 v) { LiveSimBody(*ref, "Velocity").SetVelocity(v); }

GameObjHandle ScriptOwner(const ScriptHandle* h) { return Live<ScriptComponent>(*h, "ScriptComponent", "Owner").GetOwner(); }
void ScriptTest(const ScriptHandle& h) { Live<ScriptComponent>(h, "ScriptComponent", "Test").Test(); }

// A template so that the class for TransformHandle and the one for Transform get the same list.
// The wrappers take a TransformHandle in both cases.
template <class C>
C& AddTransformMembers(C& c) {
    return c.addFunction("AddLocalTranslation", &TransformVec<&Transform::AddLocalTranslation>)
        .addFunction("AddWorldTranslation", &TransformVec<&Transform::AddWorldTranslation>)
        .addFunction("SetLocalTranslation", &TransformVec<&Transform::SetLocalTranslation>)
        .addFunction("SetWorldTranslation", &TransformVec<&Transform::SetWorldTranslation>)
        .addFunction("AddRotation", &TransformNumber<&Transform::AddRotation>)
        .addFunction("SetRotation", &TransformNumber<&Transform::SetRotation>)
        .addFunction("AddLocalScale", &TransformVec<&Transform::AddLocalScale>)
        .addFunction("SetLocalScale", &TransformVec<&Transform::SetLocalScale>)
        .addFunction("AddWorldScale", &TransformVec<&Transform::AddWorldScale>)
        .addFunction("SetWorldScale", &TransformVec<&Transform::SetWorldScale>)
        .addProperty("WorldTranslation", &TransformGetWorld, &TransformSetWorld);
}

template <class C>
C& AddObjectMembers(C& c) {
    return c.addFunction("Connect", &ObjectConnect).addFunction("Dispatch", &ObjectDispatch).addFunction("GetSpace", &ObjectGetSpace);
}

// In these operators the vector is the left operand, taken by pointer. For * and / the right
// operand is a number, so a script writes v * 2 and not 2 * v, which would put the number where
// the vector is expected.
glm::vec2 Vec2Sub(const glm::vec2* a, glm::vec2 b) { return *a - b; }
glm::vec2 Vec2Add(const glm::vec2* a, glm::vec2 b) { return *a + b; }
glm::vec2 Vec2Mul(const glm::vec2* a, float s) { return *a * s; }
glm::vec2 Vec2Div(const glm::vec2* a, float s) { return *a / s; }
glm::vec2 Vec2Unm(const glm::vec2* a) { return -*a; }
// Exact comparison of both floats: values that differ by rounding are unequal, and a vector with a
// NaN component is unequal to its own copy.
bool Vec2Eq(const glm::vec2* a, glm::vec2 b) { return a->x == b.x && a->y == b.y; }
void Vec2Print(const glm::vec2* a) { std::cout << "<" << a->x << ", " << a->y << ">" << std::endl; }

// glm's functions are overloaded templates with no single address, so each gets a wrapper of one
// fixed signature for addFunction.
float Length(glm::vec2 v) { return glm::length(v); }
float Distance(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b); }
float Dot(glm::vec2 a, glm::vec2 b) { return glm::dot(a, b); }
// (3, 4) becomes (0.6, 0.8). A zero vector has no direction and comes out as NaN, so a script has
// to test for it first.
glm::vec2 Normalize(glm::vec2 v) { return glm::normalize(v); }
glm::vec2 FaceForward(glm::vec2 n, glm::vec2 i, glm::vec2 nref) { return glm::faceforward(n, i, nref); }
// i and n must be unit vectors, and eta is the ratio of refractive indices. At total internal
// reflection the result is the zero vector: i = (0.8, -0.6), n = (0, 1) and eta = 1.5 give 1 -
// 2.25 * (1 - 0.36) = -0.44, and a negative value means there is no refracted ray.
glm::vec2 Refract(glm::vec2 i, glm::vec2 n, float eta) { return glm::refract(i, n, eta); }

std::string KeyName(const Input::Key* k) { return k->GetName(); }

}  // namespace

// Registers Base under a name made from both, such as "EventSys<GameSession>", so the bases of two
// derived classes don't share a name. The base comes first because deriveClass needs a parent that
// is already registered. The returned class is still open: the caller adds its members and must
// call endClass.
template <class Derived, class Base>
luabridge::Class<Derived> DeriveWithBase(luabridge::Namespace ns, const char* derivedName, const char* baseName,
                                         void (*addBase)(luabridge::Class<Base>&)) {
    const std::string base = std::string(baseName) + "<" + derivedName + ">";
    luabridge::Class<Base> baseClass = ns.beginClass<Base>(base.c_str());
    addBase(baseClass);
    return baseClass.endClass().template deriveClass<Derived, Base>(derivedName);
}

// LuaBridge's begin and end calls nest, so a class or namespace opened here has to be closed
// before its next sibling starts. A parent has to be registered before a class derived from it, as
// EventBase is before the events in the Events namespace.
void RegisterEngineAPI(lua_State* L) {
    luabridge::Namespace global = luabridge::getGlobalNamespace(L);
    global.beginClass<TestClass>("Test")
        .addFunction("test", &TestClass::test)
        .addFunction("testreturn", &TestClass::testreturn)
        .addFunction("consttest", &TestClass::consttest)
        .addFunction("consttestreturn", &TestClass::consttestreturn)
        .endClass()
        .addFunction("Break", &OS::BreakIntoDebugger)
        .addFunction("PrintType", &PrintType)
        .addFunction("DumpMetatable", &DumpMetatable)
        .beginNamespace("glm")
        .beginNamespace("vec2")
        .addFunction("length", &Length)
        .addFunction("distance", &Distance)
        .addFunction("dot", &Dot)
        .addFunction("normalize", &Normalize)
        .addFunction("faceforward", &FaceForward)
        .addFunction("refract", &Refract)
        .endNamespace()
        .endNamespace()
        .beginClass<glm::vec2>("Vec2")
        .addStaticFunction("__call", &MakeVec2)
        .addData("x", &glm::vec2::x)
        .addData("y", &glm::vec2::y)
        .addFunction("__sub", &Vec2Sub)
        .addFunction("__add", &Vec2Add)
        .addFunction("__mul", &Vec2Mul)
        .addFunction("__div", &Vec2Div)
        .addFunction("__unm", &Vec2Unm)
        .addFunction("__eq", &Vec2Eq)
        .addFunction("debugPrint", &Vec2Print)
        .endClass()
        .beginClass<Input::Key>("Key")
        .addProperty("Name", &KeyName)
        .addProperty("Keycode", &Input::Key::GetCode)
        .addProperty("Pressed", &Input::Key::IsPressed)
        .endClass();

    // Connect and Dispatch are bound to the EventSys base and reach a session by inheritance. They
    // are plain member pointers with no handle check, unlike the wrappers used for pooled objects.
    DeriveWithBase<GameSession, EventSys<GameSession>>(global, "GameSession", "EventSys", [](auto& base) {
        base.addFunction("Connect", &EventSys<GameSession>::LuaConnect)
            .addFunction("Dispatch", &EventSys<GameSession>::LuaDispatch);
    })
        .addFunction("GetSpace", &GameSession::GetSpaceByName)
        .endClass()
        .beginClass<SpaceHandle>("Space")
        .addFunction("GetObject", &SpaceGetObject)
        .endClass()
        .beginClass<Space>("SpaceInternal")
        .addFunction("GetObject", &SpaceGetObject)
        .endClass();

    auto object = global.beginClass<GameObjHandle>("GameObject");
    AddObjectMembers(object).addProperty("Name", &ObjectName).addExtensionProperty(&ObjectLookup).endClass();

    // The two event members sit on "EventSys<GameObjectInternal>" here, whereas the handle class
    // above has no registered parent and carries them itself. The extension property calls the
    // Object's own method without the ObjectLookup wrapper.
    auto objectInternal = DeriveWithBase<Object, EventSys<Object>>(global, "GameObjectInternal", "EventSys", [](auto& base) {
        base.addFunction("Connect", &ObjectConnect).addFunction("Dispatch", &ObjectDispatch);
    });
    objectInternal.addFunction("GetSpace", &ObjectGetSpace)
        .addProperty("Name", &ObjectName)
        .addExtensionProperty(&Object::ComponentLookupExtensionProperty)
        .endClass()
        .beginClass<EventBase>("EventBase")
        .endClass()
        .beginNamespace("Events")
        .deriveClass<LogicUpdateEvent, EventBase>("LogicUpdateEvent")
        .addStaticFunction("__call", &MakeLogicUpdateEvent)
        .addData("dt", &LogicUpdateEvent::dt)
        .endClass()
        .deriveClass<TestEvent, EventBase>("TestEvent")
        .addStaticFunction("__call", &MakeTestEvent)
        .endClass()
        .endNamespace();

    auto transform = global.beginClass<TransformHandle>("Transform");
    AddTransformMembers(transform).endClass();
    auto transformInternal = global.beginClass<Transform>("TransformInternal");
    AddTransformMembers(transformInternal).endClass();

    // Classes without members are still published: a script can hold such a value and pass it on,
    // but this binding gives it nothing to read. FunctorHandle is one of them; LuaScript::Destroy
    // looks for its values in the script's function lists.
    global.beginClass<PlayerHandle>("PlayerController")
        .endClass()
        .beginClass<PlayerController>("PlayerControllerInternal")
        .endClass()
        .beginClass<RigidBodyHandle>("RigidBody")
        .addFunction("GetSimBody", &RigidBodyGetSimBody)
        .endClass()
        .beginClass<RigidBody>("RigidBodyInternal")
        .addFunction("GetSimBody", &RigidBodyGetSimBody)
        .endClass()
        .beginClass<SimBodyRef>("SimBody")
        .addProperty("Velocity", &SimBodyGetVelocity, &SimBodySetVelocity)
        .endClass()
        .beginClass<ScriptHandle>("ScriptComponent")
        .addProperty("Owner", &ScriptOwner)
        .addFunction("Test", &ScriptTest)
        .endClass()
        .beginClass<ScriptComponent>("ScriptComponentInternal")
        .addProperty("Owner", &ScriptOwner)
        .addFunction("Test", &ScriptTest)
        .endClass()
        .beginClass<KeyPressedEvent>("KeyPressedEvent")
        .addData("Keycode", &KeyPressedEvent::Keycode)
        .addData("Shift", &KeyPressedEvent::Shift)
        .addData("Control", &KeyPressedEvent::Control)
        .addData("Alt", &KeyPressedEvent::Alt)
        .addData("Super", &KeyPressedEvent::Super)
        .endClass()
        .beginClass<KeyReleasedEvent>("KeyReleasedEvent")
        .addData("Keycode", &KeyReleasedEvent::Keycode)
        .endClass()
        .beginClass<EditorUpdateEvent>("EditorUpdateEvent")
        .endClass()
        .beginClass<EventFunctors::FunctorHandle>("FunctorHandle")
        .endClass();
}

}  // namespace QX::LuaUtil
