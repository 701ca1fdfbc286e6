// Silent output for tests, CI and machines without a sound device.
#include <algorithm>
#include <chrono>
#include <vector>

#include "mixer/Mixer.h"
#include "output/AudioOutput.h"

namespace QX::Audio {
namespace {

class NullOutput final : public AudioOutput {
 public:
  explicit NullOutput(bool realtime) : m_realtime(realtime) {}

  bool Open(Mixer* mixer) override {
    m_mixer = mixer;
    m_last = Clock::now();
    m_scratch.assign(kBlockFrames * 2, 0.0f);
    return true;
  }
  void Close() override { m_mixer = nullptr; }
  void Update() override {
    if (!m_realtime || !m_mixer) return;
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    // A long stall is not caught up beyond a few seconds.
    m_pending += std::min(seconds, 4.0) * kMixRate;
    while (m_pending >= 1.0) {
      const unsigned n = static_cast<unsigned>(std::min<double>(m_pending, kBlockFrames));
      m_mixer->Mix(m_scratch.data(), n);
      m_pending -= n;
    }
  }
  const char* Name() const override { return m_realtime ? "null-realtime" : "null"; }
  bool MixesOnCaller() const override { return true; }

 private:
  using Clock = std::chrono::steady_clock;
  bool m_realtime;
  Mixer* m_mixer = nullptr;
  Clock::time_point m_last;
  double m_pending = 0.0;
  std::vector<float> m_scratch;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateNullOutput(bool realtime) { return std::make_unique<NullOutput>(realtime); }

}  // namespace QX::Audio
