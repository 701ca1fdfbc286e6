// Tremolo: the level swings between 1 and 1 - depth at the given frequency.
#include <cmath>

#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.1f, 20.0f, 5.0f},  // frequency, Hz
    {0.0f, 1.0f, 1.0f},   // depth
};

class Tremolo final : public Effect {
 public:
  Tremolo() : Effect(kParams, 2) {}

  void Process(float* s, int frames) override {
    const float step = kTwoPi * Param(0) / kEffectRate;
    const float depth = Param(1);
    for (int i = 0; i < frames; ++i) {
      const float g = 1.0f - depth * 0.5f * (1.0f - std::cos(m_phase));
      s[i * 2] *= g;
      s[i * 2 + 1] *= g;
      m_phase += step;
      if (m_phase > kTwoPi) m_phase -= kTwoPi;
    }
  }
  void Reset() override { m_phase = 0.0f; }

 private:
  float m_phase = 0.0f;
};

}  // namespace

std::unique_ptr<Effect> MakeTremolo() { return std::make_unique<Tremolo>(); }

}  // namespace QX::Audio
