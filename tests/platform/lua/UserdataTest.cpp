// Pushing objects by copy and by pointer, their destruction by the collector,
// and the diagnostics for types that were never published.

#include "LuaTestState.h"

#include <LuaDiagnostics.h>

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

using ::testing::EndsWith;

namespace {

using luabridge::Stack;
using luabridge::Userdata;
using luabridge::UserdataValue;

// Adds a forced full collection to the shared Lua fixture, so a test can drop its last reference
// and check for destruction on the very next line, without waiting for the collector's own pace.
class LuaBindingUserdataTest : public LuaBindingTest {
 protected:
  void Collect() { lua_gc(L, LUA_GCCOLLECT, 0); }
};

TEST_F(LuaBindingUserdataTest, ValueCopiesAreDestroyedByTheCollector) {
  // The counter is static and shared between tests, so it must be zeroed before the first object
  // of the test is built.
  Tracked::alive = 0;
  {
    Tracked t;
    t.v = 5;
    SetGlobal("t", t);
    // Two objects live here: the local and the copy inside the userdata. Leaving the block
    // destroys the local, so the reads of t.v below can only be answered by Lua's copy.
    EXPECT_EQ(Tracked::alive, 2);
  }
  EXPECT_EQ(Eval<int>("t.v"), 5);
  // The returned object has no reference left once the expression ends, so the collection below
  // must destroy it as well as t to reach zero.
  EXPECT_EQ(Eval<int>("MakeTracked(4).v"), 4);
  EXPECT_EQ(Run("t = nil"), "");
  Collect();
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(LuaBindingUserdataTest, PointersReferToTheObjectAndAreNeverDestroyedByLua) {
  Tracked::alive = 0;
  Tracked t;
  SetGlobal("t", &t);
  // The write goes through the pointer into the C++ object, which is why t.v still reads 8 after
  // the userdata is gone.
  EXPECT_EQ(Run("t.v = 8; t = nil"), "");
  Collect();
  EXPECT_EQ(Tracked::alive, 1);
  EXPECT_EQ(t.v, 8);
  SetGlobal("none", static_cast<Tracked*>(nullptr));
  EXPECT_TRUE(Eval<bool>("none == nil"));
}

TEST_F(LuaBindingUserdataTest, GcCalledByHandRunsOnceAndOnlyOnOwnUserdata) {
  Tracked::alive = 0;
  SetGlobal("t", Tracked{});
  // The first call hands __gc a file handle, which it must leave alone. The second destroys the
  // object early while the variable t still refers to its userdata.
  EXPECT_EQ(Run("getmetatable(t).__gc(io.stdout); getmetatable(t).__gc(t)"), "");
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_THAT(Run("return t.v"), EndsWith("object was destroyed)"));
  EXPECT_EQ(Run("t = nil"), "");
  // This collection runs __gc a second time on the same userdata. A repeated destructor call would
  // take the counter to -1.
  Collect();
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_EQ(Run("io.stdout:write('')"), "");

  // The other metamethods called by hand on foreign values.
  Counter counter;
  SetGlobal("c", &counter);
  // Reading through a foreign receiver yields nil, while writing through one raises an error that
  // names the member.
  EXPECT_TRUE(Eval<bool>("getmetatable(c).__index(5, 'x') == nil"));
  EXPECT_TRUE(Eval<bool>("getmetatable(geo).__index(5, 'x') == nil"));
  EXPECT_THAT(Run("getmetatable(c).__newindex(5, 'x', 1)"), EndsWith("no member named 'x'"));
  EXPECT_THAT(Run("getmetatable(geo).__newindex(5, 'x', 1)"), EndsWith("no writable variable 'x'"));
  EXPECT_THAT(Run("getmetatable(c).__propget.Value(io.stdout)"), EndsWith("(Counter expected, got userdata)"));
}

TEST_F(LuaBindingUserdataTest, UnpublishedValueIsReportedAndCarriesNoMembers) {
  testing::internal::CaptureStderr();
  // The push still leaves a value on the stack. What it lacks is a metatable with the type's
  // members, so indexing it fails in Lua itself.
  Stack<Unpublished>::push(L, Unpublished{3});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: type Unpublished was not registered in luabridge.\n");
  EXPECT_EQ(QX::LuaUtil::GetUserdataTypeName(L, -1),
            "Stack index -1 is a userdata, but not a luabridge userdata (no __type field).");
  lua_setglobal(L, "u");
  EXPECT_THAT(Run("return u.v"), EndsWith("attempt to index global 'u' (a userdata value)"));
  EXPECT_EQ(Eval<std::string>("type(u)"), "userdata");

  // A pointer owns nothing: pushed silently, as a value without members.
  Unpublished object;
  testing::internal::CaptureStderr();
  Stack<Unpublished*>::push(L, &object);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // lua_getmetatable pushes nothing when there is no metatable, so the single pop below removes
  // just the userdata.
  EXPECT_FALSE(lua_getmetatable(L, -1));
  lua_pop(L, 1);
}

TEST_F(LuaBindingUserdataTest, PlaceGivesStorageForTheCallersValue) {
  // Place leaves the userdata on the stack and returns raw storage, so the caller must construct
  // the object before Lua uses or collects it.
  new (UserdataValue<Tracked>::Place(L)) Tracked();
  lua_setglobal(L, "placed");
  EXPECT_EQ(Run("placed.v = 12"), "");
  EXPECT_EQ(Eval<int>("placed.v"), 12);

  Tracked::alive = 0;
  testing::internal::CaptureStderr();
  new (UserdataValue<Unpublished>::Place(L)) Unpublished{1};
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: type Unpublished was not registered in luabridge.\n");
  lua_pop(L, 1);
}

TEST_F(LuaBindingUserdataTest, ArgumentOfAnUnpublishedClassIsReported) {
  Counter counter;
  SetGlobal("c", &counter);
  testing::internal::CaptureStderr();
  std::string error = Run("TakeUnpublished(c)");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "You probably didn't register a type: Unpublished\n");
  EXPECT_THAT(error, EndsWith("bad argument #1 to 'TakeUnpublished' (Unpublished expected, got Counter)"));
  // nil gets past the class check that refused the Counter, and the function answers it with -1.
  EXPECT_EQ(Eval<int>("TakeUnpublished(nil)"), -1);
}

// A weak handle to a Counter, as the engine's handles are: a shared cell that
// empties when the object goes.
struct CounterHandle {
  std::shared_ptr<Counter*> cell;
};

// The throw reaches Lua as an error ending in the same text. The cell pointer itself must be set,
// as only its content is tested.
int HandleGet(CounterHandle const* h) {
  if (!*h->cell) {
    throw std::runtime_error("dead handle");
  }
  return (*h->cell)->Get();
}

// Pushes one boolean and returns 1, the number of Lua results. It doesn't look at the requested
// name; "alive" reaches it because no such member is registered.
int HandleLookup(CounterHandle* h, lua_State* L) {
  lua_pushboolean(L, *h->cell != nullptr);
  return 1;
}

TEST_F(LuaBindingUserdataTest, HandleValuesCarryMembersAndReleaseTheirCell) {
  luabridge::getGlobalNamespace(L)
      .beginClass<CounterHandle>("CounterHandle")
      .addFunction("Get", &HandleGet)
      .addExtensionProperty(&HandleLookup)
      .endClass();
  Counter counter;
  counter.SetValue(5);
  auto cell = std::make_shared<Counter*>(&counter);
  new (UserdataValue<CounterHandle>::Place(L)) CounterHandle{cell};
  lua_setglobal(L, "h");
  EXPECT_EQ(cell.use_count(), 2);
  EXPECT_EQ(Eval<int>("h:Get()"), 5);
  EXPECT_TRUE(Eval<bool>("h.alive"));

  *cell = nullptr;  // the object is gone: the member must not run
  EXPECT_THAT(Run("h:Get()"), EndsWith("dead handle"));
  EXPECT_FALSE(Eval<bool>("h.alive"));
  EXPECT_EQ(Run("h = nil"), "");
  Collect();
  // Back to the local holder alone: collecting h ran the handle's destructor, which gave up its
  // share of the cell.
  EXPECT_EQ(cell.use_count(), 1);
}

// The false asks for a mutable object. On a const or foreign argument get raises a Lua error, so
// Add isn't reached.
int FetchMutableCounter(lua_State* L) {
  Counter* c = Userdata::get<Counter>(L, 1, false);
  c->Add(1);
  return 0;
}

TEST_F(LuaBindingUserdataTest, GetClassFollowsTheParentChainAndRaisesLuaErrors) {
  Circle circle(1.0);
  SetGlobal("k", &circle);
  lua_getglobal(L, "k");
  // The object was pushed as a Circle; asking for its parent class Shape succeeds, and true
  // accepts read-only access.
  Userdata* ud = Userdata::getClass<Shape>(L, -1, true);
  EXPECT_EQ(ud->getPointer(), static_cast<void*>(&circle));
  EXPECT_EQ(Userdata::get<Shape>(L, -1, true), static_cast<Shape*>(&circle));
  lua_pop(L, 1);

  Counter counter;
  SetGlobal("cc", static_cast<Counter const*>(&counter));
  lua_pushcfunction(L, &FetchMutableCounter);
  lua_setglobal(L, "fetch");
  EXPECT_THAT(Run("fetch(cc)"), EndsWith("bad argument #1 to 'fetch' (cannot be const)"));
  EXPECT_THAT(Run("fetch(k)"), EndsWith("bad argument #1 to 'fetch' (Counter expected, got Circle)"));
  // Still zero, so neither refused call changed the counter.
  EXPECT_EQ(counter.GetValue(), 0);
}

}  // namespace
