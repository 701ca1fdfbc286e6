#include <SDL.h>
#include <gtest/gtest.h>

#include "sdl/SdlGamePad.h"

namespace QX::GamePad {
namespace {

// A virtual SDL controller stands in for a plugged-in pad; the test keeps
// SDL's controller service running around the backend's own start and stop.
class SdlTappedButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "SDL's controller service does not start";
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pads = SdlGamePad::Create();
    ASSERT_NE(pads, nullptr);
    for (int pad = 0; pad < kMaxPads; ++pad) {
      if (pads->IsConnected(pad)) slot = pad;
    }
    ASSERT_GE(slot, 0) << "the virtual controller took no slot";
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
  }
  void TearDown() override {
    pads.reset();
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // The button goes down and up between two frames: SDL sees both while the
  // frame's state reads it up again.
  void Tap(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick, button, 1);
    SDL_GameControllerUpdate();
    SDL_JoystickSetVirtualButton(joystick, button, 0);
  }

  int device = -1;
  int slot = -1;
  SDL_Joystick* joystick = nullptr;
  std::unique_ptr<SdlGamePad> pads;
};

TEST_F(SdlTappedButtons, ReadPressedForOneFrameThenReleased) {
  Tap(SDL_CONTROLLER_BUTTON_A);
  pads->Update();
  EXPECT_EQ(pads->GetButton(slot, BUTTON_A), 1);
  EXPECT_EQ(pads->GetButton(slot, BUTTON_B), 0);
  pads->Update();
  EXPECT_EQ(pads->GetButton(slot, BUTTON_A), 0);
}

TEST_F(SdlTappedButtons, AHeldButtonStaysDownUntilLetGo) {
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, 1);
  for (int frame = 0; frame < 3; ++frame) {
    pads->Update();
    EXPECT_EQ(pads->GetButton(slot, BUTTON_X), 1) << frame;
  }
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, 0);
  pads->Update();
  EXPECT_EQ(pads->GetButton(slot, BUTTON_X), 0);
}

}  // namespace
}  // namespace QX::GamePad
