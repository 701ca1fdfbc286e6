#pragma once
// Game pads as the engine sees them: up to four pads in fixed slots, each with
// six axes and fourteen buttons in one order, and two rumble motors. A pad
// takes the lowest free slot when it is plugged in and keeps it until it is
// unplugged. With no pad, or when the system's pad service cannot start, every
// pad reads as disconnected and rumble requests are refused.
#include <cstdint>

namespace QX::GamePad {

inline constexpr int kMaxPads = 4;

// Sticks read -1..1 with right and up positive; triggers read -1 at rest and
// 1 when fully pressed.
enum Axis : int {
  AXIS_LEFT_X = 0,
  AXIS_LEFT_Y = 1,
  AXIS_RIGHT_X = 2,
  AXIS_RIGHT_Y = 3,
  AXIS_LEFT_TRIGGER = 4,
  AXIS_RIGHT_TRIGGER = 5,
  AXIS_COUNT = 6
};

// Named by position: A is the bottom face button, B the right one, X the left
// one, Y the top one.
enum Button : int {
  BUTTON_A = 0,
  BUTTON_B = 1,
  BUTTON_X = 2,
  BUTTON_Y = 3,
  BUTTON_LEFT_BUMPER = 4,
  BUTTON_RIGHT_BUMPER = 5,
  BUTTON_BACK = 6,
  BUTTON_START = 7,
  BUTTON_LEFT_THUMB = 8,
  BUTTON_RIGHT_THUMB = 9,
  BUTTON_DPAD_UP = 10,
  BUTTON_DPAD_RIGHT = 11,
  BUTTON_DPAD_DOWN = 12,
  BUTTON_DPAD_LEFT = 13,
  BUTTON_COUNT = 14
};

// A source of pad state and a sink for motor speeds. Callers have already
// checked that pad, axis and button indices are in range.
class Backend {
 public:
  virtual ~Backend() = default;
  // Refreshes the pads' states and notices pads plugged in or out.
  virtual void Update() = 0;
  virtual bool IsConnected(int pad) const = 0;
  virtual float GetAxis(int pad, int axis) const = 0;
  // 1 while pressed, else 0.
  virtual int GetButton(int pad, int button) const = 0;
  // Speeds hold until changed. False when the pad is not connected.
  virtual bool SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high) = 0;
};

// The calls below go to the installed backend, or else to the system's pads
// (started on first use). Indices out of range and disconnected pads read 0.
void Update();
bool IsConnected(int pad);
float GetAxis(int pad, int axis);
int GetButton(int pad, int button);
bool SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high);

// Routes every call to `backend` (not owned) until called again; null goes
// back to the system's pads.
void SetBackend(Backend* backend);

// Stops the system's pad service; the next call starts it again.
void Shutdown();

}  // namespace QX::GamePad
