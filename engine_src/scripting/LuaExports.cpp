// Lua state, script tables and binding keys for a host.
#include "EngineExports.h"
#include "LuaKeys.h"
#include "core/ExportGuard.h"
#include "core/session/GameSession.h"
#include "scripting/ScriptComponent.h"

lua_State* get_lua_state(QX::GameSession* session) {
  return session ? session->GetLuaState() : nullptr;
}

// Points into the component, so it is good for as long as the component lives; null in, null out.
QX::ExportTypes::ScriptTable* get_script_table(QX::ScriptComponent* component) {
  return component ? &component->lua_scripts : nullptr;
}

// The script environments use these addresses as light-userdata keys, compared by pointer, so a
// host must use these very values to reach the same entries.
void* get_function_name_table_key() { return QX::LuaKeys::GetFunctionNameTableKey(); }
void* get_member_table_key() { return QX::LuaKeys::GetMemberTableKey(); }
void* get_member_var_key() { return QX::LuaKeys::GetMemberVarKey(); }
void* get_script_fenv_key() { return QX::LuaKeys::GetScriptFenvKey(); }
void* get_is_serializeable_key() { return QX::LuaKeys::GetIsSerializeableKey(); }
void* get_is_property_key() { return QX::LuaKeys::GetIsPropertyKey(); }
