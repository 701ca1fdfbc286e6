#pragma once
// A backend with pads that tests plug in, push and read back: every motor
// request and every connection query is recorded.
#include <vector>

#include "qx_gamepad/GamePad.h"

namespace QX::GamePad {

class FakeGamePad final : public Backend {
 public:
  struct Pad {
    bool connected = false;
    float axes[AXIS_COUNT] = {};
    int buttons[BUTTON_COUNT] = {};
    std::uint16_t low = 0;
    std::uint16_t high = 0;
  };
  struct MotorRequest {
    int pad;
    std::uint16_t low;
    std::uint16_t high;
    bool operator==(const MotorRequest&) const = default;
  };

  // Installs itself as the backend for its lifetime.
  FakeGamePad();
  ~FakeGamePad() override;
  FakeGamePad(const FakeGamePad&) = delete;
  FakeGamePad& operator=(const FakeGamePad&) = delete;

  void Connect(int pad, bool connected = true) { pads[pad].connected = connected; }
  void SetAxis(int pad, int axis, float value) { pads[pad].axes[axis] = value; }
  void SetButton(int pad, int button, int value) { pads[pad].buttons[button] = value; }

  void Update() override { ++updates; }
  bool IsConnected(int pad) const override;
  float GetAxis(int pad, int axis) const override { return pads[pad].axes[axis]; }
  int GetButton(int pad, int button) const override { return pads[pad].buttons[button]; }
  bool SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high) override;

  Pad pads[kMaxPads];
  std::vector<MotorRequest> sent;  // accepted requests, in order
  int updates = 0;
  mutable int connectionQueries = 0;
};

}  // namespace QX::GamePad
