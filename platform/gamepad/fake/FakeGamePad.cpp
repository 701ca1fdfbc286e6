/*
 * Registers itself as the backend while it lives, and answers from plain arrays that tests fill.
 */
#include "qx_gamepad/FakeGamePad.h"

namespace QX::GamePad {

FakeGamePad::FakeGamePad() { SetBackend(this); }

FakeGamePad::~FakeGamePad() { SetBackend(nullptr); }

bool FakeGamePad::IsConnected(int pad) const {
  ++connectionQueries;
  return pads[pad].connected;
}

bool FakeGamePad::SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high) {
  // Refused requests change no speeds and are not recorded.
  if (!pads[pad].connected) return false;
  pads[pad].low = low;
  pads[pad].high = high;
  sent.push_back({pad, low, high});
  return true;
}

}  // namespace QX::GamePad
