/*
 * Translates the layer's button and axis numbers into SDL's by direct lookup in two constant
 * tables, and rescales raw axis readings according to the kind of axis.
 */
#include "sdl/SdlMapping.h"

#include <algorithm>

namespace QX::GamePad::Sdl {

namespace {

// Entries stand in the order of the layer's button numbers; one left out at the end would silently
// become zero, which is SDL's A button.
constexpr SDL_GameControllerButton kButtons[BUTTON_COUNT] = {
    SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,           SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,   SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,     SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,   SDL_CONTROLLER_BUTTON_DPAD_LEFT};

constexpr SDL_GameControllerAxis kAxes[AXIS_COUNT] = {
    SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
    SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
    SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so it is clamped.
float Unit(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SDL_GameControllerButton ButtonFor(int button) { return kButtons[button]; }

SDL_GameControllerAxis AxisFor(int axis) { return kAxes[axis]; }

float ConvertAxis(int axis, Sint16 raw) {
  switch (axis) {
    case AXIS_LEFT_Y:
    case AXIS_RIGHT_Y:
      return -Unit(raw);
    case AXIS_LEFT_TRIGGER:
    case AXIS_RIGHT_TRIGGER:
      // A released trigger reads -1, not 0: raw 0 gives -1, 16384 about 0, 32767 gives 1.
      return std::clamp(Unit(raw) * 2.0f - 1.0f, -1.0f, 1.0f);
    default:
      return Unit(raw);
  }
}

}  // namespace QX::GamePad::Sdl
