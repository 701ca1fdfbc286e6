// Silent output for tests, CI and machines without a sound device.
#include "mixer/Mixer.h"
#include "output/AudioOutput.h"
#include "output/WallClockMix.h"

namespace QX::Audio {
namespace {

class NullOutput final : public AudioOutput {
 public:
  explicit NullOutput(bool realtime) : m_realtime(realtime) {}

  bool Open(Mixer* mixer) override {
    m_mixer = mixer;
    // Starts counting wall time from here, so the first Update does not mix the time before Open.
    m_mix.Start();
    return true;
  }
  void Close() override { m_mixer = nullptr; }
  void Update() override {
    // Without realtime no time is consumed here; the clock waits for a direct call to Mix.
    if (!m_realtime || !m_mixer) return;
    // The samples are dropped, but mixing them still moves the clock and the voices on.
    m_mix.Run(m_mixer, [](const float*, unsigned) {});
  }
  const char* Name() const override { return m_realtime ? "null-realtime" : "null"; }
  bool MixesOnCaller() const override { return true; }

 private:
  bool m_realtime;
  Mixer* m_mixer = nullptr;
  WallClockMix m_mix;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateNullOutput(bool realtime) { return std::make_unique<NullOutput>(realtime); }

}  // namespace QX::Audio
