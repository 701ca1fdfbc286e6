#pragma once
// Shared set-up for the input tests: the key table is process-wide, so each
// test starts from every key idle with nothing queued, and pads are fake.
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "graphics/Input.h"
#include "qx_gamepad/FakeGamePad.h"

namespace QX::Input::Testing {

// Two updates empty both press lists; then every record is idle again.
inline void ResetKeys() {
  Update();
  Update();
  for (Key* key = KeyTableBegin(); key != KeyTableEnd(); ++key) key->SetState(Idle);
}

// The bindings written to a new settings file.
inline KeyControlSettings DefaultKeys() {
  KeyControlSettings k;
  k.UpKey = 265;
  k.DownKey = 264;
  k.LeftKey = 263;
  k.RightKey = 262;
  k.R_GrappleKey = 67;
  k.L_GrappleKey = 86;
  k.AttackKey = 90;
  k.DashKey = 88;
  k.JumpKey = 32;
  k.PauseKey = 256;
  k.AutoplayKey = 80;
  return k;
}

inline GamePadControlSettings DefaultPad() {
  GamePadControlSettings p;
  p.MovementHorizontal = 0;
  p.MovementVertical = 1;
  p.JumpButton = 0;
  p.L_GrappleButton = 4;
  p.R_GrappleButton = 5;
  p.DashButton = 1;
  p.AttackButton = 2;
  p.PauseButton = 7;
  p.ControllerType = 0;
  return p;
}

constexpr int kRelease = 0;
constexpr int kPress = 1;
constexpr int kRepeat = 2;

// Presses or releases a key as GLFW's callback would, with no window.
inline void Press(int key, int mods = 0) { KeyCallback(nullptr, key, 0, kPress, mods); }
inline void Release(int key) { KeyCallback(nullptr, key, 0, kRelease, 0); }

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetKeys(); }
  void TearDown() override { ResetKeys(); }

  GamePad::FakeGamePad pads;
};

}  // namespace QX::Input::Testing
