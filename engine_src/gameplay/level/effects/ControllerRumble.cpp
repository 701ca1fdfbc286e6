/*
 * Ramps two motor speeds over a timed rumble and sends them to the session's pad. Start arms it;
 * Update then moves the clock, works out both sides with SideSpeed and pushes the result through
 * SetRumble. With a timeForRumble of 0 the current speeds are resent unchanged until Stop.
 */
#include "gameplay/level/effects/ControllerRumble.h"

#include "core/SessionServices.h"
#include "graphics/RumbleManager.h"
#include "core/Object.h"
#include "core/Space.h"

namespace QX {
namespace {

unsigned short StartSpeed(unsigned short target, float fadeIn) { return fadeIn > 0.0f ? 0 : target; }

// With target 10000, length 10 and fadeOut 2, an elapsed time of 9 gives 10000 - 1 * 10000 / 2 =
// 5000. Where the two fades overlap, the fade-in has the last word.
unsigned short SideSpeed(unsigned short target, float fadeIn, float fadeOut, float length, float elapsed) {
  float speed = target;
  if (fadeOut > 0.0f && elapsed > length - fadeOut)
    speed = target - (elapsed - (length - fadeOut)) * target / fadeOut;
  if (fadeIn > 0.0f && elapsed < fadeIn) speed = target * elapsed / fadeIn;
  return static_cast<unsigned short>(static_cast<int>(speed));
}

}  // namespace

void ControllerRumble::Start() {
  doRumble = true;
  curLeftMotorVal = StartSpeed(leftMotorVal, fadeInLeft);
  curRightMotorVal = StartSpeed(rightMotorVal, fadeInRight);
}

void ControllerRumble::Stop() {
  // The zeros are sent only for a running rumble, so a stray Stop does not silence another user of
  // the pad.
  if (doRumble) {
    curLeftMotorVal = curRightMotorVal = 0;
    SetRumble();
  }
  doRumble = false;
}

void ControllerRumble::Update(float dt) {
  if (doRumble) Rumble(dt);
}

void ControllerRumble::Rumble(float dt) {
  if (timeForRumble == 0.0f) {
    SetRumble();
    return;
  }
  _time += dt;
  if (_time >= timeForRumble) {
    doRumble = false;
    _time = 0.0f;
    // The pad would keep the last speeds sent for good.
    curLeftMotorVal = curRightMotorVal = 0;
    SetRumble();
    curLeftMotorVal = StartSpeed(leftMotorVal, fadeInLeft);
    curRightMotorVal = StartSpeed(rightMotorVal, fadeInRight);
    return;
  }
  curLeftMotorVal = SideSpeed(leftMotorVal, fadeInLeft, fadeOutLeft, timeForRumble, _time);
  curRightMotorVal = SideSpeed(rightMotorVal, fadeInRight, fadeOutRight, timeForRumble, _time);
  SetRumble();
}

void ControllerRumble::SetRumble() {
  GameSession* session = GetOwner().Get() != nullptr ? GetGameSession() : nullptr;
  if (session == nullptr) return;
  Input::Joystick::RumbleManager& pad = SessionServices::Rumble(*session);
  pad.setLeftMotorMult(curLeftMotorVal / 65535.0f);
  pad.setRightMotorMult(curRightMotorVal / 65535.0f);
}

}  // namespace QX
