#pragma once
// A stopwatch on the session's game clock, plus the shared beat `Every`.

namespace QX {

/// Plain value embedded in components; counts from the game clock reading at
/// its last Reset, and can be frozen with Pause.
class Timer {
 public:
  Timer();

  /// Counts from now (from 0 when no session exists yet); the pause state stays.
  void Reset();
  void Pause();
  /// Resumes from the time frozen by Pause.
  void Start();

  float GetTime() const;
  operator float() const { return GetTime(); }
  /// True only once the time is strictly past the end time.
  bool Ended() const;
  /// Not clamped; an end time of 0 gives an infinity or NaN.
  float GetPercentComplete() const;
  void SetEndTime(float t) { endTime = t; }
  bool IsPaused() const { return paused; }

  float startTime = 0.0f;
  float pausedTime = 0.0f;
  float endTime = 0.0f;
  bool paused = false;
};

/// The game clock: the session's elapsed time, 0 without a session.
float CurrentTime();

/// True in a frame where the tenths of the game clock went from even to odd and
/// the shared tick count is then a multiple of max(n, 1). Each call made in such
/// a frame advances the count.
bool Every(int n);

/// The tick count of Every; never reset.
extern int gEveryTicks;

}  // namespace QX
