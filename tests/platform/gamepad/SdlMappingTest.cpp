/*
 * Checks how the SDL backend's mapping functions translate controller input, with no device or SDL
 * start-up needed. ButtonFor and AxisFor are compared entry by entry with the SDL enumerators
 * expected at the engine's indices, and ConvertAxis is fed raw Sint16 readings and must return
 * floats from -1 to 1. Sticks and triggers are tested apart because their rest positions differ.
 */
#include <gtest/gtest.h>

#include "sdl/SdlMapping.h"

namespace QX::GamePad::Sdl {
namespace {

// The order the bindings and the options screens count in.
TEST(GamePadMapping, ButtonsInTheEnginesOrder) {
  const SDL_GameControllerButton expected[BUTTON_COUNT] = {
      SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,           // jump, dash
      SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,           // attack
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,  // grapples
      SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,       // pause
      SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
      SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
      SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT};
  for (int b = 0; b < BUTTON_COUNT; ++b) EXPECT_EQ(ButtonFor(b), expected[b]) << b;
}

TEST(GamePadMapping, AxesInTheEnginesOrder) {
  const SDL_GameControllerAxis expected[AXIS_COUNT] = {
      SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
      SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
      SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
  for (int a = 0; a < AXIS_COUNT; ++a) EXPECT_EQ(AxisFor(a), expected[a]) << a;
}

TEST(GamePadMapping, SticksReadRightAndUpPositive) {
  struct Case {
    int axis;
    Sint16 raw;
    float expected;
  };
  // The divisor is 32767, so -32768 alone would give about -1.00003; the expected -1 means the low
  // end has to be limited. On the Y axes the sign also flips, so raw -16384 becomes +16384/32767.
  const Case cases[] = {
      {AXIS_LEFT_X, 32767, 1.0f},   {AXIS_LEFT_X, -32768, -1.0f}, {AXIS_LEFT_X, 0, 0.0f},
      {AXIS_LEFT_Y, -32768, 1.0f},  // SDL: up is negative
      {AXIS_LEFT_Y, 32767, -1.0f},  {AXIS_LEFT_Y, 0, 0.0f},
      {AXIS_RIGHT_X, 16384, 16384.0f / 32767.0f},
      {AXIS_RIGHT_Y, -16384, 16384.0f / 32767.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ConvertAxis(c.axis, c.raw), c.expected) << c.axis << " " << c.raw;
}

TEST(GamePadMapping, TriggersRestAtMinusOne) {
  for (int axis : {AXIS_LEFT_TRIGGER, AXIS_RIGHT_TRIGGER}) {
    EXPECT_FLOAT_EQ(ConvertAxis(axis, 0), -1.0f);
    // Mapping 0..32767 onto -1..1 puts 16384 at about 0.00003, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(ConvertAxis(axis, 16384), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ConvertAxis(axis, 32767), 1.0f);
  }
}

}  // namespace
}  // namespace QX::GamePad::Sdl
