/*
 * Supplies the C++ classes and functions that the Lua binding tests call from scripts, together
 * with the fixture that runs those scripts. PublishTestClasses registers them in a state, and the
 * LuaBindingTest constructor opens the state and calls it, so each test starts with a new state
 * and untouched tables. Run executes statements, Eval returns the value of an expression and
 * SetGlobal hands C++ values to Lua; Run and Eval leave the stack at the height they found.
 */
#pragma once
// A fresh Lua state with the standard libraries and the test classes.

#include <binding/LuaBinding.h>

#include <gtest/gtest.h>

#include <string>

class Tag {
 public:
  virtual ~Tag() = default;
  int TagValue() const { return tag; }
  // Tests expect this to stay 7 after writes to a Circle's Shape part.
  int tag = 7;
};

class Shape {
 public:
  explicit Shape(std::string name) : m_name(std::move(name)) {}
  virtual ~Shape() = default;
  virtual double Area() const { return 0.0; }
  std::string const& GetName() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // Area is virtual and its value is cut to an int, so a Circle named "ring" with radius 3 gives
  // "ring:27".
  std::string Describe() const { return m_name + ":" + std::to_string(static_cast<int>(Area())); }
  int id = 0;

 private:
  std::string m_name;
};

// Tag first, so the Shape part sits at a non-zero offset and a wrong cast shows.
class Circle : public Tag, public Shape {
 public:
  explicit Circle(double r) : Shape("circle"), radius(r) {}
  double Area() const override { return 3.0 * radius * radius; }
  void Grow(double by) { radius += by; }
  double radius;
};

class Counter {
 public:
  int Get() const { return m_value; }
  // The amount is scaled by step, so a script can see whether its write to step reached the
  // object.
  void Add(int n) { m_value += n * step; }
  int GetValue() const { return m_value; }
  void SetValue(int v) { m_value = v; }
  int Doubled() const { return 2 * m_value; }
  int step = 1;

 private:
  int m_value = 0;
};

struct Vec {
  float x = 0;
  float y = 0;
};

inline Vec MakeVec(float x, float y) { return Vec{x, y}; }
// The left operand comes as a pointer and the right one as a reference, so both ways of passing an
// object are used. Published as a member, the first parameter is the object.
inline Vec AddVec(Vec const* a, Vec const& b) { return Vec{a->x + b.x, a->y + b.y}; }
inline bool EqVec(Vec const* a, Vec const& b) { return a->x == b.x && a->y == b.y; }
inline float VecLength2(Vec const& v) { return v.x * v.x + v.y * v.y; }

// Answers names it does not declare: "found:<key>", or nil for "none".
class Bag {
 public:
  // Works on the raw Lua stack: index 1 is the object and index 2 the key. A key that is not a
  // string raises an error before the lookup is counted. The return value is the number of
  // results, so nil is pushed and counted too.
  int Lookup(lua_State* L) {
    std::string key = luaL_checkstring(L, 2);
    ++lookups;
    if (key == "none") {
      lua_pushnil(L);
    } else {
      lua_pushstring(L, ("found:" + key).c_str());
    }
    return 1;
  }
  int Size() const { return 3; }
  int lookups = 0;
};

class BigBag : public Bag {};

// Counts live instances, to see "__gc" at work.
struct Tracked {
  static inline int alive = 0;
  Tracked() { ++alive; }
  // Declaring the copy constructor suppresses the implicit move, so each transfer by value counts
  // as a copy and is balanced by a destructor call.
  Tracked(Tracked const& o) : v(o.v) { ++alive; }
  ~Tracked() { --alive; }
  int v = 0;
};

// Has no entry in PublishTestClasses, so scripts can pass only nil where it is expected, and
// TakeUnpublished then returns -1.
struct Unpublished {
  int v = 0;
};

inline double TotalArea(Shape const* a, Shape const* b) { return a->Area() + b->Area(); }
inline void Rename(Shape* s, std::string name) { s->SetName(std::move(name)); }
inline std::string ShapeLabel(Shape const* s) { return "<" + s->GetName() + ">"; }
inline int Sum(int a, int b) { return a + b; }
inline std::string Greet(char const* who) { return std::string("hi ") + (who ? who : "nobody"); }
inline Tracked MakeTracked(int v) {
  Tracked t;
  t.v = v;
  return t;
}
inline int TakeUnpublished(Unpublished const* u) { return u ? u->v : -1; }

