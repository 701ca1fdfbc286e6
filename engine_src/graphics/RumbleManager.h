#pragma once
// The session's rumble state: two motor strengths that gameplay sets as
// multipliers from 0 to 1. Changes go out to the first connected pad of four
// on the next update; with no pad the update keeps trying for a while and
// then gives the change up.
namespace QX::Input::Joystick {

class RumbleManager {
 public:
  // Both motors at 0 and marked changed, then one update, so a connected pad
  // stops at once.
  RumbleManager();
  // The session's: the same values without the update; its first frame sends
  // the zeros.
  struct FirstFrameSends {};
  explicit RumbleManager(FirstFrameSends) {}
  // Stops the motors.
  ~RumbleManager();
  RumbleManager(const RumbleManager&) = default;
  RumbleManager& operator=(const RumbleManager&) = default;

  float getLeftMotorMult() const { return leftMotorMult; }
  float getRightMotorMult() const { return rightMotorMult; }
  // A strength is clamped to [0, 1]; one that is not finite counts as 0.
  void setLeftMotorMult(float mult);
  void setRightMotorMult(float mult);
  void setBothMotorMult(float mult);

  // Once a frame, after the input update.
  void Update();

  // Updates that found no pad before a change is dropped.
  static constexpr unsigned int kMaxAttempts = 1069;

 private:
  unsigned int attempts = 0;   // updates since the last change that found no pad
  float leftMotorMult = 0.0f;  // low-frequency motor
  float rightMotorMult = 0.0f; // high-frequency motor
  bool changed = true;         // a strength waits to be sent
};

}  // namespace QX::Input::Joystick
