// Chorus: the signal mixed with a copy 20 ms late, swept by up to 10 ms;
// the right side's sweep runs a quarter turn ahead for width.
#include <cmath>

#include "effects/SweptDelay.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.0f, 100.0f, 50.0f},  // mix of the delayed copy, %
    {0.0f, 100.0f, 3.0f},   // depth, % of the 10 ms sweep
    {0.0f, 20.0f, 0.8f},    // rate, Hz
};

class Chorus final : public SweptDelay {
 public:
  Chorus() : SweptDelay(kParams, 3, 0.032f) {}

  void Process(float* s, int frames) override {
    const float mix = Param(0) / 100.0f;
    const float base = kEffectRate * 0.020f;
    const float sweep = Param(1) / 100.0f * kEffectRate * 0.010f;
    m_lfo.SetStep(kTwoPi * Param(2) / kEffectRate);
    float sine[kMaxFrames], cosine[kMaxFrames], l[kMaxFrames], r[kMaxFrames];
    m_lfo.Fill(sine, cosine, frames);
    for (int i = 0; i < frames; ++i) {
      sine[i] = base + sweep * sine[i];
      cosine[i] = base + sweep * cosine[i];
    }
    m_line.Append(s, frames);
    m_line.Taps(sine, l, nullptr);
    m_line.Taps(cosine, nullptr, r);
    MixWet(s, l, r, frames, mix);
  }
};

}  // namespace

std::unique_ptr<Effect> MakeChorus() { return std::make_unique<Chorus>(); }

}  // namespace QX::Audio