// Each begin call needs its matching end call, which returns to the enclosing namespace. A false
// after a data member makes it read-only from Lua. Rename is published twice: as a global
// function, and as Shape's Renamed, where the object fills the first parameter. Lua passes the
// called table as first argument to __call, but MakeVec takes just two numbers, so that table must
// not reach it.
inline void PublishTestClasses(lua_State* L) {
  luabridge::getGlobalNamespace(L)
      .addFunction("Sum", &Sum)
      .addFunction("Greet", &Greet)
      .addFunction("TotalArea", &TotalArea)
      .addFunction("Rename", &Rename)
      .addFunction("MakeTracked", &MakeTracked)
      .addFunction("TakeUnpublished", &TakeUnpublished)
      .beginNamespace("geo")
      .beginNamespace("vec")
      .addFunction("length2", &VecLength2)
      .endNamespace()
      .endNamespace()
      .beginClass<Shape>("Shape")
      .addFunction("Area", &Shape::Area)
      .addFunction("Describe", &Shape::Describe)
      .addProperty("Name", &Shape::GetName, &Shape::SetName)
      .addData("id", &Shape::id)
      .addFunction("Renamed", &Rename)
      .addProperty("Label", &ShapeLabel)
      .endClass()
      .deriveClass<Circle, Shape>("Circle")
      .addFunction("Grow", &Circle::Grow)
      .addData("radius", &Circle::radius)
      .addData("shapeId", &Circle::id, false)
      .addFunction("TagValue", &Circle::TagValue)  // Tag itself is not published
      .endClass()
      .beginClass<Counter>("Counter")
      .addFunction("Get", &Counter::Get)
      .addFunction("Add", &Counter::Add)
      .addProperty("Value", &Counter::GetValue, &Counter::SetValue)
      .addProperty("Doubled", &Counter::Doubled)
      .addData("step", &Counter::step)
      .endClass()
      .beginClass<Vec>("Vec")
      .addStaticFunction("__call", &MakeVec)
      .addStaticFunction("Make", &MakeVec)
      .addData("x", &Vec::x)
      .addData("y", &Vec::y, false)
      .addFunction("__add", &AddVec)
      .addFunction("__eq", &EqVec)
      .endClass()
      .beginClass<Bag>("Bag")
      .addFunction("Size", &Bag::Size)
      .addExtensionProperty(&Bag::Lookup)
      .endClass()
      .deriveClass<BigBag, Bag>("BigBag")
      .endClass()
      .beginClass<Tracked>("Tracked")
      .addData("v", &Tracked::v)
      .endClass();
}

class LuaBindingTest : public ::testing::Test {
 protected:
  LuaBindingTest() : L(luaL_newstate()) {
    luaL_openlibs(L);
    PublishTestClasses(L);
  }
  // Closing the state finalizes the userdata still in it, so references held by a test must be
  // gone before this runs.
  ~LuaBindingTest() override { lua_close(L); }

  // Runs code; "" on success, else the error message.
  std::string Run(std::string const& code) {
    int top = lua_gettop(L);
    std::string error;
    // If loading fails the call is skipped. Either failure leaves one message on top, which is
    // copied before the stack is reset. Scripts must raise strings or numbers, as lua_tostring
    // returns null for other values.
    if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
      error = lua_tostring(L, -1);
    }
    lua_settop(L, top);
    return error;
  }

  // The value of a Lua expression.
  template <class T>
  T Eval(std::string const& expr) {
    int top = lua_gettop(L);
    // Only an expression fits after "return"; statements have to be wrapped in a function that is
    // called on the spot.
    std::string code = "return " + expr;
    if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      // The failure is recorded but does not stop the test, so a default value is returned and T
      // needs a default constructor.
      ADD_FAILURE() << expr << ": " << lua_tostring(L, -1);
      lua_settop(L, top);
      return T{};
    }
    // The value is read before it leaves the stack. T should own its data, since Lua may collect
    // the original afterwards.
    T value = luabridge::Stack<T>::get(L, -1);
    lua_settop(L, top);
    return value;
  }

  // T is deduced with its constness, so a pointer to const is published as a constant object.
  template <class T>
  void SetGlobal(char const* name, T const& value) {
    luabridge::setGlobal(L, value, name);
  }

  lua_State* L;
};
