// Flanger: the signal mixed with a copy delayed by a slowly swept 0..10 ms.
#include <cmath>

#include "effects/DelayLine.h"
#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.0f, 100.0f, 50.0f},  // mix of the delayed copy, %
    {0.01f, 1.0f, 1.0f},    // depth
    {0.0f, 20.0f, 0.1f},    // rate, Hz
};

class Flange final : public Effect {
 public:
  Flange() : Effect(kParams, 3), m_line(static_cast<int>(kEffectRate * 0.012f)) {}

  void Process(float* s, int frames) override {
    const float mix = Param(0) / 100.0f;
    const float sweep = Param(1) * kEffectRate * 0.010f;
    const float step = kTwoPi * Param(2) / kEffectRate;
    for (int i = 0; i < frames; ++i) {
      const float delay = 1.0f + sweep * 0.5f * (1.0f + std::sin(m_phase));
      m_phase += step;
      if (m_phase > kTwoPi) m_phase -= kTwoPi;
      m_line.Write(s[i * 2], s[i * 2 + 1]);
      for (int c = 0; c < 2; ++c) s[i * 2 + c] = s[i * 2 + c] * (1.0f - mix) + m_line.Read(c, delay) * mix;
    }
  }
  void Reset() override {
    m_line.Clear();
    m_phase = 0.0f;
  }

 private:
  DelayLine m_line;
  float m_phase = 0.0f;
};

}  // namespace

std::unique_ptr<Effect> MakeFlange() { return std::make_unique<Flange>(); }

}  // namespace QX::Audio
