// Pitch shift without change of length: two delay taps sweeping through a
// 46 ms window at the rate the pitch asks, cross-faded so the seams cancel.
#include <cmath>

#include "effects/DelayLine.h"
#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.5f, 2.0f, 1.0f},  // pitch ratio
};
constexpr float kWindow = 2048.0f;

class PitchShift final : public Effect {
 public:
  PitchShift() : Effect(kParams, 1), m_line(static_cast<int>(kWindow) + 4) {}

  void Process(float* s, int frames) override {
    const float step = (1.0f - Param(0)) / kWindow;
    for (int i = 0; i < frames; ++i) {
      m_line.Write(s[i * 2], s[i * 2 + 1]);
      float p2 = m_phase + 0.5f;
      if (p2 >= 1.0f) p2 -= 1.0f;
      const float g1 = 1.0f - std::abs(2.0f * m_phase - 1.0f);
      const float g2 = 1.0f - g1;
      for (int c = 0; c < 2; ++c)
        s[i * 2 + c] = m_line.Read(c, 1.0f + m_phase * kWindow) * g1 + m_line.Read(c, 1.0f + p2 * kWindow) * g2;
      m_phase += step;
      if (m_phase >= 1.0f) m_phase -= 1.0f;
      if (m_phase < 0.0f) m_phase += 1.0f;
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

std::unique_ptr<Effect> MakePitchShift() { return std::make_unique<PitchShift>(); }

}  // namespace QX::Audio
