// References to Lua values: copies, comparison, release, garbage collection,
// indexing, globals and protected calls.

#include "LuaTestState.h"

#include <gmock/gmock.h>

using ::testing::EndsWith;

namespace {

using luabridge::LuaException;
using luabridge::LuaRef;

// Calls back into Lua from C++. If f fails, the exception passes out of here and the binding has
// to turn it into a Lua error for the calling script.
int Apply(LuaRef f, int x) { return f(x).cast<int>(); }

// Outlives the call to Keep, and as a global also the test body, so the fixture has to clear it.
LuaRef gKept;
void Keep(LuaRef f) { gKept = f; }

class LuaBindingRefTest : public LuaBindingTest {
 protected:
  LuaBindingRefTest() {
    luabridge::getGlobalNamespace(L).addFunction("Apply", &Apply).addFunction("Keep", &Keep);
  }
  // Runs before the base destructor closes the state, so the kept reference is dropped while its
  // state still exists.
  ~LuaBindingRefTest() override { gKept = LuaRef(); }
  void Collect() { lua_gc(L, LUA_GCCOLLECT, 0); }
};

TEST_F(LuaBindingRefTest, CopiesReferToTheSameValueAndCompareRaw) {
  LuaRef t = LuaRef::newTable(L);
  LuaRef copy = t;
  LuaRef other = LuaRef::newTable(L);
  EXPECT_TRUE(t == copy);
  EXPECT_FALSE(t == other);
  EXPECT_TRUE(t.isTable());

  // Equal under "__eq", but two different values.
  EXPECT_EQ(Run("a = Vec(1, 2); b = Vec(1, 2)"), "");
  LuaRef a = LuaRef::getGlobal(L, "a");
  // Each Vec call creates its own userdata. Lua's == would call EqVec and answer true, while
  // LuaRef compares identity without metamethods.
  EXPECT_FALSE(a == LuaRef::getGlobal(L, "b"));
  EXPECT_TRUE(a == LuaRef::getGlobal(L, "a"));

  // Releasing one copy must not affect the others, so t still holds the table afterwards.
  copy.release();
  EXPECT_TRUE(copy.isNil());
  EXPECT_TRUE(t.isTable());
  int top = lua_gettop(L);
  t.push();
  EXPECT_EQ(lua_type(L, -1), LUA_TTABLE);
  lua_pop(L, 1);
  EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(LuaBindingRefTest, ReferencedValuesSurviveCollectionUntilReleased) {
  // The counter is static and shared by all tests in the program, so it is reset before use.
  Tracked::alive = 0;
  EXPECT_EQ(Run("g = {value = 42}; h = MakeTracked(6)"), "");
  LuaRef table = LuaRef::getGlobal(L, "g");
  LuaRef tracked = LuaRef::getGlobal(L, "h");
  // With the globals cleared, the two LuaRefs are all that keeps the values from being collected.
  EXPECT_EQ(Run("g = nil; h = nil"), "");
  Collect();
  EXPECT_EQ(table["value"].cast<int>(), 42);
  EXPECT_EQ(tracked["v"].cast<int>(), 6);
  EXPECT_EQ(Tracked::alive, 1);
  {
    // The copy alone must keep the object alive after tracked is released. When the scope ends the
    // last reference goes, and the next collection brings the count from 1 to 0.
    LuaRef second = tracked;
    tracked.release();
    Collect();
    EXPECT_EQ(Tracked::alive, 1);
  }
  Collect();
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(LuaBindingRefTest, IndexingReadsAndWritesThroughMetamethods) {
  LuaRef t = LuaRef::newTable(L);
  t["a"] = 5;
  t["name"] = std::string("box");
  luabridge::setGlobal(L, t, "t");
  EXPECT_EQ(Eval<int>("t.a"), 5);
  EXPECT_EQ(Eval<std::string>("t.name"), "box");
  EXPECT_TRUE(t["missing"].isNil());

  EXPECT_EQ(Run("p = setmetatable({}, {__index = function(_, k) return k .. '!' end})"), "");
  EXPECT_EQ(LuaRef::getGlobal(L, "p")["hey"].cast<std::string>(), "hey!");

  Counter counter;
  luabridge::setGlobal(L, &counter, "c");
  LuaRef c = LuaRef::getGlobal(L, "c");
  // Assignment through the index runs the class's __newindex, so SetValue is called and Doubled
  // then reads 2 * 4 = 8.
  c["Value"] = 4;  // a property setter
  EXPECT_EQ(counter.GetValue(), 4);
  EXPECT_EQ(c["Doubled"].cast<int>(), 8);
  // A failed assignment prints its message before throwing. Capturing stderr checks that text and
  // keeps it out of the test output.
  testing::internal::CaptureStderr();
  EXPECT_THROW(c["bogus"] = 1, LuaException);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), EndsWith("no member named 'bogus'\n"));
}

TEST_F(LuaBindingRefTest, CallsPassArgumentsAndReturnTheResult) {
  EXPECT_EQ(Run("function add(a, b) return a + b end; function bump(c) c:Add(3) end"), "");
  EXPECT_EQ(LuaRef::getGlobal(L, "add")(2, 3).cast<int>(), 5);
  Counter counter;
  // The counter is passed by pointer, so the script's Add(3) changes this very object.
  LuaRef::getGlobal(L, "bump")(&counter);
  EXPECT_EQ(counter.GetValue(), 3);
  EXPECT_EQ(Eval<int>("Apply(function(x) return x * 10 end, 4)"), 40);
}

TEST_F(LuaBindingRefTest, FailedCallPrintsTheMessageAndThrowsIt) {
  EXPECT_EQ(Run("function boom() error('boom') end"), "");
  int top = lua_gettop(L);
  testing::internal::CaptureStderr();
  std::string what;
  try {
    LuaRef::getGlobal(L, "boom")();
    ADD_FAILURE() << "no exception";
  } catch (LuaException const& e) {
    what = e.what();
  }
  EXPECT_EQ(what, "[string \"function boom() error('boom') end\"]:1: boom");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), what + "\n");
  // The height must be restored although the call left by an exception; otherwise every failed
  // call would leave something on the stack.
  EXPECT_EQ(lua_gettop(L), top);

  // Calling a value that is not a function fails the same way.
  testing::internal::CaptureStderr();
  EXPECT_THROW(LuaRef(L, 5)(), LuaException);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "attempt to call a number value\n");
}

