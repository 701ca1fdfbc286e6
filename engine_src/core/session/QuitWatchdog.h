#pragma once
// Ends a shutdown that runs too long after the player quit: a level large
// enough, or a component slow enough, to take minutes to take apart must not
// keep the game from ending. The caller keeps what must outlive the process
// (settings, level saves) before arming it; its action touches nothing of the
// session.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace QX {

class QuitWatchdog {
 public:
  /// How long a shutdown after a quit may take before the process ends.
  static constexpr std::chrono::seconds kShutdownLimit{5};

  /// Calls `end` on a thread of its own once `limit` has passed, unless the
  /// watchdog is destroyed first.
  QuitWatchdog(std::chrono::milliseconds limit, std::function<void()> end);
  ~QuitWatchdog();
  QuitWatchdog(const QuitWatchdog&) = delete;
  QuitWatchdog& operator=(const QuitWatchdog&) = delete;

  /// The action of the game's own watchdog: says that the shutdown was cut
  /// short and ends the process with the status of a normal quit.
  [[noreturn]] static void EndProcess();

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace QX
