/*
 * Checks how key and gamepad state turn into game actions and axis values under a set of bindings.
 * The tests press keys or set values on a fake set of pads, advance frames with an update where
 * timing matters, and query through the fixture's helpers. An action is true when either its key
 * or its button is down. For an axis the pad comes first and the keys stand in when it gives
 * nothing, with a different rule for triggers and sticks.
 */
#include <vector>

#include "InputTestSupport.h"

namespace QX::Input {
namespace {

using namespace Testing;

constexpr int kPad = 0;

class InputActions : public InputTest {
 protected:
  // Queries use the fixture's own bindings, so a test can alter them and see the effect without a
  // session. The axis query takes only the key bindings.
  bool Action(int action) { return CheckWithBindings(action, keys, pad); }
  float Axis(int axis) { return CheckAxisWithBindings(axis, keys); }

  KeyControlSettings keys = DefaultKeys();
  GamePadControlSettings pad = DefaultPad();
};

struct ActionCase {
  int action;
  const char* meaning;
  int key;     // default binding
  int button;  // default binding
};

const ActionCase kActions[] = {
    {1, "attack", 90, 2},  // Z, X button
    {2, "jump", 32, 0},    // Space, A
    {3, "pause", 256, 7},  // Escape, Start
    {4, "dash", 88, 1},    // X, B
};

TEST_F(InputActions, EachActionAnswersToItsDefaultKey) {
  for (const ActionCase& c : kActions) {
    // Clears what the previous case left, so a true answer can only come from this case's key.
    ResetKeys();
    EXPECT_FALSE(Action(c.action)) << c.meaning;
    Press(c.key);
    EXPECT_TRUE(Action(c.action)) << c.meaning;
    // Each default must belong to one action alone, so the other three have to stay false.
    for (const ActionCase& other : kActions) {
      if (other.action != c.action) {
        EXPECT_FALSE(Action(other.action)) << c.meaning << " vs " << other.meaning;
      }
    }
    Update();
    // Two updates are needed to prove a hold, because even a tap still reads as down after the
    // first one.
    Update();
    EXPECT_TRUE(Action(c.action)) << c.meaning << " held";
    Release(c.key);
    EXPECT_FALSE(Action(c.action)) << c.meaning << " released";
  }
}

// A tap of the jump key between two frames: the jump is asked for in the frame
// after it and no longer in the next.
TEST_F(InputActions, ATapShorterThanAFrameIsSeenByOneFrame) {
  Press(32);
  Release(32);
  Update();
  EXPECT_TRUE(Action(2));
  Update();
  EXPECT_FALSE(Action(2));
}

TEST_F(InputActions, EachActionAnswersToItsDefaultPadButton) {
  pads.Connect(kPad);
  for (const ActionCase& c : kActions) {
    // A button counts as soon as the pad reports it, with no update in between.
    pads.SetButton(kPad, c.button, 1);
    EXPECT_TRUE(Action(c.action)) << c.meaning;
    for (const ActionCase& other : kActions) {
      if (other.action != c.action) {
        EXPECT_FALSE(Action(other.action)) << c.meaning << " vs " << other.meaning;
      }
    }
    pads.SetButton(kPad, c.button, 0);
    EXPECT_FALSE(Action(c.action)) << c.meaning;
  }
}

TEST_F(InputActions, OnlyTheFirstPadCounts) {
  // Pad 1 is plugged in and holds the jump button, yet only slot 0 is consulted.
  pads.Connect(1);
  pads.SetButton(1, 0, 1);
  EXPECT_FALSE(Action(2));
  pads.SetButton(kPad, 0, 1);  // held by an unplugged pad
  EXPECT_FALSE(Action(2));
}

TEST_F(InputActions, UnknownActionsAndUnboundKeysAreFalse) {
  pads.Connect(kPad);
  // With all buttons down, an unknown action that fell through to some button would read as true.
  for (int b = 0; b < GamePad::BUTTON_COUNT; ++b) pads.SetButton(kPad, b, 1);
  for (int action : {0, 5, -1, 100}) EXPECT_FALSE(Action(action)) << action;
  for (int b = 0; b < GamePad::BUTTON_COUNT; ++b) pads.SetButton(kPad, b, 0);
  // Both bindings of the jump are now unusable, and each lookup has to answer false instead of
  // reading outside its table.
  keys.JumpKey = 5;  // a code with no record
  pad.JumpButton = 99;  // a button the pad does not have
  EXPECT_FALSE(Action(2));
}

TEST_F(InputActions, WithoutASessionNothingIsDown) {
  Press(32);
  // These versions take no bindings and depend on a session for them, so without one even the held
  // default jump key gives nothing.
  EXPECT_FALSE(Check(2));
  EXPECT_EQ(CheckAxis(2), 0.0f);
}

TEST_F(InputActions, TriggersCurveThePadAndFallBackToTheKey) {
  pads.Connect(kPad);
  struct Case {
    float pad;
    bool keyDown;
    float expected;
  };
  // The raw reading must be above 0 before the curve applies; until then the key decides. A
  // reading of 0 would give 0.25 on the curve but yields 0, while 0.5 gives 0.75 x 0.75 = 0.5625.
  const Case cases[] = {
      {-1.0f, false, 0.0f},   // at rest
      {-0.5f, false, 0.0f},   // less than half way reads <= 0
      {0.0f, false, 0.0f},    // half way
      {-0.5f, true, 1.0f},    // the key
      {0.5f, false, 0.5625f}, // ((0.5 + 1) / 2)^2
      {1.0f, false, 1.0f},
      {0.5f, true, 0.5625f},  // the pad wins when it reads above 0
  };
  for (const Case& c : cases) {
    ResetKeys();
    if (c.keyDown) {
      Press(keys.R_GrappleKey);
      Press(keys.L_GrappleKey);
    }
    pads.SetAxis(kPad, 5, c.pad);
    // A trigger at rest reads -1, not 0. Keeping the other one there shows that each axis follows
    // its own trigger and its own key.
    pads.SetAxis(kPad, 4, -1.0f);
    EXPECT_FLOAT_EQ(Axis(0), c.expected) << "right " << c.pad << " " << c.keyDown;
    EXPECT_FLOAT_EQ(Axis(1), c.keyDown ? 1.0f : 0.0f) << "left at rest";
    pads.SetAxis(kPad, 5, -1.0f);
    pads.SetAxis(kPad, 4, c.pad);
    EXPECT_FLOAT_EQ(Axis(1), c.expected) << "left " << c.pad << " " << c.keyDown;
  }
}

TEST_F(InputActions, MovementKeysGiveTheSignsLeftAndUpWinning) {
  struct Case {
    std::vector<int> down;
    float horizontal, vertical;
  };
  // Opposite keys do not cancel out: Left and Up are preferred, while the horizontal and vertical
  // results stay independent.
  const Case cases[] = {
      {{}, 0.0f, 0.0f},
      {{263}, -1.0f, 0.0f},            // Left
      {{262}, 1.0f, 0.0f},             // Right
      {{263, 262}, -1.0f, 0.0f},       // Left wins
      {{265}, 0.0f, 1.0f},             // Up
      {{264}, 0.0f, -1.0f},            // Down
      {{265, 264}, 0.0f, 1.0f},        // Up wins
      {{262, 264}, 1.0f, -1.0f},
  };
  for (const Case& c : cases) {
    ResetKeys();
    for (int key : c.down) Press(key);
    EXPECT_EQ(Axis(2), c.horizontal);
    EXPECT_EQ(Axis(3), c.vertical);
  }
  // Numbers outside the known axes give 0.
  EXPECT_EQ(Axis(4), 0.0f);
  EXPECT_EQ(Axis(-1), 0.0f);
}

TEST_F(InputActions, TheStickWinsUnlessExactlyCentred) {
  pads.Connect(kPad);
  // Both keys stay down for the whole test, so the stick has to override them in each case except
  // the centred one.
  Press(263);  // Left
  Press(264);  // Down
  struct Case {
    float x, y;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, 1.0f},      // right and up are positive
      {-1.0f, -1.0f, -1.0f, -1.0f},  // left and down negative
      {0.25f, -0.01f, 0.25f, -0.01f},  // no dead zone
      {0.0f, 0.0f, -1.0f, -1.0f},    // centred: the keys
  };
  for (const Case& c : cases) {
    pads.SetAxis(kPad, 0, c.x);
    pads.SetAxis(kPad, 1, c.y);
    EXPECT_FLOAT_EQ(Axis(2), c.horizontal);
    EXPECT_FLOAT_EQ(Axis(3), c.vertical);
  }
}

TEST_F(InputActions, TheMovementSettingsDoNotMoveTheAxes) {
  pads.Connect(kPad);
  pad.MovementHorizontal = 2;
  pad.MovementVertical = 3;
  // Pad axes 0 and 2 get different values, so the result tells which one was read: 0.5 comes from
  // axis 0 despite the setting of 2.
  pads.SetAxis(kPad, 0, 0.5f);
  pads.SetAxis(kPad, 2, -0.75f);
  EXPECT_FLOAT_EQ(Axis(2), 0.5f);
}

TEST_F(InputActions, JoystickReadsTheFirstPadOnly) {
  EXPECT_FALSE(Joystick::IsActive());
  // The values are set before the pad is plugged in and must be hidden until then; the same values
  // appear after connecting without being set again.
  pads.SetAxis(kPad, 0, 0.5f);
  pads.SetButton(kPad, 3, 1);
  EXPECT_EQ(Joystick::GetAxis(0), 0.0f);  // unplugged reads 0
  EXPECT_EQ(Joystick::GetButton(3), 0);
  pads.Connect(kPad);
  EXPECT_TRUE(Joystick::IsActive());
  EXPECT_EQ(Joystick::GetAxis(0), 0.5f);
  EXPECT_EQ(Joystick::GetButton(3), 1);
  // Indexes below and above the range give 0 and must not read outside the pad's state.
  for (int axis : {-1, 6, 100}) EXPECT_EQ(Joystick::GetAxis(axis), 0.0f) << axis;
  for (int button : {-1, 14, 100}) EXPECT_EQ(Joystick::GetButton(button), 0) << button;
}

TEST_F(InputActions, UpdateRefreshesThePads) {
  const int before = pads.updates;
  Update();
  // Compared with the count taken beforehand, so updates made earlier do not matter.
  EXPECT_EQ(pads.updates, before + 1);
}

}  // namespace
}  // namespace QX::Input
