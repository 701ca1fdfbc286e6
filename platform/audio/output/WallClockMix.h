#pragma once
// Mixing on the caller's thread as wall time passes: each Run mixes as many
// frames as have elapsed since the last one, block by block.
#include <algorithm>
#include <chrono>
#include <vector>

#include "mixer/Mixer.h"

namespace QX::Audio {

class WallClockMix {
 public:
  void Start() {
    m_last = Clock::now();
    m_pending = 0.0;
    m_scratch.assign(kBlockFrames * 2, 0.0f);
  }
  // Calls `sink(frames, count)` after mixing each block.
  template <class Sink>
  void Run(Mixer* mixer, Sink&& sink) {
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    // A long stall is not caught up beyond a few seconds.
    m_pending += std::min(seconds, 4.0) * kMixRate;
    while (m_pending >= 1.0) {
      const unsigned n = static_cast<unsigned>(std::min<double>(m_pending, kBlockFrames));
      mixer->Mix(m_scratch.data(), n);
      sink(static_cast<const float*>(m_scratch.data()), n);
      m_pending -= n;
    }
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point m_last;
  double m_pending = 0.0;
  std::vector<float> m_scratch;
};

}  // namespace QX::Audio
