// Script connections on objects; the session's are made with the session.
#include "core/EventSysLua.h"

namespace QX {

template void EventSys<Object>::LuaConnect(double, luabridge::LuaRef);

}  // namespace QX
