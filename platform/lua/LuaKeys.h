#pragma once
// The six light-userdata keys under which script environments keep their
// engine-owned tables and flags. Each is the address of its own byte, the
// same for the whole process; the editor reads them through exports.

namespace QX::LuaKeys {

namespace detail {
inline char functionNameTableKey;
inline char memberTableKey;
inline char memberVarKey;
inline char scriptFenvKey;
inline char isSerializeableKey;
inline char isPropertyKey;
}  // namespace detail

// Environment field holding the function-name table.
inline void* GetFunctionNameTableKey() { return &detail::functionNameTableKey; }
// Environment field holding the member table.
inline void* GetMemberTableKey() { return &detail::memberTableKey; }
// Field of a member record holding the variable's value.
inline void* GetMemberVarKey() { return &detail::memberVarKey; }
// For the editor only.
inline void* GetScriptFenvKey() { return &detail::scriptFenvKey; }
// Flag key of member records, for the editor only.
inline void* GetIsSerializeableKey() { return &detail::isSerializeableKey; }
// Flag key of member records, for the editor only.
inline void* GetIsPropertyKey() { return &detail::isPropertyKey; }

}  // namespace QX::LuaKeys
