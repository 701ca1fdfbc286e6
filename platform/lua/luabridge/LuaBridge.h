#pragma once
// The Lua binding layer: publishes C++ namespaces, classes and functions to a
// Lua 5.1 state, and keeps references to Lua values (LuaRef).

#include "luabridge/ClassInfo.h"
#include "luabridge/LuaException.h"
#include "luabridge/Userdata.h"
#include "luabridge/Stack.h"
#include "luabridge/LuaRef.h"
#include "luabridge/CFunctions.h"
#include "luabridge/Namespace.h"
