// Soft-clipping wave shaper; level 0 is clean, near 1 is hard clipping.
#include <cmath>

#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.0f, 1.0f, 0.5f},  // level
};

class Distortion final : public Effect {
 public:
  // The base constructor only stores the defaults, so m_k has to be derived here; the default
  // level 0.5 gives 2.
  Distortion() : Effect(kParams, 1) { OnParameterChanged(); }

  void Process(float* s, int frames) override {
    // Full scale stays at full scale whatever m_k is, while quieter samples are raised: with m_k =
    // 2, 0.5 becomes 1.5 / 2 = 0.75.
    for (int i = 0; i < frames * 2; ++i) s[i] = (1.0f + m_k) * s[i] / (1.0f + m_k * std::fabs(s[i]));
  }
  void Reset() override {}

 private:
  void OnParameterChanged() override {
    // The cap keeps the divisor below away from zero; level 1 then gives an m_k of about 1998.
    const float level = Param(0) > 0.999f ? 0.999f : Param(0);
    m_k = 2.0f * level / (1.0f - level);
  }
  float m_k = 0.0f;
};

}  // namespace

std::unique_ptr<Effect> MakeDistortion() { return std::make_unique<Distortion>(); }

}  // namespace QX::Audio
