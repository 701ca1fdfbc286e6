// Lua state and binding keys for a host.
// These answer as a host expects when nothing is loaded: null, 0 or false.
#include "EngineExports.h"
#include "core/GameSession.h"

namespace {
// Light-userdata keys: only their addresses matter, and they must differ.
char gFunctionNameTableKey, gMemberTableKey, gMemberVarKey, gScriptFenvKey, gIsSerializeableKey,
    gIsPropertyKey;
}  // namespace

lua_State* get_lua_state(QX::GameSession* session) {
  return session ? session->GetLuaState() : nullptr;
}

QX::ExportTypes::ScriptTable* get_script_table(QX::ScriptComponent*) {
  return nullptr;
}

void* get_function_name_table_key() {
  return &gFunctionNameTableKey;
}

void* get_member_table_key() {
  return &gMemberTableKey;
}

void* get_member_var_key() {
  return &gMemberVarKey;
}

void* get_script_fenv_key() {
  return &gScriptFenvKey;
}

void* get_is_serializeable_key() {
  return &gIsSerializeableKey;
}

void* get_is_property_key() {
  return &gIsPropertyKey;
}
