// Flanger: the signal mixed with a copy delayed by a slowly swept 0..10 ms.
#include <cmath>

#include "effects/SweptDelay.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.0f, 100.0f, 50.0f},  // mix of the delayed copy, %
    {0.01f, 1.0f, 1.0f},    // depth
    {0.0f, 20.0f, 0.1f},    // rate, Hz
};

class Flange final : public SweptDelay {
 public:
  Flange() : SweptDelay(kParams, 3, 0.012f) {}

  void Process(float* s, int frames) override {
    const float mix = Param(0) / 100.0f;
    const float sweep = Param(1) * kEffectRate * 0.010f;
    m_lfo.SetStep(kTwoPi * Param(2) / kEffectRate);
    float sine[kMaxFrames], delay[kMaxFrames], l[kMaxFrames], r[kMaxFrames];
    m_lfo.Fill(sine, nullptr, frames);
    for (int i = 0; i < frames; ++i) delay[i] = 1.0f + sweep * 0.5f * (1.0f + sine[i]);
    m_line.Append(s, frames);
    m_line.Taps(delay, l, r);
    MixWet(s, l, r, frames, mix);
  }
};

}  // namespace

std::unique_ptr<Effect> MakeFlange() { return std::make_unique<Flange>(); }

}  // namespace QX::Audio
