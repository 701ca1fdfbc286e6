#pragma once
// How SDL's controller axes and buttons become the layer's: one table used for
// reading, the same pads that rumble.
#include <SDL.h>

#include "qx_gamepad/GamePad.h"

namespace QX::GamePad::Sdl {

// The SDL button behind one of ours; `button` must be in range.
SDL_GameControllerButton ButtonFor(int button);

// The SDL axis behind one of ours; `axis` must be in range.
SDL_GameControllerAxis AxisFor(int axis);

// One of our axes from SDL's raw value: sticks to -1..1 with up positive
// (SDL's y grows downwards), triggers from 0..32767 to -1..1.
float ConvertAxis(int axis, Sint16 raw);

}  // namespace QX::GamePad::Sdl
