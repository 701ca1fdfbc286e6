/*
 * Forwards connection, axis and button reads to GamePad for pad index 0, passing the codes on
 * unchecked.
 */
#include "graphics/Joystick.h"

#include "qx_gamepad/GamePad.h"

namespace QX::Input::Joystick {

namespace {
constexpr int kFirstPad = 0;
}

bool IsActive() { return GamePad::IsConnected(kFirstPad); }

float GetAxis(AxisType axis) { return GamePad::GetAxis(kFirstPad, axis); }

int GetButton(ButtonType button) { return GamePad::GetButton(kFirstPad, button); }

}  // namespace QX::Input::Joystick
