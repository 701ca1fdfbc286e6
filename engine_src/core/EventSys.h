#pragma once
// Typed, synchronous events: one listener list per event kind in every owner
// (the session, each space, each object).

#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/EventFunctors.h"
#include "core/Events.h"
#include "core/Handle.h"
#include "core/LuaEventValues.h"
#include "core/SafePoint.h"
#include "binding/LuaException.h"

struct lua_State;

namespace QX {

class GameSession;

/// The listener lists of one owner, independent of the owner's type. Owns every
/// functor in its lists.
class EventSysBase {
public:
    using FunctorList = std::vector<EventFunctors::FunctorBase*>;

    /// Script event ids are capped so that the list table stays sane.
    static constexpr std::size_t MaxScriptEventId = 1u << 16;

    EventSysBase() : lists(ENUM_EVENT_NUM) {}
    EventSysBase(const EventSysBase&) = delete;
    EventSysBase& operator=(const EventSysBase&) = delete;
    virtual ~EventSysBase();

    /// Calls every listener of E's kind in list order. The length is re-read each
    /// step, so a listener connected during the dispatch is called in it.
    template <class E>
    void Dispatch(const E* event) {
        static_assert(std::is_base_of_v<EventBase, E>);
        // A handler may ask for a level load; it must not free the objects
        // whose handlers are running.
        SafePoint::BusyScope busy;
        // The Lua values made for the event end with it.
        LuaEventValues::DispatchScope values;
        if constexpr (std::is_same_v<E, ScriptEvent>) {
            DispatchScript(event);
        } else {
            FunctorList& list = lists[static_cast<std::size_t>(E::StaticType)];
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i]->Invoke(event);
        }
    }

    /// The same walk, but a script error in one listener (already reported with
    /// its file and line) does not keep the rest from hearing the event: for
    /// the sends of every frame, which one faulty script must not end.
    template <class E>
    void DispatchReportingScriptErrors(const E* event) {
        static_assert(std::is_base_of_v<EventBase, E> && !std::is_same_v<E, ScriptEvent>);
        SafePoint::BusyScope busy;
        LuaEventValues::DispatchScope values;
        FunctorList& list = lists[static_cast<std::size_t>(E::StaticType)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            try {
                list[i]->Invoke(event);
            } catch (const luabridge::LuaException&) {
            }
        }
    }

    /// Dispatch by the event's TypeID. An id outside 0..57, or an event whose
    /// class is not the class of that kind, reaches nobody.
    void Dispatch(const EventBase* event);

    /// Appends f to the list of its `type` (growing the table for script ids)
    /// and takes ownership of it.
    void AddFunctor(EventFunctors::FunctorBase* f);

    /// Removes the functor at `index` of list `type` by moving the last one into
    /// its place, and deletes it.
    void RemoveFunctor(EventType type, std::size_t index);

    /// Publishes every event kind's number as a Lua global named after the kind.
    static void RegisterEventTypes(lua_State* L);

    /// Moves the script connection whose handle sits at stack position `index`
    /// of L from oldFunction to newFunction (a connection calling another
    /// function is reported and moved as well). A position outside the stack
    /// or a value there that is no connection handle throws, naming the position.
    static void RetargetConnectionFunctorOnStack(luabridge::LuaRef oldFunction, luabridge::LuaRef newFunction,
                                                 int index, lua_State* L);

    std::size_t ListCount() const { return lists.size(); }
    const FunctorList& GetList(std::size_t id) const { return lists[id]; }

protected:
    // A deque, so growing the table for a script id never moves a list that a
    // running dispatch is walking.
    std::deque<FunctorList> lists;

private:
    void DispatchScript(const ScriptEvent* event);
};

template <class T>
class EventSys;

namespace detail {
template <class T>
struct EventOwnerRef {
    using type = typename HandleSys<T>::Handle;
    static type Of(EventSys<T>* owner) { return static_cast<T*>(owner)->GetHandle(); }
};
template <>
struct EventOwnerRef<GameSession> {
    using type = GameSession*;
    // Defined with the session (core/session/SessionServices.cpp), so that
    // connecting to the session's events needs only its name.
    static type Of(EventSys<GameSession>* owner);
};
}  // namespace detail

/// Event system of an owner T (GameSession, Space or Object); T derives from it.
template <class T>
class EventSys : public EventSysBase {
public:
    using OwnerRef = typename detail::EventOwnerRef<T>::type;

    /// Connects `handler` of `component` for events of class E on this owner and
    /// records the connection on the component's object.
    template <class E, class C, class B>
    void Connect(C* component, void (B::*handler)(const E*)) {
        static_assert(std::is_base_of_v<B, C>);
        using Functor = EventFunctors::MemberFunctor<E, void (B::*)(const E*), C, OwnerRef>;
        OwnerRef owner = detail::EventOwnerRef<T>::Of(this);
        auto listener = component->GetOwner();
        auto functor = std::make_unique<Functor>(handler, component->GetHandle(), listener, owner);
        functor->type = E::StaticType;
        listener->AddEventFunctorHandle(EventFunctors::FunctorHandle(functor.get(), owner));
        AddFunctor(functor.release());
    }

    /// A script's "Connect": the function hears events of kind id on this owner
    /// (ids above the last kind are script events; ScriptEvent's own id does
    /// nothing). An id out of range throws, naming it.
    void LuaConnect(double id, luabridge::LuaRef function);
    /// A script's "Dispatch": by the event's TypeID, to this owner's listeners.
    void LuaDispatch(const EventBase* event) { Dispatch(event); }
};

}  // namespace QX
