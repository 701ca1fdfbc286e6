#pragma once
// Keeps every playing stream's ring filled and frees streams whose voice has
// let go of them. With a device it runs its own thread; with the null output
// the mixer calls FillAll before each block, so rendering is deterministic.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "decode/StreamSource.h"

namespace QX::Audio {

class Streamer {
 public:
  Streamer() = default;
  ~Streamer();
  Streamer(const Streamer&) = delete;
  Streamer& operator=(const Streamer&) = delete;

  void Add(std::unique_ptr<StreamSource> stream);
  void FillAll();
  void StartThread();
  void StopThread();

 private:
  std::mutex m_mutex;
  std::vector<std::unique_ptr<StreamSource>> m_streams;
  std::thread m_thread;
  std::mutex m_wakeMutex;
  std::condition_variable m_wake;
  bool m_stop = false;
};

}  // namespace QX::Audio
