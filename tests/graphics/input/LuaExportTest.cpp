extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <string>

#include "InputTestSupport.h"
#include "binding/LuaBinding.h"

namespace QX::Input {
namespace {

using namespace Testing;

// The "Keyboard" table as scripts see it, with "Key" published the way the
// script interface publishes it.
class InputLuaExport : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Names and codes must be in the records before the export, which files each key under its
    // name and leaves out those with code -1.
    InitializeKeyTable(nullptr);
    L = luaL_newstate();
    luaL_openlibs(L);
    // Key has to be registered before the export pushes Key pointers into the table, or scripts
    // could not read their properties.
    luabridge::getGlobalNamespace(L)
        .beginClass<Key>("Key")
        .addProperty("Name", &Key::GetName)
        .addProperty("Keycode", &Key::GetCode)
        .addProperty("Pressed", &Key::IsPressed)
        .endClass();
    luabridge::LuaRef table = luabridge::newTable(L);
    luabridge::setGlobal(L, table, "Keyboard");
    // The reference and the global name the same Lua table, so keys added now are visible to
    // scripts.
    ExportKeysToLua(table, false);
  }
  void TearDown() override {
    lua_close(L);
    InputTest::TearDown();
  }

  std::string Run(const char* chunk) {
    if (luaL_dostring(L, chunk) != 0) {
      std::string error = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + error;
    }
    // lua_tostring gives null for nil and for booleans, which is why the chunks wrap such values
    // in tostring().
    std::string result = lua_tostring(L, -1) ? lua_tostring(L, -1) : "nil";
    lua_pop(L, 1);
    return result;
  }

  lua_State* L = nullptr;
};

TEST_F(InputLuaExport, NamedKeysReadTheirRecords) {
  EXPECT_EQ(Run("local k = Keyboard.SPACE return k.Name .. ' ' .. k.Keycode .. ' ' .. tostring(k.Pressed)"),
            "SPACE 32 false");
  GetKey(256)->SetState(Pressed);  // the script sees the live record
  EXPECT_EQ(Run("return tostring(Keyboard.ESCAPE.Pressed)"), "true");
  EXPECT_EQ(Run("return tostring(Keyboard.MENU)"), "nil");
}

TEST_F(InputLuaExport, EveryRecordWithACodeIsThere) {
  int withCode = 0;
  for (const Key* key = KeyTableBegin(); key != KeyTableEnd(); ++key) withCode += key->GetCode() != -1;
  // pairs visits each name once, so two keys under one name would make this count too small.
  EXPECT_EQ(Run("local n = 0 for _ in pairs(Keyboard) do n = n + 1 end return tostring(n)"),
            std::to_string(withCode));
}

}  // namespace
}  // namespace QX::Input
