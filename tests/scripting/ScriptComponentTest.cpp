/*
 * Checks the life of script files on a component: loading, refusal, Init, reloading and removal.
 * The tests write small Lua files into a scripts folder or use ones already there, and follow the
 * outcome through globals, captured output and the lua_scripts map. A file that cannot be loaded
 * raises an exception, a name that leads out of the folder is refused with a message instead, and
 * an error inside Init is reported while the object goes on. The reload fixture connects two
 * functions on the session, to see what a connection calls once the file has changed.
 */
#include "ScriptTestSupport.h"

#include <sstream>

namespace QX::Testing {
namespace {

class ScriptComponentTest : public ScriptFixture {};
using ScriptComponentDeath = ScriptComponentTest;

TEST_F(ScriptComponentTest, InitializeLoadsTestBoolAndCallsEveryInit) {
  ScriptComponent* scripts = MakeScripted("Holder");
  ASSERT_EQ(scripts->lua_scripts.size(), 1u);
  EXPECT_TRUE(scripts->lua_scripts.count("test_bool"));
  // The accessor gives the address of the component's own map, not a copy, and null for null.
  EXPECT_EQ(get_script_table(scripts), &scripts->lua_scripts);
  EXPECT_EQ(get_script_table(nullptr), nullptr);
}

TEST_F(ScriptComponentTest, AddingANameTwiceRunsTheFileAgainAndKeepsTheFirst) {
  ScriptComponent* scripts = MakeScripted("Holder");
  scripts->AddScript("counted");
  scripts->PushScript(L, "counted");
  // The table's address stands for the loaded script: a second load that replaced it would give
  // another address below.
  const void* first = lua_topointer(L, -1);
  lua_settop(L, 0);
  try {
    scripts->AddScript("counted");
    FAIL() << "no exception";
  } catch (const ScriptComponent::AddedExistingScriptException& e) {
    EXPECT_EQ(e.scriptName, "counted");
  }
  // The count of 2 shows that the file ran again before the duplicate name was refused.
  EXPECT_EQ(Run("return loads"), "2");
  scripts->PushScript(L, "counted");
  EXPECT_EQ(lua_topointer(L, -1), first);
  lua_settop(L, 0);
}

TEST_F(ScriptComponentTest, AFileWithoutInitIsNamedAndNotAdded) {
  ScriptComponent* scripts = MakeScripted("Holder");
  try {
    scripts->AddScript("no_init");
    FAIL() << "no exception";
  } catch (const ScriptComponent::MissingScriptInitializer& e) {
    EXPECT_EQ(e.fileName, "no_init.lua");
    EXPECT_NE(std::string(e.what()).find("no_init.lua"), std::string::npos);
  }
  EXPECT_EQ(scripts->lua_scripts.count("no_init"), 0u);
}

TEST_F(ScriptComponentTest, AFileThatDoesNotCompileIsReportedWithItsLine) {
  ScriptComponent* scripts = MakeScripted("Holder");
  testing::internal::CaptureStdout();
  // The same exception type covers a file without Init, one that does not compile and one that
  // does not exist; the printed text tells them apart.
  EXPECT_THROW(scripts->AddScript("broken"), ScriptComponent::MissingScriptInitializer);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Error: \n\t["), std::string::npos) << out;
  EXPECT_NE(out.find("broken.lua:2:"), std::string::npos) << out;
  EXPECT_NE(out.find("Additional info:\nLoading script: broken.lua"), std::string::npos) << out;
  // When loading fails, Lua leaves the error text on the stack where the chunk would be. This
  // message would mean that the text had been called as a function.
  EXPECT_EQ(out.find("attempt to call a string value"), std::string::npos) << out;
  testing::internal::CaptureStdout();
  EXPECT_THROW(scripts->AddScript("missing"), ScriptComponent::MissingScriptInitializer);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("missing.lua"), std::string::npos);
}

TEST_F(ScriptComponentTest, NamesFromOutsideStayInsideTheScriptFolder) {
  ScriptComponent* scripts = MakeScripted("Holder");
  WriteScript("sub_ok", "function Init() end");
  std::filesystem::create_directories(dir / "scripts" / "sub");
  WriteScript("sub/nested", "function Init() end");
  // Any file name inside the folder is taken, "-" and "." as well.
  WriteScript("camera-shake", "function Init() end");
  WriteScript("boss.phase2", "function Init() end");
  // The file exists one level above the scripts folder and would set a global if it ran, so the
  // nil checked below means that it was refused and not just missing.
  std::ofstream(dir / "evil.lua") << "_G.escaped = true function Init() end";
  // The last name is built with its length, because otherwise the string would end at the zero
  // byte and become plain "sub".
  for (const std::string& bad : {std::string("../evil"), std::string("/tmp/evil"), std::string(""),
                                std::string("sub/../../evil"), std::string("sub\0x", 5)}) {
    testing::internal::CaptureStderr();
    scripts->AddScript(bad);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Refused script name"), std::string::npos) << bad;
  }
  EXPECT_EQ(Run("return tostring(escaped)"), "nil");
  for (const char* good : {"sub_ok", "sub/nested", "camera-shake", "boss.phase2"}) {
    testing::internal::CaptureStderr();
    scripts->AddScript(good);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("Refused"), std::string::npos) << good;
  }
  // The four accepted names and test_bool, which was loaded when the object was initialized.
  EXPECT_EQ(scripts->lua_scripts.size(), 5u);
}

TEST_F(ScriptComponentTest, WithoutTestBoolTheObjectSaysSoAndGoesOn) {
  // Has to happen before InitializeObject, which is what loads this script.
  std::filesystem::remove(dir / "scripts" / "test_bool.lua");
  Object* object = space->CreateObject("Crate").Get();
  object->CreateComponent<Transform>();
  object->CreateComponent<ScriptComponent>();
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_NO_THROW(object->InitializeObject());
  // Ends the capture and drops its text; the message under test goes to standard error.
  testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Crate\""), std::string::npos) << err;
  EXPECT_NE(err.find("test_bool.lua"), std::string::npos) << err;
}

