/*
 * Keeps the listeners of one event owner and brings events to them. An event known only by its
 * number goes through a table to the typed dispatch of its class; a script event is then routed
 * again by its own `type`. A listener belongs to its list from AddFunctor until RemoveFunctor or
 * the destructor deletes it, and connection records reach it through a handle that empties at that
 * moment.
 */
#include "core/EventSys.h"

#include <stdexcept>
#include <string>

#include <lua.hpp>

#include "binding/Userdata.h"

namespace QX {

EventSysBase::~EventSysBase() {
    for (FunctorList& list : lists) {
        for (EventFunctors::FunctorBase* f : list)
            delete f;
        list.clear();
    }
}

namespace {

using ByNumber = void (*)(EventSysBase&, const EventBase*);

// A Lua caller can set any TypeID on any event: only an event of the kind's own
// class may reach that kind's listeners.
template <class E>
void DispatchIfClassMatches(EventSysBase& system, const EventBase* event) {
    // The match is exact: an event of a class derived from E is refused too.
    if (typeid(*event) == typeid(E))
        system.Dispatch(static_cast<const E*>(event));
}

constexpr ByNumber dispatchByNumber[ENUM_EVENT_NUM] = {
#define QX_EVENT_DISPATCHER(name) &DispatchIfClassMatches<name>,
    QX_FOR_EACH_EVENT(QX_EVENT_DISPATCHER)
#undef QX_EVENT_DISPATCHER
};

}  // namespace

// TypeID 1 on a CollisionEvent ends in Dispatch<CollisionEvent>. A null event and the unset id -1
// are dropped without an error.
void EventSysBase::Dispatch(const EventBase* event) {
    if (event == nullptr)
        return;
    const int id = event->TypeID;
    if (id < 0 || id >= ENUM_EVENT_NUM)
        return;
    dispatchByNumber[id](*this, event);
}

void EventSysBase::RegisterEventTypes(lua_State* L) {
    for (int id = 0; id < ENUM_EVENT_NUM; ++id) {
        lua_pushnumber(L, id);
        lua_setfield(L, LUA_GLOBALSINDEX, EventTypeNames[id]);
    }
}

void EventSysBase::RetargetConnectionFunctorOnStack(luabridge::LuaRef oldFunction, luabridge::LuaRef newFunction,
                                                   int index, lua_State* L) {
    const int top = L != nullptr ? lua_gettop(L) : 0;
    // Makes a negative Lua index absolute: with 3 values on the stack, -1 becomes 3, while -4
    // becomes 0 and is refused below.
    const int position = index < 0 ? top + index + 1 : index;
    if (L == nullptr || position < 1 || position > top)
        throw std::out_of_range("RetargetConnectionFunctorOnStack: stack position " + std::to_string(index) +
                                " is outside the Lua stack (1 to " + std::to_string(top) + ")");
    EventFunctors::FunctorHandle* handle = nullptr;
    try {
        handle = luabridge::detail::checkClass<EventFunctors::FunctorHandle>(L, position, true);
    } catch (const luabridge::detail::ArgError& e) {
        throw std::invalid_argument("RetargetConnectionFunctorOnStack: stack position " + std::to_string(index) +
                                    " holds no event connection: " + e.what());
    }
    handle->RetargetFunctor(std::move(oldFunction), std::move(newFunction), L);
}

void EventSysBase::DispatchScript(const ScriptEvent* event) {
    const std::size_t id = event->type;
    if (id >= lists.size())
        return;
    FunctorList& list = lists[id];
    for (std::size_t i = 0; i < list.size(); ++i) {
        EventFunctors::FunctorBase* f = list[i];
        // An id below 58 names an engine kind's list, whose listeners would cast the event to
        // another class; this test passes them over.
        if (f->EventClass() == typeid(ScriptEvent))
            f->Invoke(event);
    }
}

void EventSysBase::AddFunctor(EventFunctors::FunctorBase* f) {
    // Until release(), a throw from the range check, the growth or the push deletes the functor.
    std::unique_ptr<EventFunctors::FunctorBase> owned(f);
    const int id = static_cast<int>(f->type);
    if (id < 0 || static_cast<std::size_t>(id) > MaxScriptEventId)
        throw std::out_of_range("event type id out of range");
    const std::size_t list = static_cast<std::size_t>(id);
    // Id 100 on the starting table of 58 lists grows it to 200, so ids 101 to 199 then need no
    // growth.
    if (list >= lists.size())
        lists.resize(2 * list);
    f->index = lists[list].size();
    f->system = this;
    lists[list].push_back(f);
    owned.release();
}

// Removing index 1 from A B C D leaves A D C, with D's index now 1, so list order is not kept.
// When the removed functor is itself the last, its index is still written, which is why the delete
// comes at the end.
void EventSysBase::RemoveFunctor(EventType type, std::size_t index) {
    const std::size_t id = static_cast<std::size_t>(type);
    if (id >= lists.size() || index >= lists[id].size())
        return;
    FunctorList& list = lists[id];
    EventFunctors::FunctorBase* removed = list[index];
    EventFunctors::FunctorBase* last = list.back();
    list[index] = last;
    last->index = index;
    list.pop_back();
    delete removed;
}

namespace EventFunctors {

FunctorHandle::FunctorHandle(FunctorBase* f, GameObjHandle ownerObject)
    : object(ownerObject), functor(f), link_(f->GetHandle()) {}

FunctorHandle::FunctorHandle(FunctorBase* f, SpaceHandle ownerSpace)
    : space(ownerSpace), functor(f), link_(f->GetHandle()) {}

FunctorHandle::FunctorHandle(FunctorBase* f, GameSession* ownerSession)
    : session(ownerSession), functor(f), link_(f->GetHandle()) {}

void FunctorHandle::RemoveFunctor() {
    // The functor's cell empties when it is deleted, by an earlier removal or
    // with its owner's lists; then there is nothing left to remove.
    FunctorBase* f = link_.Get();
    if (f == nullptr)
        return;
    // The index is read from the functor now, because other removals may have moved it. `f` is
    // deleted by this call; `system` is set only once AddFunctor has run.
    f->system->RemoveFunctor(f->type, f->index);
}

void FunctorHandle::RetargetFunctor(luabridge::LuaRef oldFunction, luabridge::LuaRef newFunction, lua_State* L) {
    // The functor itself is told, rather than its owner being handed a list
    // position: that position is no place on the Lua stack.
    if (FunctorBase* f = link_.Get())
        f->Retarget(oldFunction, newFunction, L);
}

}  // namespace EventFunctors
}  // namespace QX
