/*
 * Drives the key table through the key callback and ApplyKeyAction, then checks the states that
 * polling code reads, the events that listeners receive, and the names and codes held in the
 * records. A key action changes a record, and Update moves it on by one frame, so the results
 * depend on where each Update stands between the key calls. A recording struct takes the place of
 * the session and a map that of the Lua table. The tests that need a keyboard layout or a window
 * start GLFW themselves and skip when it is not available.
 */
#include <GLFW/glfw3.h>

#include <map>
#include <string>
#include <vector>

#include "InputTestSupport.h"

namespace QX::Input {
namespace {

using namespace Testing;

constexpr int kSpace = 32;
constexpr int kZ = 90;

// Records what the key callback tells the session's listeners.
struct Listeners {
  std::vector<KeyPressedEvent> pressed;
  std::vector<KeyReleasedEvent> released;
  int others = 0;
  // The event is copied, so a test can still read it after the dispatch has returned.
  void Dispatch(const KeyPressedEvent* e) { pressed.push_back(*e); }
  void Dispatch(const KeyReleasedEvent* e) { released.push_back(*e); }
  // Overload resolution prefers the two plain functions for their own event types, so this
  // template catches every other type and lets a test check that none was sent.
  template <class E>
  void Dispatch(const E*) {
    ++others;
  }
};

using InputKeyStates = InputTest;

TEST_F(InputKeyStates, PressReadsPressedForOneFrameThenHeldThenReleased) {
  Key* space = GetKey(kSpace);
  ASSERT_NE(space, nullptr);
  Press(kSpace);
  EXPECT_EQ(space->GetState(), Pressed);
  Update();  // the frame of the press
  EXPECT_EQ(space->GetState(), Pressed);
  EXPECT_TRUE(space->IsDown());
  // The first Update after a press leaves Pressed in place, so the frame that follows the poll can
  // see it; the second one turns it into Held.
  Update();
  EXPECT_EQ(space->GetState(), Held);
  EXPECT_TRUE(space->IsHeld());
  EXPECT_TRUE(space->IsDown());
  Update();
  EXPECT_EQ(space->GetState(), Held);
  Release(kSpace);
  EXPECT_TRUE(space->IsReleased());
  EXPECT_FALSE(space->IsDown());
  Update();
  Update();
  EXPECT_EQ(space->GetState(), Released);  // until the next press
}

// A tap shorter than a frame: the frame after the poll reads it pressed, the
// next one released; a tap in the poll after that is a new press.
TEST_F(InputKeyStates, PressAndReleaseInOnePollReadPressedForThatFrameThenReleased) {
  Key* z = GetKey(kZ);
  Press(kZ);
  Release(kZ);
  // The release does not overwrite the press within the same poll. It takes effect at the second
  // Update, otherwise a tap shorter than a frame would never be seen.
  EXPECT_EQ(z->GetState(), Pressed);
  Update();
  EXPECT_EQ(z->GetState(), Pressed);
  EXPECT_TRUE(z->IsDown());
  Update();
  EXPECT_EQ(z->GetState(), Released);
  Update();
  EXPECT_EQ(z->GetState(), Released);
}

TEST_F(InputKeyStates, TapsInConsecutivePollsAreEachPressedForTheirFrame) {
  Key* z = GetKey(kZ);
  const int expected[] = {Pressed, Pressed, Released};
  Press(kZ);
  Release(kZ);
  Update();
  EXPECT_EQ(z->GetState(), expected[0]);
  // The release of the first tap is still waiting here. The new press must win over it: the next
  // Update reads Pressed again, and only the one after that reads Released.
  Press(kZ);  // pressed again before the frame that would release it
  Release(kZ);
  Update();
  EXPECT_EQ(z->GetState(), expected[1]);
  Update();
  EXPECT_EQ(z->GetState(), expected[2]);
}

TEST_F(InputKeyStates, APressAfterAHeldKeysReleaseIsPressedAgain) {
  Key* z = GetKey(kZ);
  Press(kZ);
  Update();
  // No Update runs between the release and the new press, so the record must not carry on as if
  // the key had stayed down: it reads Pressed for a frame before Held.
  Release(kZ);
  Press(kZ);  // released and pressed again in the next poll
  Update();
  EXPECT_EQ(z->GetState(), Pressed);
  Update();
  EXPECT_EQ(z->GetState(), Held);
}

TEST_F(InputKeyStates, ReleaseBeforeTheFrameAfterThePressStaysReleased) {
  Key* z = GetKey(kZ);
  Press(kZ);
  Update();
  Release(kZ);
  Update();  // would make a pressed key held
  EXPECT_EQ(z->GetState(), Released);
}

TEST_F(InputKeyStates, RepeatChangesNothing) {
  Key* z = GetKey(kZ);
  Press(kZ);
  Update();
  Update();
  KeyCallback(nullptr, kZ, 0, kRepeat, 0);
  EXPECT_EQ(z->GetState(), Held);
  Update();
  EXPECT_EQ(z->GetState(), Held);
}

TEST_F(InputKeyStates, IsPressedNeedsAKeyCode) {
  InitializeKeyTable(nullptr);
  Key* space = GetKey(kSpace);  // has a fixed name, so a code
  Key* unnamed = GetKey(33);    // no GLFW key has code 33
  ASSERT_NE(unnamed, nullptr);
  space->SetState(Pressed);
  // Both records have the same state, so only the code can tell them apart: IsPressed is false for
  // a record whose code is -1, while IsDown goes by the state alone.
  unnamed->SetState(Pressed);
  EXPECT_TRUE(space->IsPressed());
  EXPECT_FALSE(unnamed->IsPressed());
  EXPECT_TRUE(unnamed->IsDown());
}

TEST_F(InputKeyStates, CodesOutsideTheTableHaveNoRecord) {
  // These are the edges of the table: 31 and 348 have no record, 32 and 347 do. A caller must
  // expect null for GLFW's menu key, 348.
  for (int code : {-1, 0, 31, 348, 349, 1000}) EXPECT_EQ(GetKey(code), nullptr) << code;
  for (int code : {32, 100, 347}) EXPECT_NE(GetKey(code), nullptr) << code;
}

class InputKeyEvents : public InputTest {
 protected:
  Listeners listeners;
};

// The bits are GLFW's: 0x1 shift, 0x2 control, 0x4 alt, 0x8 super. So 0xF sets all four flags, and
// 0x30, caps lock 0x10 plus num lock 0x20, sets none.
TEST_F(InputKeyEvents, PressSendsOneEventWithTheModifierBits) {
  struct Case {
    int mods;
    bool shift, control, alt, super;
  };
  const Case cases[] = {
      {0x0, false, false, false, false}, {0x1, true, false, false, false},
      {0x2, false, true, false, false},  {0x4, false, false, true, false},
      {0x8, false, false, false, true},  {0xF, true, true, true, true},
      {0x30, false, false, false, false},  // caps and num lock are not read
  };
  for (const Case& c : cases) {
    // Starts each case with empty lists, so that size 1 means one event for this press. The key is
    // not released between cases: a press sends its event even if the record is already Pressed.
    listeners = {};
    ApplyKeyAction(&listeners, kZ, kPress, c.mods);
    ASSERT_EQ(listeners.pressed.size(), 1u) << c.mods;
    const KeyPressedEvent& e = listeners.pressed[0];
    EXPECT_EQ(e.Keycode, kZ);
    EXPECT_EQ(e.Shift, c.shift) << c.mods;
    EXPECT_EQ(e.Control, c.control) << c.mods;
    EXPECT_EQ(e.Alt, c.alt) << c.mods;
    EXPECT_EQ(e.Super, c.super) << c.mods;
    EXPECT_EQ(e.GetTypeID(), -1);
    EXPECT_TRUE(listeners.released.empty());
    EXPECT_EQ(GetKey(kZ)->GetState(), Pressed);
  }
}

TEST_F(InputKeyEvents, ReleaseSendsOneEvent) {
  ApplyKeyAction(&listeners, kSpace, kPress, 0);
  ApplyKeyAction(&listeners, kSpace, kRelease, 0);
  ASSERT_EQ(listeners.released.size(), 1u);
  EXPECT_EQ(listeners.released[0].Keycode, kSpace);
  EXPECT_EQ(listeners.released[0].GetTypeID(), -1);
  EXPECT_EQ(listeners.pressed.size(), 1u);  // listeners see both, pollers neither
  EXPECT_EQ(listeners.others, 0);
}

TEST_F(InputKeyEvents, RepeatsAndKeysWithoutARecordSendNothing) {
  ApplyKeyAction(&listeners, kZ, kRepeat, 0);
  // The release is tried as well as the press, since either one would send an event if the missing
  // record were not checked first.
  for (int code : {-1, 31, 348}) {
    ApplyKeyAction(&listeners, code, kPress, 0);
    ApplyKeyAction(&listeners, code, kRelease, 0);
  }
  EXPECT_TRUE(listeners.pressed.empty());
  EXPECT_TRUE(listeners.released.empty());
  EXPECT_EQ(listeners.others, 0);
  EXPECT_EQ(GetKey(kZ)->GetState(), Idle);
}

using InputKeyTable = InputTest;

TEST_F(InputKeyTable, FixedNamesGetTheirCodes) {
  InitializeKeyTable(nullptr);
  const std::map<int, std::string> names = {
      {32, "SPACE"},       {39, "APOSTROPHE"},   {47, "SLASH"},       {96, "TILDE"},
      {162, "WORLD_2"},    {256, "ESCAPE"},      {269, "END"},        {280, "CAPS_LOCK"},
      {284, "PAUSE"},      {290, "F1"},          {314, "F25"},        {320, "KP_0"},
      {329, "KP_9"},       {330, "KP_DECIMAL"},  {336, "KP_EQUAL"},   {340, "LEFT_SHIFT"},
      {347, "RIGHT_SUPER"}};
  for (const auto& [code, name] : names) {
    const Key* key = GetKey(code);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetCode(), code);
    EXPECT_EQ(key->GetName(), name);
    EXPECT_EQ(key->GetState(), Idle);
  }
  // KeyName knows more codes than the table does: 348 has a name but no record.
  EXPECT_STREQ(KeyName(348), "MENU");
}

TEST_F(InputKeyTable, CodesWithoutANameKeepNoCode) {
  InitializeKeyTable(nullptr);
  // These codes lie inside the table, so GetKey returns a record, but without a name its code
  // stays -1. That is what IsPressed and the export go by.
  for (int code : {33, 40, 100, 200, 270, 285, 315, 337}) {
    EXPECT_EQ(KeyName(code), nullptr) << code;
    EXPECT_EQ(GetKey(code)->GetCode(), -1) << code;
  }
}

// GLFW names letters and digits after the keyboard layout; that needs a display.
TEST_F(InputKeyTable, LettersAndDigitsTakeTheLayoutsName) {
  if (!glfwInit()) GTEST_SKIP() << "no display for GLFW";
  // Has to follow glfwInit, because GLFW can only report layout names while it is initialised.
  InitializeKeyTable(nullptr);
  const char* a = glfwGetKeyName(GLFW_KEY_A, 0);
  if (!a) {
    // GTEST_SKIP returns from the test, so GLFW must be shut down before it.
    glfwTerminate();
    GTEST_SKIP() << "the display has no keyboard layout";
  }
  // Compared before glfwTerminate, since GLFW owns the string behind a and frees it on
  // termination.
  EXPECT_EQ(GetKey(GLFW_KEY_A)->GetName(), a);
  EXPECT_EQ(GetKey(GLFW_KEY_A)->GetCode(), GLFW_KEY_A);
  glfwTerminate();
}

// A Lua table reference as far as the export uses it.
struct FakeTable {
  // A pointer rather than the map itself, so a copy of this struct still writes to the map that
  // the test reads afterwards.
  std::map<std::string, const Key*>* entries;
  const Key*& operator[](const std::string& name) { return (*entries)[name]; }
};

TEST_F(InputKeyTable, ExportPutsEveryKeyWithACodeUnderItsName) {
  InitializeKeyTable(nullptr);
  for (bool flag : {false, true}) {
    std::map<std::string, const Key*> entries;
    ExportKeysToLua(FakeTable{&entries}, flag);
    int withCode = 0;
    for (const Key* key = KeyTableBegin(); key != KeyTableEnd(); ++key) {
      if (key->GetCode() == -1) continue;
      ++withCode;
      // If the name is missing, operator[] adds a null entry, which differs from key and fails
      // here.
      EXPECT_EQ(entries[key->GetName()], key) << key->GetName();
    }
    // Equal counts also show that no two keys share a name, since the later one would replace the
    // earlier in the map.
    EXPECT_EQ(static_cast<int>(entries.size()), withCode);
    EXPECT_EQ(entries["SPACE"], GetKey(32));
    EXPECT_EQ(entries["ESCAPE"], GetKey(256));
    EXPECT_EQ(entries.count("MENU"), 0u);
  }
}

TEST(InputCallbacks, InstallOnAWindowSetsTheUserPointerAndKeyCallback) {
  if (!glfwInit()) GTEST_SKIP() << "no display for GLFW";
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
  GLFWwindow* window = glfwCreateWindow(64, 64, "input", nullptr, nullptr);
  if (!window) {
    glfwTerminate();
    GTEST_SKIP() << "no window";
  }
  // These tests do not use the InputTest fixture, so they reset the process-wide table themselves,
  // before and after.
  ResetKeys();
  InstallCallbacks(window, nullptr);
  EXPECT_EQ(glfwGetWindowUserPointer(window), nullptr);
  // Installing again returns the callback we set.
  EXPECT_EQ(glfwSetKeyCallback(window, &KeyCallback), &KeyCallback);
  KeyCallback(window, kZ, 0, kPress, 0);  // no session: the state still changes
  EXPECT_EQ(GetKey(kZ)->GetState(), Pressed);
  ResetKeys();
  glfwDestroyWindow(window);
  glfwTerminate();
}

TEST(InputCallbacks, InstallWithoutAWindowIsHarmless) {
  ResetKeys();
  GetKey(kZ)->SetState(Held);
  InstallCallbacks(nullptr, nullptr);
  // No window to bind: the key table and its states are as they were.
  ASSERT_NE(GetKey(kZ), nullptr);
  EXPECT_EQ(GetKey(kZ)->GetState(), Held);
  EXPECT_EQ(GetKey(kSpace)->GetState(), Idle);
  // The joystick callback, which needs no window, is still installed.
  if (glfwInit()) {
    // Installed a second time because GLFW keeps no callback set before glfwInit. The setter on
    // the next line returns the previous callback, so a result other than null proves there was
    // one, and the call removes it too.
    InstallCallbacks(nullptr, nullptr);
    EXPECT_NE(glfwSetJoystickCallback(nullptr), nullptr);
    glfwTerminate();
  }
  ResetKeys();
}

}  // namespace
}  // namespace QX::Input
