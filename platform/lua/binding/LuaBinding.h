#pragma once
// The Lua binding layer: publishes C++ namespaces, classes and functions to a
// Lua 5.1 state, and keeps references to Lua values (LuaRef).

#include "binding/ClassInfo.h"
#include "binding/LuaException.h"
#include "binding/Userdata.h"
#include "binding/Stack.h"
#include "binding/LuaRef.h"
#include "binding/CFunctions.h"
#include "binding/Namespace.h"
