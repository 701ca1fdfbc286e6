#include "graphics/RumbleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "qx_gamepad/GamePad.h"

namespace QX::Input::Joystick {

namespace {

bool NearlyEqual(float a, float b) { return std::fabs(a - b) < 0.000001f; }

// 0.5 gives 32768: halves round away from zero.
std::uint16_t MotorSpeed(float mult) { return static_cast<std::uint16_t>(std::roundf(mult * 65535.0f)); }

// NaN would pass the clamp and reach the motor speed conversion.
float Usable(float mult) { return std::isfinite(mult) ? std::clamp(mult, 0.0f, 1.0f) : 0.0f; }

}  // namespace

RumbleManager::RumbleManager() { Update(); }

RumbleManager::~RumbleManager() {
  leftMotorMult = 0.0f;
  rightMotorMult = 0.0f;
  changed = true;
  Update();
}

void RumbleManager::setLeftMotorMult(float mult) {
  const float c = Usable(mult);
  if (NearlyEqual(c, leftMotorMult)) return;
  leftMotorMult = c;
  changed = true;
}

void RumbleManager::setRightMotorMult(float mult) {
  const float c = Usable(mult);
  if (NearlyEqual(c, rightMotorMult)) return;
  rightMotorMult = c;
  changed = true;
}

void RumbleManager::setBothMotorMult(float mult) {
  const float c = Usable(mult);
  if (NearlyEqual(c, leftMotorMult) && NearlyEqual(c, rightMotorMult)) return;
  leftMotorMult = c;
  rightMotorMult = c;
  changed = true;
}

void RumbleManager::Update() {
  if (!changed) return;
  ++attempts;
  if (attempts >= kMaxAttempts) {
    // Give up on this change; the loop below still tries once more.
    changed = false;
    attempts = 0;
  }
  for (int pad = 0; pad < GamePad::kMaxPads; ++pad) {
    if (!GamePad::IsConnected(pad)) continue;
    GamePad::SetMotorSpeeds(pad, MotorSpeed(leftMotorMult), MotorSpeed(rightMotorMult));
    changed = false;
    attempts = 0;
    return;
  }
}

}  // namespace QX::Input::Joystick
