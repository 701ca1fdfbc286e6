/*
 * Runs a callback on its own thread unless the object is destroyed within the limit: the
 * destructor sets done_ under the mutex, wakes the thread and joins it.
 */
#include "core/session/QuitWatchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace QX {

QuitWatchdog::QuitWatchdog(std::chrono::milliseconds limit, std::function<void()> end)
    : thread_([this, limit, end = std::move(end)] {
        std::unique_lock lock(mutex_);
        if (finished_.wait_for(lock, limit, [this] { return done_; })) return;
        lock.unlock();
        end();
      }) {}

QuitWatchdog::~QuitWatchdog() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  finished_.notify_one();
  thread_.join();
}

void QuitWatchdog::EndProcess() {
  std::fprintf(stderr, "The game's shutdown took longer than %lld s after the quit: the game ends without finishing it\n",
               static_cast<long long>(kShutdownLimit.count()));
  std::fflush(stderr);
  // Runs no static destructors or atexit handlers, which could hang too.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace QX
