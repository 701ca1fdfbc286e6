#pragma once
// Keyboard state and the game's input actions. The window's key callback
// records presses and releases in a table of key records (indexed by GLFW key
// code) and tells the session's listeners at once; gameplay instead polls the
// records, which `Update` advances once a frame, and asks `Check` and
// `CheckAxis` for actions that combine the bound key with the first pad.
#include <string>

#include "core/Events.h"
#include "graphics/Joystick.h"

struct GLFWwindow;

namespace QX {
class GameSession;
struct KeyControlSettings;
struct GamePadControlSettings;
}  // namespace QX

namespace QX::Input {

enum KeyState : int {
  Pressed = 0,   // went down in the current frame
  Held = 1,      // down since an earlier frame
  Released = 2,  // went up; stays so until the next press
  Idle = 3       // not pressed since start
};

// Codes 0 to 347 have a record; GLFW's own codes run from 32 to 348, and 348
// (the menu key) is ignored.
inline constexpr int kKeyCount = 348;
inline constexpr int kFirstKeyCode = 32;

/// One key of the key table. The table owns the records; callers keep
/// pointers, which stay valid for the whole run.
class Key {
 public:
  // Stores the state; a press also queues the key for the next `Update`.
  void SetState(int newState);
  // A release the key callback reports. When no frame has begun since the key
  // went down, the release waits for the next frame's start but one, so that
  // frame still reads the press (at low frame rates a tap fits between two
  // frames).
  void Release();
  bool IsReleasePending() const { return releasePending; }
  long long PressedAt() const { return pressedAt; }
  bool IsDown() const { return state == Pressed || state == Held; }
  bool IsPressed() const { return code != -1 && state == Pressed; }
  bool IsHeld() const { return state == Held; }
  bool IsReleased() const { return state == Released; }

  int GetCode() const { return code; }
  const std::string& GetName() const { return name; }
  GLFWwindow* GetWindow() const { return window; }
  int GetState() const { return state; }

 private:
  friend void InitializeKeyTable(GLFWwindow* window);
  friend void Update();
  friend void BeginEditorFrame();

  int code = -1;  // -1 when no key has this slot
  std::string name;
  GLFWwindow* window = nullptr;
  int state = Idle;
  long long pressedAt = -1;     // the frame count when it last went down
  bool releasePending = false;  // went up again before any frame read it
};

// The fixed name of a key code, or else the name GLFW gives the key in the
// current keyboard layout; null when the code has no name.
const char* KeyName(int code);

// Whether the code has a record with a key of its own in the key table (a
// name fixed or given by the keyboard layout).
bool IsKeyCode(int code);

// The record of a key code; null below 32 and above 347.
Key* GetKey(int code);

// Makes the session the window's user pointer and installs the key callback;
// mouse, cursor, scroll and joystick-connection callbacks do nothing.
void InstallCallbacks(GLFWwindow* window, GameSession* session);

// Gives every code that has a name its record (code, name, window, Idle).
void InitializeKeyTable(GLFWwindow* window);

// GLFW's key callback. The session is the window's user pointer.
void KeyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);

// What the key callback does, with the listeners given: anything with
// Dispatch(const E*) for the key events, or null for none.
template <class Listeners>
void ApplyKeyAction(Listeners* listeners, int key, int action, int mods);

// Once a frame after the event poll: last frame's presses become held
// (unless released since, or pressed again in this poll), a press released
// within its own poll becomes released, and this poll's presses become last
// frame's. Also refreshes the game pads.
void Update();

// Before a frame an editor hosts, which leaves key states as the editor sets
// them: only the releases of taps that the frame before has read are carried out.
void BeginEditorFrame();

// Actions: 1 attack, 2 jump, 3 pause, 4 dash; any other number is false.
// True while the bound key is down or the bound button of the first pad is.
// The bindings are the session's; without a session nothing is down.
bool Check(int action);
// The same with the bindings given.
bool CheckWithBindings(int action, const KeyControlSettings& keys, const GamePadControlSettings& pad);

// Axes: 0 right trigger, 1 left trigger (0 to 1), 2 horizontal (right
// positive), 3 vertical (up positive); the first pad when it gives a value,
// else the bound keys. Any other number is 0.
float CheckAxis(int axis);
// The same with the key bindings given.
float CheckAxisWithBindings(int axis, const KeyControlSettings& keys);

// Puts every record that has a key code into `table` under its name, as a
// read-only object; `table` is anything indexable by name whose elements take
// a `const Key*` (a Lua table reference). The flag does not change what is
// exported.
template <class Table>
void ExportKeysToLua(Table table, bool);

// The records in code order, for the export and the editor.
Key* KeyTableBegin();
Key* KeyTableEnd();

// --- implementation of the templates ---

template <class Listeners>
void ApplyKeyAction(Listeners* listeners, int key, int action, int mods) {
  Key* record = GetKey(key);
  if (!record) return;
  if (action == 0) {
    record->Release();
    KeyReleasedEvent released;
    released.Keycode = key;
    if (listeners) listeners->Dispatch(&released);
  } else if (action == 1) {
    record->SetState(Pressed);
    KeyPressedEvent pressed;
    pressed.Keycode = key;
    pressed.Shift = (mods & 0x1) != 0;
    pressed.Control = (mods & 0x2) != 0;
    pressed.Alt = (mods & 0x4) != 0;
    pressed.Super = (mods & 0x8) != 0;
    if (listeners) listeners->Dispatch(&pressed);
  }
  // Key repeats (action 2) and anything else change nothing.
}

template <class Table>
void ExportKeysToLua(Table table, bool) {
  for (Key* key = KeyTableBegin(); key != KeyTableEnd(); ++key) {
    if (key->GetCode() == -1) continue;
    table[key->GetName().c_str()] = static_cast<const Key*>(key);
  }
}

}  // namespace QX::Input
