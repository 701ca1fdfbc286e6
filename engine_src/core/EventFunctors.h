#pragma once
// Listeners of the event system and the record of one connection.

#include <cstddef>
#include <typeinfo>
#include <utility>

#include "binding/LuaRef.h"

#include "core/Events.h"
#include "core/Handle.h"

namespace QX {

class GameSession;
class EventSysBase;

namespace EventFunctors {

/// One listener in one owner's list. Owned by that list: deleted when it is
/// removed or when the owner's event system is destroyed. Its own handle tells
/// connection records whether it still exists.
class FunctorBase : public HandleFuncs<FunctorBase> {
public:
    FunctorBase() = default;
    FunctorBase(const FunctorBase&) = delete;
    FunctorBase& operator=(const FunctorBase&) = delete;
    virtual ~FunctorBase() = default;

    virtual void Invoke(const EventBase* event) = 0;

    /// The event class this listener reads; script events, routed by number,
    /// reach only listeners that read script events.
    virtual const std::type_info& EventClass() const = 0;

    /// Points a script listener at the reloaded version of its function; other
    /// listeners ignore it.
    virtual void Retarget(const luabridge::LuaRef& oldFunction, const luabridge::LuaRef& newFunction, lua_State* L) {
        (void)oldFunction;
        (void)newFunction;
        (void)L;
    }

    EventType type{};      ///< the list the functor sits in
    std::size_t index = 0; ///< its position in that list, kept current on removal
    EventSysBase* system = nullptr; ///< the event system whose list holds it
};

/// Calls `handler` of the component that connected it. The component is found
/// through its own handle on every call, so a destroyed component is never called.
template <class E, class Handler, class C, class H>
class MemberFunctor final : public FunctorBase {
public:
    using ComponentHandle = decltype(std::declval<C&>().GetHandle());

    MemberFunctor(Handler handlerIn, ComponentHandle self, GameObjHandle listenerIn, H ownerIn)
        : handler(handlerIn), listener(listenerIn), owner(ownerIn), self_(self) {}

    void Invoke(const EventBase* event) override {
        // Nothing of this functor is touched once the handler runs: the handler
        // may remove its own connection.
        if (auto* component = self_.Get()) {
            const Handler call = handler;
            (component->*call)(static_cast<const E*>(event));
        }
    }

    const std::type_info& EventClass() const override { return typeid(E); }

    Handler handler;
    GameObjHandle listener; ///< the object of the listening component
    H owner;                ///< the owner the functor is connected on

private:
    ComponentHandle self_;
};

/// The record of one connection, kept by the listening object (or a script).
/// Every copy shares the functor's handle, so removing a connection twice, or
/// after its owner died, does nothing.
class FunctorHandle {
public:
    FunctorHandle() = default;
    FunctorHandle(FunctorBase* f, GameObjHandle ownerObject);
    FunctorHandle(FunctorBase* f, SpaceHandle ownerSpace);
    FunctorHandle(FunctorBase* f, GameSession* ownerSession);

    /// Disconnects and deletes the functor if it still exists.
    void RemoveFunctor();

    /// Retargets the functor, if it still exists, to the reloaded script function.
    void RetargetFunctor(luabridge::LuaRef oldFunction, luabridge::LuaRef newFunction, lua_State* L);

    /// True while the connection exists.
    bool IsConnected() const { return static_cast<bool>(link_); }

    GameObjHandle object;
    SpaceHandle space;
    GameSession* session = nullptr;
    FunctorBase* functor = nullptr;

private:
    HandleSys<FunctorBase>::Handle link_;
};

}  // namespace EventFunctors
}  // namespace QX
