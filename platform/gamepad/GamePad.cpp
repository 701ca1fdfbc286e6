/*
 * Checks indices and forwards each call to one backend: the installed one if set, otherwise a
 * system backend created on first use and owned here. The range checks happen before forwarding,
 * because backends index with the values they are given.
 */
#include "qx_gamepad/GamePad.h"

#include <memory>

#include "sdl/SdlGamePad.h"

namespace QX::GamePad {

namespace {

// Stands in when the system's pad service cannot start: no pads, ever.
class NoPads final : public Backend {
 public:
  void Update() override {}
  bool IsConnected(int) const override { return false; }
  float GetAxis(int, int) const override { return 0.0f; }
  int GetButton(int, int) const override { return 0; }
  bool SetMotorSpeeds(int, std::uint16_t, std::uint16_t) override { return false; }
};

Backend* gInstalled = nullptr;
std::unique_ptr<Backend> gSystem;

Backend& Current() {
  if (gInstalled) return *gInstalled;
  if (!gSystem) {
    gSystem = SdlGamePad::Create();
    if (!gSystem) gSystem = std::make_unique<NoPads>();
  }
  return *gSystem;
}

bool ValidPad(int pad) { return pad >= 0 && pad < kMaxPads; }

}  // namespace

void Update() { Current().Update(); }

bool IsConnected(int pad) { return ValidPad(pad) && Current().IsConnected(pad); }

float GetAxis(int pad, int axis) {
  // A disconnected pad's trigger therefore reads 0, not the -1 of a trigger at rest.
  if (axis < 0 || axis >= AXIS_COUNT || !IsConnected(pad)) return 0.0f;
  return Current().GetAxis(pad, axis);
}

int GetButton(int pad, int button) {
  if (button < 0 || button >= BUTTON_COUNT || !IsConnected(pad)) return 0;
  return Current().GetButton(pad, button);
}

bool SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high) {
  // Connection is left to the backend, which refuses by returning false.
  return ValidPad(pad) && Current().SetMotorSpeeds(pad, low, high);
}

void SetBackend(Backend* backend) { gInstalled = backend; }

void Shutdown() { gSystem.reset(); }

}  // namespace QX::GamePad
