// The six script keys, the protected call with its report, and the value
// descriptions used in error output.

#include "LuaTestState.h"

#include <LuaDiagnostics.h>
#include <LuaKeys.h>

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace {

using namespace QX;

class LuaBindingDiagnosticsTest : public LuaBindingTest {};

TEST_F(LuaBindingDiagnosticsTest, SixDistinctStableKeys) {
  void* const keys[] = {LuaKeys::GetFunctionNameTableKey(), LuaKeys::GetMemberTableKey(),
                        LuaKeys::GetMemberVarKey(),         LuaKeys::GetScriptFenvKey(),
                        LuaKeys::GetIsSerializeableKey(),   LuaKeys::GetIsPropertyKey()};
  // A set drops duplicates, so a size of 6 proves that no two keys share an address.
  EXPECT_EQ(std::set<void*>(std::begin(keys), std::end(keys)).size(), 6u);
  // A second call must return the same address, otherwise a value stored under the key could not
  // be found again.
  EXPECT_EQ(LuaKeys::GetMemberTableKey(), keys[1]);

  // As light userdata they are six different table keys.
  lua_newtable(L);
  for (void* key : keys) {
    lua_pushlightuserdata(L, key);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
  }
  int count = 0;
  lua_pushnil(L);
  // lua_next replaces the key with the next key and value. Popping only the value leaves the key
  // for the following step, and at the end just the table remains.
  while (lua_next(L, -2) != 0) {
    ++count;
    lua_pop(L, 1);
  }
  EXPECT_EQ(count, 6);
  lua_pushlightuserdata(L, LuaKeys::GetMemberTableKey());
  lua_rawget(L, -2);
  EXPECT_TRUE(lua_toboolean(L, -1));
  lua_pop(L, 2);
}

TEST_F(LuaBindingDiagnosticsTest, CheckedPCallReportsOnStandardOutputAndKeepsTheMessage) {
  struct Case {
    char const* info;
    char const* expected;
  };
  // The outer brackets belong to the report; the inner ones are Lua's chunk name, which for a
  // loaded string is its own source. With a null info the "Additional info" part is left out
  // entirely.
  Case const cases[] = {
      {"Loading script: x.lua", "Error: \n\t[[string \"error('bad')\"]:1: bad]\nAdditional info:\nLoading script: x.lua"},
      {nullptr, "Error: \n\t[[string \"error('bad')\"]:1: bad]\n"},
  };
  for (auto const& tc : cases) {
    int top = lua_gettop(L);
    luaL_loadstring(L, "error('bad')");
    testing::internal::CaptureStdout();
    LuaUtil::CheckedPCall(L, 0, 0, 0, tc.info);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), tc.expected);
    // The failed call takes the function off the stack and puts the message there, so the height
    // is one above the start. The caller has to remove it.
    ASSERT_EQ(lua_gettop(L), top + 1);
    EXPECT_STREQ(lua_tostring(L, -1), "[string \"error('bad')\"]:1: bad");
    lua_settop(L, top);
  }

  luaL_loadstring(L, "error('bad')");
  testing::internal::CaptureStdout();
  // The extra text may also be given as a std::string.
  LuaUtil::CheckedPCall(L, 0, 0, 0, std::string("more"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: \n\t[[string \"error('bad')\"]:1: bad]\nAdditional info:\nmore");
  lua_pop(L, 1);

  luaL_loadstring(L, "return 1, 2");
  testing::internal::CaptureStdout();
  // On success nothing is printed even though info was given, and both results stay on the stack
  // with 2 on top.
  LuaUtil::CheckedPCall(L, 0, 2, 0, "unused");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(lua_tointeger(L, -1), 2);
  lua_pop(L, 2);
}

TEST_F(LuaBindingDiagnosticsTest, GetUserdataTypeNameDescribesEachKind) {
  Counter counter;
  int marker = 0;
  lua_pushnumber(L, 4);
  lua_pushlightuserdata(L, &marker);
  luabridge::Stack<Counter*>::push(L, &counter);
  luabridge::Stack<Counter const*>::push(L, &counter);
  lua_getglobal(L, "io");
  lua_getfield(L, -1, "stdout");
  // Removing the io table leaves only stdout in its place. The stack is then 1 number, 2 light
  // userdata, 3 Counter, 4 constant Counter, 5 stdout and 6 table, so index -3 below means 4 and
  // -1 means 6.
  lua_remove(L, -2);
  lua_newtable(L);
  int top = lua_gettop(L);

  // The text of a pointer differs between standard libraries, so the expected string is built with
  // a stream instead of being written out.
  std::ostringstream pointer;
  pointer << static_cast<void*>(&marker);
  EXPECT_EQ(LuaUtil::GetUserdataTypeName(L, 1), "Stack index 1 is not a userdata or lightuserdata.");
  EXPECT_EQ(LuaUtil::GetUserdataTypeName(L, 2), "Stack index 2 is a lightuserdata: " + pointer.str());
  EXPECT_EQ(LuaUtil::GetUserdataTypeName(L, 3), "Stack index 3 is a userdata of type Counter.");
  // The message repeats the index as it was passed in, not its absolute form.
  EXPECT_EQ(LuaUtil::GetUserdataTypeName(L, -3), "Stack index -3 is a userdata of type const Counter.");
  EXPECT_EQ(LuaUtil::GetUserdataTypeName(L, 5),
            "Stack index 5 is a userdata, but not a luabridge userdata (no __type field).");
  EXPECT_EQ(LuaUtil::GetUserdataTypeName(L, -1), "Stack index -1 is not a userdata or lightuserdata.");
  EXPECT_EQ(lua_gettop(L), top);
  lua_settop(L, 0);
}

TEST_F(LuaBindingDiagnosticsTest, DumpKeysListsStringKeys) {
  struct Case {
    char const* table;
    char const* expected;
  };
  // Only string keys are shown by name. {true} has the number 1 as its key and so counts as
  // unknown, and a value that is not a table gives the same text as an empty one.
  Case const cases[] = {
      {"{}", "| \n"},
      {"{alpha = 1}", "| alpha | \n"},
      {"{true}", "| Unknown type | \n"},
      {"{[print] = 1}", "| Unknown type | \n"},
      {"5", "| \n"},
  };
  for (auto const& tc : cases) {
    ASSERT_EQ(luaL_loadstring(L, (std::string("return ") + tc.table).c_str()), 0);
    lua_call(L, 0, 1);
    // The nil puts the table at -2. Any push inside DumpKeys shifts what -2 means, so the index
    // has to be resolved before the walk starts.
    lua_pushnil(L);  // the relative index must not move while it runs
    EXPECT_EQ(LuaUtil::DumpKeys(L, -2), tc.expected) << tc.table;
    EXPECT_EQ(lua_gettop(L), 2);
    lua_settop(L, 0);
  }
  ASSERT_EQ(luaL_loadstring(L, "return {a = 1, b = 2, [3] = 3}"), 0);
  lua_call(L, 0, 1);
  std::string text = LuaUtil::DumpKeys(L, 1);
  // Lua does not fix the order in which keys are visited, so only the total length and the single
  // entries are compared.
  EXPECT_EQ(text.size(), std::string("| a | b | Unknown type | \n").size());
  EXPECT_NE(text.find("a | "), std::string::npos);
  EXPECT_NE(text.find("b | "), std::string::npos);
  lua_settop(L, 0);
}

}  // namespace
