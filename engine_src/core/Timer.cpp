/*
 * A running timer stores the clock reading it counts from and a paused one the time it had
 * reached; Pause and Start convert between the two.
 */
#include "core/Timer.h"

#include <algorithm>

#include "core/SessionServices.h"

namespace QX {

int gEveryTicks = 0;

float CurrentTime() { return gGameSession ? SessionServices::ElapsedTime(*gGameSession) : 0.0f; }

Timer::Timer() { Reset(); }

void Timer::Reset() { startTime = CurrentTime(); }

void Timer::Pause() {
  if (paused) return;
  paused = true;
  pausedTime = CurrentTime() - startTime;
}

void Timer::Start() {
  if (!paused) return;
  paused = false;
  // Paused at 3 and resumed at clock 10, the start becomes 7, so GetTime goes on from 3.
  startTime = CurrentTime() - pausedTime;
}

float Timer::GetTime() const { return paused ? pausedTime : CurrentTime() - startTime; }

bool Timer::Ended() const { return GetTime() > endTime; }

float Timer::GetPercentComplete() const { return GetTime() / endTime; }

bool Every(int n) {
  const float t = CurrentTime();
  const float dt = gGameSession ? SessionServices::LastFrameTime(*gGameSession) : 0.0f;
  const int now = static_cast<int>(10.0f * t);
  const int before = static_cast<int>(10.0f * (t - dt));
  // With t = 1.12 and dt = 0.05 the tenths go from 10 to 11, a tick; a long frame going from 10 to
  // 12 gives none.
  const bool tick = now % 2 != 0 && before % 2 == 0;
  if (!tick) return false;
  ++gEveryTicks;
  return gEveryTicks % std::max(n, 1) == 0;
}

}  // namespace QX
