#pragma once
// One playing stream: its own decoder and a ring of decoded frames. The filler
// (streaming thread, or the mixing thread with the null output) writes ahead;
// the mixer reads. Single producer, single consumer, no lock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "decode/SoundFile.h"

namespace QX::Audio {

class StreamSource {
 public:
  static constexpr uint64_t kCapacity = 1u << 15;  // frames, about 0.74 s

  // Opens the file and decodes the first ring full, on the calling thread.
  static std::unique_ptr<StreamSource> Open(const std::string& path, bool loop, FMOD_RESULT* result);

  // Filler side: decodes until the ring is full or the file ends.
  void Fill();

  // Mixer side.
  int Channels() const { return m_channels; }
  uint64_t Written() const { return m_written.load(std::memory_order_acquire); }
  // True once every frame of the file has been written and no loop follows.
  bool Finished() const { return m_finished.load(std::memory_order_acquire); }
  const int16_t* Frame(uint64_t index) const {
    return m_ring.data() + (index & (kCapacity - 1)) * static_cast<uint64_t>(m_channels);
  }
  void Consume(uint64_t upTo) { m_consumed.store(upTo, std::memory_order_release); }

  // Set by the owner of the voice; read by the filler.
  std::atomic<bool> loop{false};
  std::atomic<bool> detached{false};

 private:
  StreamSource() = default;
  SoundFile m_file;
  int m_channels = 1;
  std::vector<int16_t> m_ring;
  std::atomic<uint64_t> m_written{0};
  std::atomic<uint64_t> m_consumed{0};
  std::atomic<bool> m_finished{false};
  bool m_atEnd = false;  // filler only
};

}  // namespace QX::Audio