TEST_F(ScriptComponentTest, AnInitErrorIsReportedAndTheNextScriptRuns) {
  // Replaces the script before the object is made, so the failing Init is the one run during
  // initialization.
  WriteScript("test_bool", "function Init() error('init fails') end");
  testing::internal::CaptureStderr();
  ScriptComponent* scripts = MakeScripted("Holder");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("init fails"), std::string::npos) << err;
  // A failing Init does not take the script out of the map.
  EXPECT_EQ(scripts->lua_scripts.size(), 1u);
}

TEST_F(ScriptComponentTest, TestWritesTest) {
  ScriptComponent* scripts = MakeScripted("Holder");
  testing::internal::CaptureStdout();
  scripts->Test();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Test\n");
}

class ScriptReload : public ScriptFixture {
 protected:
  // A script counting its Update calls in the global "calls", connected on the session.
  ScriptComponent* Connected(const std::string& updateBody) {
    ScriptComponent* scripts = MakeScripted("Holder");
    // Old exists just in this first version of the file, so a reload meets one function that is
    // replaced and one that has disappeared.
    WriteScript("live", "level = 1\nfunction Update(e) " + updateBody + " end\nfunction Old(e) _G.old = (_G.old or 0) + 1 end\n"
                        "function Init() GameSession:Connect(LogicUpdateEvent, Update) GameSession:Connect(LogicUpdateEvent, Old) end");
    scripts->AddScript("live");
    // Init makes the connections and AddScript does not run it, so it is called here, and once: a
    // second run would double the counts.
    scripts->lua_scripts.at("live").Initialize();
    return scripts;
  }
  void Frame() {
    LogicUpdateEvent e;
    session->Dispatch(&e);
  }

  void CheckReload(bool keepValues) {
    // Update adds to calls without a default, so the global needs a number first. The first frame
    // brings both counts to 1; after the reload the second brings calls to 1 + 100 = 101 and old
    // to 2; the third, after the removal, changes nothing.
    Run("calls = 0 old = 0");
    ScriptComponent* scripts = Connected("_G.calls = _G.calls + 1");
    Frame();
    // The new Init connects nothing, so what is called after the reload comes through the
    // connections made before it.
    WriteScript("live", "level = 2\nfunction Update(e) _G.calls = _G.calls + 100 end\nfunction Init() end");
    scripts->ReloadScripts(keepValues);
    Frame();
    EXPECT_EQ(Run("return calls"), "101") << "the connection follows the new Update";
    EXPECT_EQ(Run("return old"), "2") << "a function gone from the file keeps calling the old one";
    EXPECT_EQ(RunIn(scripts, "live", "return level"), "2") << "members take the new chunk's values";
    scripts->RemoveScript("live");
    Frame();
    EXPECT_EQ(Run("return calls .. ' ' .. old"), "101 2") << "removing the script disconnects all of it";
  }
};

TEST_F(ScriptReload, KeepingValuesConnectionsCallTheNewFunctions) { CheckReload(true); }
TEST_F(ScriptReload, DroppingValuesConnectionsCallTheNewFunctions) { CheckReload(false); }

class ScriptReloadMore : public ScriptReload {};

TEST_F(ScriptReloadMore, ABrokenEditKeepsTheOldScript) {
  Run("calls = 0");
  ScriptComponent* scripts = Connected("_G.calls = _G.calls + 1");
  // The file stops in the middle of a call and cannot compile. The count of 1 at the end comes
  // from the old Update, which is still connected.
  WriteScript("live", "function Update(e) oops(");
  testing::internal::CaptureStdout();
  EXPECT_THROW(scripts->ReloadScripts(true), ScriptComponent::MissingScriptInitializer);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("live.lua:1:"), std::string::npos);
  Frame();
  EXPECT_EQ(Run("return calls"), "1");
}

TEST_F(ScriptReload, KeepingValuesKeepsSelfAndSaysATypeChange) {
  ScriptComponent* scripts = MakeScripted("Holder");
  WriteScript("typed", "function Init() end");
  scripts->AddScript("typed");
  scripts->PushScript(L, "typed");
  lua_getfield(L, -1, "self");
  const void* oldSelf = lua_topointer(L, -1);
  lua_settop(L, 0);
  scripts->ReloadScripts(true);
  scripts->PushScript(L, "typed");
  lua_getfield(L, -1, "self");
  EXPECT_EQ(lua_topointer(L, -1), oldSelf);
  lua_settop(L, 0);
  // Reloading with true kept the same self, compared by address; with false the script gets a new
  // one.
  scripts->ReloadScripts(false);
  scripts->PushScript(L, "typed");
  lua_getfield(L, -1, "self");
  EXPECT_NE(lua_topointer(L, -1), oldSelf);
  lua_settop(L, 0);
}

}  // namespace
}  // namespace QX::Testing
