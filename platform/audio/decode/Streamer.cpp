/*
 * Tops up the rings of the streams it owns, on its own thread or whenever FillAll is called
 * directly. One mutex guards the list and is held through a whole pass; a second guards the stop
 * flag and the wake-up.
 */
#include "decode/Streamer.h"

#include <chrono>

namespace QX::Audio {

Streamer::~Streamer() { StopThread(); }

void Streamer::Add(std::unique_ptr<StreamSource> stream) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_streams.push_back(std::move(stream));
}

void Streamer::FillAll() {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (size_t i = 0; i < m_streams.size();) {
    if (m_streams[i]->detached.load(std::memory_order_acquire)) {
      // The last entry takes the freed slot, so i stays put to examine it next.
      m_streams[i] = std::move(m_streams.back());
      m_streams.pop_back();
      continue;
    }
    m_streams[i]->Fill();
    ++i;
  }
}

void Streamer::StartThread() {
  if (m_thread.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_stop = false;
  }
  m_thread = std::thread([this] {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    while (!m_stop) {
      // Unlocked while decoding, so StopThread can set the flag meanwhile; its join still waits
      // for the pass to end.
      lock.unlock();
      FillAll();
      lock.lock();
      // A tenth of the ring's length between passes.
      m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stop; });
    }
  });
}

void Streamer::StopThread() {
  if (!m_thread.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_stop = true;
  }
  m_wake.notify_all();
  m_thread.join();
}

}  // namespace QX::Audio
