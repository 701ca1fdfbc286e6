#pragma once
// Reads of the first game pad. Axes: 0 left stick x, 1 left stick y (up
// positive), 2 right stick x, 3 right stick y, 4 left trigger, 5 right
// trigger (-1 at rest). Buttons: 0 A, 1 B, 2 X, 3 Y, 4 left bumper, 5 right
// bumper, 6 back, 7 start, 8 left stick, 9 right stick, 10 to 13 the d-pad
// up, right, down, left. Without a pad everything reads 0.
namespace QX::Input::Joystick {

using AxisType = int;
using ButtonType = int;

bool IsActive();
float GetAxis(AxisType axis);
// 1 while pressed, else 0.
int GetButton(ButtonType button);

}  // namespace QX::Input::Joystick
