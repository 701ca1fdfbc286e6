// Published classes seen from Lua: calls, properties, inheritance, constant
// objects, argument checks and the lookup order with its errors.

#include "LuaTestState.h"

#include <gmock/gmock.h>

using ::testing::EndsWith;

namespace {

// The objects live in the fixture and Lua gets pointers to them, so a test can run a script and
// then inspect the C++ side. They are destroyed before the base destructor closes the state, so
// nothing Lua does while closing may touch them.
class LuaBindingClassTest : public LuaBindingTest {
 protected:
  LuaBindingClassTest() {
    SetGlobal("c", &counter);
    // The cast decides the type SetGlobal deduces, and with it whether Lua sees a constant object.
    // Both c and cc refer to the same counter, so a change made through c shows through cc.
    SetGlobal("cc", static_cast<Counter const*>(&counter));
    SetGlobal("k", &circle);
    SetGlobal("s", &shape);
    SetGlobal("cs", static_cast<Shape const*>(&shape));
    SetGlobal("b", &bag);
    SetGlobal("bb", &bigBag);
    SetGlobal("cb", static_cast<Bag const*>(&bag));
  }
  Counter counter;
  Circle circle{2.0};
  Shape shape{"plain"};
  Bag bag;
  BigBag bigBag;
};

// Every result is read back as a double, which lets integer and floating-point functions share one
// table.
struct NumberCase {
  char const* expr;
  double expected;
};

TEST_F(LuaBindingClassTest, CallsFreeStaticMemberAndMetamethodFunctions) {
  NumberCase const cases[] = {
      {"Sum(2, 3)", 5},
      {"Sum('4', 1)", 5},  // Lua's own number conversion of strings
      {"geo.vec.length2(Vec(3, 4))", 25},
      {"Vec(1, 2).x", 1},
      {"Vec.Make(5, 6).y", 6},
      {"(Vec(1, 2) + Vec(3, 4)).x", 4},
      {"(function() c:Add(5); return c:Get() end)()", 5},
      {"k:Area()", 12},
  };
  // The rows share one state and run in order. The c:Add(5) row leaves the counter at 5, which the
  // check after the loop relies on.
  for (auto const& tc : cases) {
    EXPECT_DOUBLE_EQ(Eval<double>(tc.expr), tc.expected) << tc.expr;
  }
  EXPECT_EQ(counter.Get(), 5);
  EXPECT_EQ(Eval<std::string>("Greet('bob')"), "hi bob");
  // A nil argument arrives as a null char const*, which Greet answers with "nobody".
  EXPECT_EQ(Eval<std::string>("Greet(nil)"), "hi nobody");
  EXPECT_TRUE(Eval<bool>("Vec(1, 2) == Vec(1, 2)"));
  EXPECT_FALSE(Eval<bool>("Vec(1, 2) == Vec(2, 2)"));
  EXPECT_TRUE(Eval<bool>("type(c.Add) == 'function'"));
  // Reading an unknown name gives nil without an error; only assigning to one fails.
  EXPECT_TRUE(Eval<bool>("c.nothing == nil"));
  EXPECT_TRUE(Eval<bool>("geo.nothing == nil and Vec.nothing == nil"));
}

TEST_F(LuaBindingClassTest, PropertiesAndDataMembersReadAndWriteTheObject) {
  EXPECT_EQ(Run("c.Value = 9"), "");
  EXPECT_EQ(counter.GetValue(), 9);
  EXPECT_EQ(Eval<int>("c.Doubled"), 18);
  // Add multiplies by step, so with step 2 the value goes from 9 to 9 + 1 * 2 = 11.
  EXPECT_EQ(Run("c.step = 2; c:Add(1)"), "");
  EXPECT_EQ(counter.step, 2);
  EXPECT_EQ(counter.GetValue(), 11);
  EXPECT_EQ(Eval<int>("c.step"), 2);
  EXPECT_EQ(Eval<std::string>("(function() local v = Vec(1, 2); v.x = 7; return tostring(v.x) end)()"), "7");
}

int Triple(Counter const* c) { return 3 * c->Get(); }
int Half(int x) { return x / 2; }

TEST_F(LuaBindingClassTest, PublishingLeavesTheStackAsItWasAndReopensTables) {
  EXPECT_EQ(lua_gettop(L), 0);
  // Both names already exist from PublishTestClasses. Opening them again must add to the existing
  // tables, so geo.vec.length2 and Counter's Get are called afterwards to show that the earlier
  // entries survived.
  luabridge::getGlobalNamespace(L)
      .beginNamespace("geo")
      .addFunction("Half", &Half)
      .endNamespace()
      .beginClass<Counter>("Counter")
      .addFunction("Triple", &Triple)
      .endClass();
  EXPECT_EQ(lua_gettop(L), 0);
  counter.SetValue(2);
  EXPECT_EQ(Eval<int>("geo.Half(8)"), 4);
  EXPECT_EQ(Eval<double>("geo.vec.length2(Vec(1, 1))"), 2.0);
  // Triple is a free function whose first parameter is the object, so the colon call supplies it:
  // 3 * 2 = 6.
  EXPECT_EQ(Eval<int>("c:Triple()"), 6);
  EXPECT_EQ(Eval<int>("cc:Triple()"), 6);  // takes a constant object, so constant objects have it
  EXPECT_EQ(Eval<int>("c:Get()"), 2);
}

enum class Shade { Dark = 1, Light = 2 };
Shade Flip(Shade s) { return s == Shade::Dark ? Shade::Light : Shade::Dark; }
unsigned AsUnsigned(unsigned v) { return v; }
int Truncate(int v) { return v; }

TEST_F(LuaBindingClassTest, NumbersAndEnumsConvertLikeC) {
  luabridge::getGlobalNamespace(L)
      .addFunction("Flip", &Flip)
      .addFunction("AsUnsigned", &AsUnsigned)
      .addFunction("Truncate", &Truncate);
  // For 1e300 the clamp gives the largest signed 64-bit value, whose low 32 bits are all ones and
  // read as -1 in an int. NaN has no integer value and must come out as 0.
  NumberCase const cases[] = {
      {"Flip(1)", 2},
      {"Flip(2)", 1},
      {"AsUnsigned(-1)", 4294967295.0},  // taken as unsigned, as C converts
      {"Truncate(2.9)", 2},
      {"Truncate(-2.9)", -2},
      {"Truncate(1e300)", -1},  // clamped to 64 bits, then wrapped: no undefined cast
      {"Truncate(0/0)", 0},
  };
  for (auto const& tc : cases) {
    EXPECT_DOUBLE_EQ(Eval<double>(tc.expr), tc.expected) << tc.expr;
  }
}

// The message is matched as a suffix, because Lua puts the chunk name and line in front of it.
struct ErrorCase {
  char const* code;
  char const* message;
};

TEST_F(LuaBindingClassTest, AssignmentsWithoutSetterAreErrors) {
  // Doubled has a getter only and y is published read-only, yet both give the same message as a
  // name that does not exist. Namespace and class tables word it differently from objects.
  ErrorCase const cases[] = {
      {"c.Doubled = 1", "no member named 'Doubled'"},
      {"c.bogus = 1", "no member named 'bogus'"},
      {"local v = Vec(1, 2); v.y = 3", "no member named 'y'"},
      {"geo.bogus = 1", "no writable variable 'bogus'"},
      {"Vec.bogus = 1", "no writable variable 'bogus'"},
  };
  for (auto const& tc : cases) {
    EXPECT_THAT(Run(tc.code), EndsWith(tc.message)) << tc.code;
  }
}

TEST_F(LuaBindingClassTest, DerivedClassReachesBaseMembersAtTheRightAddress) {
  EXPECT_EQ(Eval<std::string>("k.Name"), "circle");
  // Name and id belong to Shape, while Grow belongs to Circle and takes the radius from 2 to 3.
  // The area is then 3 * 3 * 3 = 27, the figure the later checks use.
  EXPECT_EQ(Run("k.Name = 'ring'; k.id = 4; k:Grow(1)"), "");
  EXPECT_EQ(circle.GetName(), "ring");
  EXPECT_EQ(circle.id, 4);
  EXPECT_EQ(Eval<int>("k.shapeId"), 4);  // a base's data member published on the derived class
  EXPECT_DOUBLE_EQ(circle.radius, 3.0);
  EXPECT_EQ(Eval<std::string>("k:Describe()"), "ring:27");
  // The plain Shape contributes 0, so the sum is Circle's area, reached by a virtual call through
  // a Shape pointer.
  EXPECT_DOUBLE_EQ(Eval<double>("TotalArea(k, s)"), 27.0);
  EXPECT_EQ(Run("Rename(k, 'renamed')"), "");
  EXPECT_EQ(circle.GetName(), "renamed");
  // Shape is Circle's second base, so a Circle pointer passed on as a Shape pointer without
  // adjustment would land in the Tag part and could overwrite this 7.
  EXPECT_EQ(circle.tag, 7);  // the Tag part was not written through a bad cast
  EXPECT_TRUE(Eval<bool>("k.tag == nil"));
  EXPECT_EQ(Eval<int>("k:TagValue()"), 7);
}

TEST_F(LuaBindingClassTest, ConstantObjectsOfferOnlyConstMembers) {
  counter.SetValue(3);
  EXPECT_EQ(Eval<int>("cc:Get()"), 3);
  EXPECT_EQ(Eval<int>("cc.Value"), 3);
  EXPECT_EQ(Eval<int>("cc.step"), 1);
  // The missing method reads as nil, so the error in the first row below comes from Lua calling
  // nil and not from the binding.
  EXPECT_TRUE(Eval<bool>("cc.Add == nil"));
  EXPECT_DOUBLE_EQ(Eval<double>("TotalArea(cs, cs)"), 0.0);
  // The last row takes Add from the non-constant object and hands it the constant one. Hiding the
  // method is not enough there; the function has to check its object itself.
  ErrorCase const cases[] = {
      {"cc:Add(1)", "attempt to call method 'Add' (a nil value)"},
      {"cc.Value = 1", "no member named 'Value'"},
      {"cc.step = 1", "no member named 'step'"},
      {"Rename(cs, 'x')", "bad argument #1 to 'Rename' (cannot be const)"},
      {"local add = c.Add; add(cc, 1)", "bad argument #1 to 'add' (cannot be const)"},
  };
  for (auto const& tc : cases) {
    EXPECT_THAT(Run(tc.code), EndsWith(tc.message)) << tc.code;
  }
  // A rejected call or assignment must leave the object unchanged.
  EXPECT_EQ(counter.GetValue(), 3);
  EXPECT_EQ(shape.GetName(), "plain");
}

TEST_F(LuaBindingClassTest, WrongArgumentTypesNameExpectedAndGivenTypes) {
  // Lua does not count the object in a colon call, so c:Add('x') reports argument 1 for the
  // number. With a dot call the object itself is argument 1. The reported name is the one used at
  // the call, which is why the local grow appears in lower case.
  ErrorCase const cases[] = {
      {"c:Add('x')", "bad argument #1 to 'Add' (number expected, got string)"},
      {"c:Add()", "bad argument #1 to 'Add' (number expected, got no value)"},
      {"c.Add(1, 2)", "bad argument #1 to 'Add' (Counter expected, got number)"},
      {"TotalArea(c, s)", "bad argument #1 to 'TotalArea' (Shape expected, got Counter)"},
      {"TotalArea(s, 1)", "bad argument #2 to 'TotalArea' (Shape expected, got number)"},
      {"TotalArea(s, {})", "bad argument #2 to 'TotalArea' (Shape expected, got table)"},
      {"TotalArea(s, io.stdout)", "bad argument #2 to 'TotalArea' (Shape expected, got userdata)"},
      {"local grow = k.Grow; grow(s, 1)", "bad argument #1 to 'grow' (Circle expected, got Shape)"},
      {"Sum(1, 'z')", "bad argument #2 to 'Sum' (number expected, got string)"},
      {"Greet({})", "bad argument #1 to 'Greet' (string expected, got table)"},
      {"Vec('a', 1)", "(number expected, got string)"},
  };
  for (auto const& tc : cases) {
    EXPECT_THAT(Run(tc.code), EndsWith(tc.message)) << tc.code;
  }
}

// A free function published on a class, or a free property getter, is given
// its object as argument 1: nil or another class there is an argument error
// naming the function, and the state goes on serving calls.
TEST_F(LuaBindingClassTest, NilOrWrongObjectForAFreeMemberIsAnArgumentError) {
  // The last row pulls the getter out of the __propget table and calls it directly, which skips
  // the property lookup that would normally supply the object.
  ErrorCase const cases[] = {
      {"s.Renamed(nil, 'x')", "bad argument #1 to 'Renamed' (Shape expected, got nil)"},
      {"s.Renamed()", "bad argument #1 to 'Renamed' (Shape expected, got no value)"},
      {"s.Renamed(c, 'x')", "bad argument #1 to 'Renamed' (Shape expected, got Counter)"},
      {"local get = getmetatable(s).__propget.Label; get(nil)", "bad argument #1 to 'get' (Shape expected, got nil)"},
  };
  for (auto const& tc : cases) {
    EXPECT_THAT(Run(tc.code), EndsWith(tc.message)) << tc.code;
  }
  EXPECT_EQ(Run("s:Renamed('kept')"), "");
  EXPECT_EQ(Eval<std::string>("s.Label"), "<kept>");
  EXPECT_EQ(Eval<int>("TakeUnpublished(nil)"), -1);  // a plain free function still takes nil
}

TEST_F(LuaBindingClassTest, ExtensionPropertyAnswersUndeclaredNames) {
  EXPECT_EQ(Eval<std::string>("b.anything"), "found:anything");
  EXPECT_TRUE(Eval<bool>("b.none == nil"));
  // Both reads reached Lookup, including the one answered with nil. The count must stay at 2 after
  // b:Size(), which shows that a declared member never gets that far.
  EXPECT_EQ(bag.lookups, 2);
  EXPECT_EQ(Eval<int>("b:Size()"), 3);  // declared members come first
  EXPECT_EQ(bag.lookups, 2);
  EXPECT_EQ(Eval<std::string>("bb.x"), "found:x");  // inherited through the parent chain
  // bigBag is a separate object with its own counter, so only the bb.x read is counted here.
  EXPECT_EQ(bigBag.lookups, 1);
  EXPECT_EQ(Eval<std::string>("cb.y"), "found:y");  // constant objects too
  // Lookup receives the object as argument 1 and the key as argument 2. Lua calls it through a
  // metamethod and has no name for it, hence the '?'.
  EXPECT_THAT(Run("local x = b[{}]"), EndsWith("bad argument #2 to '?' (string expected, got table)"));
}

TEST_F(LuaBindingClassTest, MalformedClassTablesRaiseTheLookupErrors) {
  // The rows damage the metatables for good and build on each other's state: the third removes
  // Counter's __propget, so it must follow the second, which writes into it. rawset bypasses the
  // tables' own assignment checks. Each test has its own Lua state, so the damage ends here.
  ErrorCase const cases[] = {
      {"rawset(getmetatable(c), 'foo', 5); return c.foo", "not a cfunction"},
      {"rawset(getmetatable(c).__propget, 'bar', 1); return c.bar", "not a cfunction"},
      {"rawset(getmetatable(c), '__propget', nil); return c.zzz", "missing __propget table"},
      {"rawset(getmetatable(k), '__parent', 5); return k.zzz", "__parent is not a table"},
      {"rawset(getmetatable(b), '__extensionprop', 5); return b.x", "__extensionprop is not a CFunction"},
      {"rawset(getmetatable(Vec), 'odd', 5); return Vec.odd", "not a cfunction"},
  };
  for (auto const& tc : cases) {
    EXPECT_THAT(Run(tc.code), EndsWith(tc.message)) << tc.code;
  }
}

}  // namespace
