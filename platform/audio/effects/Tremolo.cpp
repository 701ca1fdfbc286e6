// Tremolo: the level swings between 1 and 1 - depth at the given frequency.
#include <cmath>

#include "effects/EffectTypes.h"
#include "effects/Lfo.h"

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
    m_lfo.SetStep(kTwoPi * Param(0) / kEffectRate);
    const float depth = Param(1);
    float cosine[kMaxFrames];
    m_lfo.Fill(nullptr, cosine, frames);
    for (int i = 0; i < frames; ++i) {
      const float g = 1.0f - depth * 0.5f * (1.0f - cosine[i]);
      s[i * 2] *= g;
      s[i * 2 + 1] *= g;
    }
  }
  void Reset() override { m_lfo.Reset(); }

 private:
  Lfo m_lfo;
};

}  // namespace

std::unique_ptr<Effect> MakeTremolo() { return std::make_unique<Tremolo>(); }

}  // namespace QX::Audio
