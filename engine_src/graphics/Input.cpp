/*
 * Turns GLFW key events into per-key records that gameplay polls, and combines those records with
 * the first pad into actions and axes. KeyCallback writes presses and releases into a static table
 * during the event poll; Update then raises the frame count and ages earlier presses to held. Two
 * lists carry a press through its one readable frame, and a third holds back releases that came
 * too soon. Outside editor frames, Update belongs after the poll and before Check or CheckAxis.
 */
#include "graphics/Input.h"

#include <GLFW/glfw3.h>

#include <array>
#include <vector>

#include "core/EventSys.h"
#include "core/SessionServices.h"
#include "core/Settings.h"
#include "qx_gamepad/GamePad.h"

namespace QX::Input {

namespace {

enum Action { ATTACK = 1, JUMP = 2, PAUSE = 3, DASH = 4 };

// The pad parts of the axes are fixed; the movement settings are not read.
constexpr Joystick::AxisType kPadHorizontal = 0;
constexpr Joystick::AxisType kPadVertical = 1;
constexpr Joystick::AxisType kPadLeftTrigger = 4;
constexpr Joystick::AxisType kPadRightTrigger = 5;

// Indexed directly by key code. The size is fixed, so records never move and pointers from GetKey,
// or in the lists below, stay valid.
std::array<Key, kKeyCount> gKeys;
std::vector<Key*> gPressed;   // went down during the current poll, in order
std::vector<Key*> gPrevious;  // went down during the previous poll
std::vector<Key*> gPendingRelease;  // taps whose release waits for a frame to read the press
long long gFrames = 0;              // frames begun (updates and editor frames)

struct FixedName {
  int code;
  const char* name;
};

// Code 348 has a name here but lies past the end of the table, so GetKey and IsKeyCode refuse it.
constexpr FixedName kFixedNames[] = {
    {32, "SPACE"}, {39, "APOSTROPHE"}, {44, "COMMA"}, {45, "MINUS"}, {46, "PERIOD"},
    {47, "SLASH"}, {59, "SEMICOLON"}, {61, "EQUAL"}, {91, "LEFT_BRACKET"},
    {92, "BACKSLASH"}, {93, "RIGHT_BRACKET"}, {96, "TILDE"}, {161, "WORLD_1"},
    {162, "WORLD_2"}, {256, "ESCAPE"}, {257, "ENTER"}, {258, "TAB"}, {259, "BACKSPACE"},
    {260, "INSERT"}, {261, "DELETE"}, {262, "RIGHT"}, {263, "LEFT"}, {264, "DOWN"},
    {265, "UP"}, {266, "PAGE_UP"}, {267, "PAGE_DOWN"}, {268, "HOME"}, {269, "END"},
    {280, "CAPS_LOCK"}, {281, "SCROLL_LOCK"}, {282, "NUM_LOCK"}, {283, "PRINT_SCREEN"},
    {284, "PAUSE"}, {290, "F1"}, {291, "F2"}, {292, "F3"}, {293, "F4"}, {294, "F5"},
    {295, "F6"}, {296, "F7"}, {297, "F8"}, {298, "F9"}, {299, "F10"}, {300, "F11"},
    {301, "F12"}, {302, "F13"}, {303, "F14"}, {304, "F15"}, {305, "F16"}, {306, "F17"},
    {307, "F18"}, {308, "F19"}, {309, "F20"}, {310, "F21"}, {311, "F22"}, {312, "F23"},
    {313, "F24"}, {314, "F25"}, {320, "KP_0"}, {321, "KP_1"}, {322, "KP_2"}, {323, "KP_3"},
    {324, "KP_4"}, {325, "KP_5"}, {326, "KP_6"}, {327, "KP_7"}, {328, "KP_8"},
    {329, "KP_9"}, {330, "KP_DECIMAL"}, {331, "KP_DIVIDE"}, {332, "KP_MULTIPLY"},
    {333, "KP_SUBTRACT"}, {334, "KP_ADD"}, {335, "KP_ENTER"}, {336, "KP_EQUAL"},
    {340, "LEFT_SHIFT"}, {341, "LEFT_CONTROL"}, {342, "LEFT_ALT"}, {343, "LEFT_SUPER"},
    {344, "RIGHT_SHIFT"}, {345, "RIGHT_CONTROL"}, {346, "RIGHT_ALT"}, {347, "RIGHT_SUPER"},
    {348, "MENU"}};

// GLFW names only printable keys; of those, all but digits and letters have
// fixed names. Asking about other codes gets no name either, but makes GLFW
// report an invalid key.
bool LayoutNamed(int code) { return (code >= 48 && code <= 57) || (code >= 65 && code <= 90); }

void IgnoreMouseButton(GLFWwindow*, int, int, int) {}
void IgnoreCursorPos(GLFWwindow*, double, double) {}
void IgnoreCursorEnter(GLFWwindow*, int) {}
void IgnoreScroll(GLFWwindow*, double, double) {}
void IgnoreJoystick(int, int) {}

bool KeyDown(int code) {
  const Key* key = GetKey(code);
  return key && key->IsDown();
}

// (v + 1) / 2, squared: a trigger half way in reads 0.25.
float TriggerCurve(float v) {
  const float half = (v + 1.0f) * 0.5f;
  return half * half;
}

// The pad counts only above 0, past half way: 0.5 gives 0.75 squared, 0.5625. A trigger at rest
// (-1) or a missing pad (0) leaves the answer to the key.
float Trigger(Joystick::AxisType padAxis, int key) {
  const float v = Joystick::GetAxis(padAxis);
  if (v > 0.0f) return TriggerCurve(v);
  return KeyDown(key) ? 1.0f : 0.0f;
}

}  // namespace

// A press and release within one poll see the same gFrames. With the count at 10, frame 11 reads
// the press and the start of frame 12 carries out the release; releasing at once would hide the
// tap from polling.
void Key::Release() {
  if (state == Pressed && pressedAt == gFrames) {
    if (!releasePending) gPendingRelease.push_back(this);
    releasePending = true;
    return;
  }
  SetState(Released);
}

// Clearing the flag lets a new press cancel the release still waiting from an earlier tap. The
// stale entry in gPendingRelease is dropped later.
void Key::SetState(int newState) {
  releasePending = false;
  state = newState;
  if (newState == Pressed) {
    gPressed.push_back(this);
    pressedAt = gFrames;
  }
}

const char* KeyName(int code) {
  for (const FixedName& fixed : kFixedNames)
    if (fixed.code == code) return fixed.name;
  if (!LayoutNamed(code)) return nullptr;
  // GLFW ignores the scancode for a known key. The result may be null, and GLFW owns the string,
  // so it must be copied to be kept.
  return glfwGetKeyName(code, 0);
}

// Digits and letters count without asking GLFW, so the answer does not depend on the keyboard
// layout.
bool IsKeyCode(int code) {
  if (code < kFirstKeyCode || code >= kKeyCount) return false;
  if (LayoutNamed(code)) return true;
  for (const FixedName& fixed : kFixedNames)
    if (fixed.code == code) return true;
  return false;
}

Key* GetKey(int code) {
  if (code < kFirstKeyCode || code >= kKeyCount) return nullptr;
  return &gKeys[code];
}

Key* KeyTableBegin() { return gKeys.data(); }
Key* KeyTableEnd() { return gKeys.data() + gKeys.size(); }

void InstallCallbacks(GLFWwindow* window, GameSession* session) {
  // This callback belongs to GLFW as a whole, not to a window, so it is set even when the window
  // is null.
  glfwSetJoystickCallback(&IgnoreJoystick);
  if (!window) return;
  glfwSetWindowUserPointer(window, session);
  glfwSetKeyCallback(window, &KeyCallback);
  glfwSetMouseButtonCallback(window, &IgnoreMouseButton);
  glfwSetCursorPosCallback(window, &IgnoreCursorPos);
  glfwSetCursorEnterCallback(window, &IgnoreCursorEnter);
  glfwSetScrollCallback(window, &IgnoreScroll);
}

void InitializeKeyTable(GLFWwindow* window) {
  for (int code = 0; code < kKeyCount; ++code) {
    const char* name = KeyName(code);
    // A slot skipped here keeps its initial code of -1, which leaves it out of the Lua export and
    // makes IsPressed false.
    if (!name) continue;
    Key& key = gKeys[code];
    key.code = code;
    key.name = name;
    key.window = window;
    key.state = Idle;
  }
}

void KeyCallback(GLFWwindow* window, int key, int, int action, int mods) {
  // Without a session the record still changes; only the event dispatch is dropped.
  GameSession* session = window ? static_cast<GameSession*>(glfwGetWindowUserPointer(window)) : nullptr;
  ApplyKeyAction(session ? &SessionServices::Events(*session) : nullptr, key, action, mods);
}

namespace {
// Taps pressed before the frame that just ended are released now.
void CarryOutPendingReleases() {
  // A key tapped twice in one poll is queued twice: the first entry releases it and clears the
  // flag, so the second finds nothing pending and is erased.
  std::erase_if(gPendingRelease, [](Key* key) {
    if (!key->IsReleasePending()) return true;
    if (key->PressedAt() >= gFrames - 1) return false;  // this frame is the first to read it
    key->SetState(Released);
    return true;
  });
}
}  // namespace

void Update() {
  ++gFrames;
  for (Key* key : gPrevious) {
    // The count has just risen, so presses from the latest poll carry gFrames - 1. Marking such a
    // key held would lose its new press.
    if (key->pressedAt == gFrames - 1) continue;  // pressed again in this poll: it reads pressed
    // A waiting tap is left to CarryOutPendingReleases, and a key already released must not come
    // back as held.
    if (!key->releasePending && key->GetState() != Released) key->SetState(Held);
  }
  CarryOutPendingReleases();
  // Handing the list over after the loop gives new presses one frame as Pressed; the next Update
  // makes them held.
  gPrevious = gPressed;
  gPressed.clear();
  GamePad::Update();
}

void BeginEditorFrame() {
  // The count must rise here too, since Release compares it to tell a tap within one poll from a
  // longer press.
  ++gFrames;
  CarryOutPendingReleases();
}

bool CheckWithBindings(int action, const KeyControlSettings& keys, const GamePadControlSettings& pad) {
  int key = 0;
  int button = 0;
  switch (action) {
    case ATTACK: key = keys.AttackKey; button = pad.AttackButton; break;
    case JUMP: key = keys.JumpKey; button = pad.JumpButton; break;
    case PAUSE: key = keys.PauseKey; button = pad.PauseButton; break;
    case DASH: key = keys.DashKey; button = pad.DashButton; break;
    default: return false;
  }
  // A key code outside the table, such as 0, reads as up, so the button alone decides.
  return KeyDown(key) || Joystick::GetButton(button) != 0;
}

bool Check(int action) {
  // The bindings come from the global session, whereas KeyCallback uses the one stored in the
  // window.
  if (!gGameSession) return false;
  return CheckWithBindings(action, SessionServices::KeyControls(*gGameSession),
                           SessionServices::GamePadControls(*gGameSession));
}

float CheckAxisWithBindings(int axis, const KeyControlSettings& keys) {
  switch (axis) {
    case 0: return Trigger(kPadRightTrigger, keys.R_GrappleKey);
    case 1: return Trigger(kPadLeftTrigger, keys.L_GrappleKey);
    case 2: {
      const float v = Joystick::GetAxis(kPadHorizontal);
      // Any non-zero stick value overrides the keys; no dead zone is applied here. With both keys
      // down, left wins, as up does on the vertical axis.
      if (v != 0.0f) return v;
      if (KeyDown(keys.LeftKey)) return -1.0f;
      return KeyDown(keys.RightKey) ? 1.0f : 0.0f;
    }
    case 3: {
      const float v = Joystick::GetAxis(kPadVertical);
      if (v != 0.0f) return v;
      if (KeyDown(keys.UpKey)) return 1.0f;
      return KeyDown(keys.DownKey) ? -1.0f : 0.0f;
    }
    default: return 0.0f;
  }
}

float CheckAxis(int axis) {
  if (!gGameSession) return 0.0f;
  return CheckAxisWithBindings(axis, SessionServices::KeyControls(*gGameSession));
}

}  // namespace QX::Input