TEST_F(LuaBindingRefTest, ErrorInsideANestedCallReachesTheOuterCaller) {
  testing::internal::CaptureStderr();
  // Level 0 tells error to add no position, so the message is exactly "inner". It travels from the
  // Lua function to the LuaRef call in Apply, out as an exception, and back into Lua as an error
  // that Run catches.
  std::string error = Run("Apply(function() error('inner', 0) end, 1)");
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "inner\n");
  EXPECT_EQ(error, "inner");
  EXPECT_EQ(Run("function outer() Apply(function() error('deep', 0) end, 1) end"), "");
  testing::internal::CaptureStderr();
  // Here two LuaRef calls fail with one message, the one in Apply and the outer one made from C++.
  EXPECT_THROW(LuaRef::getGlobal(L, "outer")(), LuaException);
  // The inner call says it; the outer call's same message is only counted.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "deep\n");
}

TEST_F(LuaBindingRefTest, ReferenceTakenInACoroutineOutlivesIt) {
  // The coroutine is held only by a local, so nothing refers to it once the chunk ends. The assert
  // turns a failed resume into an error that Run reports.
  EXPECT_EQ(Run("local co = coroutine.create(function() Keep(function() return 7 end) end)\n"
                "assert(coroutine.resume(co))"),
            "");
  lua_gc(L, LUA_GCCOLLECT, 0);  // the finished coroutine is freed
  // Keep was called with the coroutine's state, which is gone by now. The reference has to hold
  // the main state instead, or calling it below would use a freed thread.
  EXPECT_EQ(gKept.state(), L);
  EXPECT_EQ(gKept().cast<int>(), 7);
}

TEST_F(LuaBindingRefTest, GlobalsAndCasts) {
  luabridge::setGlobal(L, 2.5, "x");
  luabridge::setGlobal(L, std::string("text"), "s");
  EXPECT_DOUBLE_EQ(luabridge::getGlobal(L, "x").cast<double>(), 2.5);
  EXPECT_EQ(luabridge::getGlobal(L, "s").cast<std::string>(), "text");
  EXPECT_TRUE(luabridge::getGlobal(L, "nothing").isNil());
  // Casting to a class reference checks the type, so a string throws instead of giving a bad
  // reference.
  EXPECT_THROW(luabridge::getGlobal(L, "s").cast<Counter const&>(), LuaException);
  // A default LuaRef is given no state, yet it may be asked for nil and assigned to later, as
  // gKept is.
  LuaRef placeholder;
  EXPECT_TRUE(placeholder.isNil());
  placeholder = LuaRef(L, 3);
  EXPECT_EQ(placeholder.cast<int>(), 3);
  LuaRef n(L, 7);
  EXPECT_TRUE(n.isNumber());
  EXPECT_EQ(n.cast<int>(), 7);
}

}  // namespace
