// Chorus: the signal mixed with a copy 20 ms late, swept by up to 10 ms;
// the right side's sweep runs a quarter turn ahead for width.
#include <cmath>

#include "effects/DelayLine.h"
#include "effects/EffectTypes.h"
#include "effects/Lfo.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.0f, 100.0f, 50.0f},  // mix of the delayed copy, %
    {0.0f, 100.0f, 3.0f},   // depth, % of the 10 ms sweep
    {0.0f, 20.0f, 0.8f},    // rate, Hz
};

class Chorus final : public Effect {
 public:
  Chorus() : Effect(kParams, 3), m_line(static_cast<int>(kEffectRate * 0.032f), kMaxFrames) {}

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
    for (int i = 0; i < frames; ++i) {
      s[i * 2] = s[i * 2] * (1.0f - mix) + l[i] * mix;
      s[i * 2 + 1] = s[i * 2 + 1] * (1.0f - mix) + r[i] * mix;
    }
  }
  void Reset() override {
    m_line.Clear();
    m_lfo.Reset();
  }

 private:
  DelayLine m_line;
  Lfo m_lfo;
};

}  // namespace

std::unique_ptr<Effect> MakeChorus() { return std::make_unique<Chorus>(); }

}  // namespace QX::Audio
