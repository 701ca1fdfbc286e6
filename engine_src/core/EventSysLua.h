/*
 * Turns the number a script passes to Connect into a typed listener. The number is checked,
 * rounded down and used to pick a connector from a table; numbers past the engine kinds share the
 * ScriptEvent connector and keep their own list.
 */
#pragma once
// Script connections on an event system: EventSys<T>::LuaConnect, instantiated
// for objects (core/EventSysLua.cpp) and for the session (core/session/).
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/EventSys.h"
#include "core/LuaFunctor.h"
#include "core/Object.h"

namespace QX {
namespace detail {

// Record() comes after AddFunctor, which sets the functor's index and system and may throw; a
// failed connection is thus never recorded. `raw` stays valid because the list now owns the
// functor.
template <class E, class Owner>
void ConnectLua(EventSysBase& system, luabridge::LuaRef function, EventType type, Owner owner) {
    auto functor = std::make_unique<EventFunctors::LuaFunctor<E, Owner>>(std::move(function), type, owner);
    auto* raw = functor.get();
    system.AddFunctor(functor.release());
    raw->Record();
}

template <class Owner>
using Connector = void (*)(EventSysBase&, luabridge::LuaRef, EventType, Owner);

template <class Owner>
constexpr Connector<Owner> connectors[ENUM_EVENT_NUM] = {
#define QX_LUA_CONNECTOR(name) &ConnectLua<name, Owner>,
    QX_FOR_EACH_EVENT(QX_LUA_CONNECTOR)
#undef QX_LUA_CONNECTOR
};

// 70000 prints as "70000.000000" and is cut to "70000"; 70000.5 keeps its fraction. The point
// stops the trimming before the whole part's zeros.
inline std::string IdText(double id) {
    std::string text = std::to_string(id);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace detail

template <class T>
void EventSys<T>::LuaConnect(double id, luabridge::LuaRef function) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(id >= 0) || id > static_cast<double>(MaxScriptEventId))
        throw std::out_of_range("Connect: event id " + detail::IdText(id) + " is out of range (0 to " +
                                std::to_string(MaxScriptEventId) + ")");
    // A fraction is dropped: 7.9 connects to kind 7.
    const auto number = static_cast<std::size_t>(std::floor(id));
    if (number == static_cast<std::size_t>(EventType::ScriptEvent))
        return;
    OwnerRef owner = detail::EventOwnerRef<T>::Of(this);
    if (number < static_cast<std::size_t>(ENUM_EVENT_NUM)) {
        detail::connectors<OwnerRef>[number](*this, std::move(function), static_cast<EventType>(number), owner);
        return;
    }
    detail::ConnectLua<ScriptEvent, OwnerRef>(*this, std::move(function), static_cast<EventType>(number), owner);
}

}  // namespace QX
