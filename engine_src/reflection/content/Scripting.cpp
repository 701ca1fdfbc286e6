// The registration of the classes of engine_src/scripting/, one function a class;
// RegisterAll runs them in the order of registration.

#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"

namespace rtti::content {

using namespace QX;

// Registers the two classes that tie Lua scripts to the engine, each from a table of bound methods
// and a table of raw fields handed to RegisterClass. Neither table uses property labels and no
// dependency is given, so the rows say only what can be called or reached.
void RegisterLuaUtilLuaScript(rtti_container& db) {
  using C = QX::LuaUtil::LuaScript;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"PushFunctionEnvironment ()", "void", reg::BindMethodAs<C, void(), &C::PushFunctionEnvironment>()},
  };
  const reg::FieldRow fields[] = {
    {"fenv_ref", "luabridge::LuaRef", reg::FieldOf<C, luabridge::LuaRef>(&C::fenv_ref)},
    {"L", "lua_State *", reg::FieldOf<C, lua_State *>(&C::L)},
  };
  reg::RegisterClass<C>(db, "QX::LuaUtil::LuaScript", methods, fields);
}

void RegisterScriptComponent(rtti_container& db) {
  using C = QX::ScriptComponent;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"AddScript (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::AddScript>()},
    {"RemoveScript (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::RemoveScript>()},
    {"PushScript (lua_State *,std::string)", "bool", reg::BindMethodAs<C, bool(lua_State *, std::string), &C::PushScript>()},
    {"ReloadScripts (bool)", "void", reg::BindMethodAs<C, void(bool), &C::ReloadScripts>()},
    {"Test ()", "void", reg::BindMethodAs<C, void(), &C::Test>()},
  };
  // The map holds LuaScript objects by value under a string key, so one key stands for at most one
  // script. The type text says LuaUtil::LuaScript, as the template argument does with QX open,
  // while the class itself is registered as QX::LuaUtil::LuaScript; the two texts are not the same
  // string.
  const reg::FieldRow fields[] = {
    {"lua_scripts", "std::unordered_map<std::string, LuaUtil::LuaScript>", reg::FieldOf<C, std::unordered_map<std::string, LuaUtil::LuaScript>>(&C::lua_scripts)},
  };
  reg::RegisterClass<C>(db, "QX::ScriptComponent", methods, fields);
}

}  // namespace rtti::content
