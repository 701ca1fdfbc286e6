/*
 * Checks where the names of a loaded script live. Its functions sit directly in the environment
 * table, while other globals set by the file go into a member table stored under an exported key,
 * so a raw read of them gives nil. Names found in neither come from the real globals.
 */
#include "ScriptTestSupport.h"

#include "LuaKeys.h"

namespace QX::Testing {
namespace {

class ScriptEnvironment : public ScriptFixture {};

TEST_F(ScriptEnvironment, FunctionsAreFieldsAndOtherGlobalsAreMembers) {
  ScriptComponent* scripts = MakeScripted("Holder");
  scripts->AddScript("environment");
  EXPECT_EQ(RunIn(scripts, "environment", "return type(rawget(getfenv(1), 'f'))"), "function");
  EXPECT_EQ(RunIn(scripts, "environment", "return tostring(rawget(getfenv(1), 'x'))"), "nil");
  EXPECT_EQ(RunIn(scripts, "environment", "return f()"), "5");
  Run("y = 'global y'");
  // After loading, g cannot add a new global: readY still sees the outer y. Its write to an
  // existing member does count, and takes f from 5 to 7.
  EXPECT_EQ(RunIn(scripts, "environment", "g() return readY()"), "global y") << "new globals after loading are dropped";
  EXPECT_EQ(RunIn(scripts, "environment", "return f()"), "7") << "an existing member is updated";
  Run("y = nil");
  EXPECT_EQ(RunIn(scripts, "environment", "return tostring(readY())"), "nil");
}

TEST_F(ScriptEnvironment, MembersLiveUnderTheExportedKeys) {
  ScriptComponent* scripts = MakeScripted("Holder");
  scripts->AddScript("environment");
  scripts->PushScript(L, "environment");
  // A member is itself a table that holds its value under a second key, so the way to 5 leads
  // through the member table and the entry x.
  lua_pushlightuserdata(L, get_member_table_key());
  lua_rawget(L, -2);
  ASSERT_TRUE(lua_istable(L, -1));
  lua_getfield(L, -1, "x");
  ASSERT_TRUE(lua_istable(L, -1));
  lua_pushlightuserdata(L, LuaKeys::GetMemberVarKey());
  lua_rawget(L, -2);
  EXPECT_EQ(lua_tonumber(L, -1), 5);
  lua_settop(L, 0);
  EXPECT_EQ(RunIn(scripts, "environment", "return tostring(printIsGlobal())"), "true") << "standard functions come from _G";
}

TEST_F(ScriptEnvironment, PushScriptOfAnUnknownNamePushesNil) {
  ScriptComponent* scripts = MakeScripted("Holder");
  // Something is pushed even when the name is unknown, so the caller has to clear the stack in
  // both cases.
  EXPECT_FALSE(scripts->PushScript(L, "nothing"));
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);
  EXPECT_TRUE(scripts->PushScript(L, "test_bool"));
  EXPECT_TRUE(lua_istable(L, -1));
  lua_settop(L, 0);
}

}  // namespace
}  // namespace QX::Testing
