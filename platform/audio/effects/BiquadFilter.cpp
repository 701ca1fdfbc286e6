// Resonant 12 dB/octave low-pass or high-pass (a two-pole biquad).
#include <algorithm>
#include <cmath>

#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {10.0f, 22000.0f, 5000.0f},  // cutoff, Hz
    {1.0f, 10.0f, 1.0f},         // resonance
};

class BiquadFilter final : public Effect {
 public:
  explicit BiquadFilter(bool highPass) : Effect(kParams, 2), m_highPass(highPass) { OnParameterChanged(); }

  void Process(float* s, int frames) override {
    // Locals, so the compiler need not reload them after every store.
    const float b0 = m_b0, b1 = m_b1, b2 = m_b2, a1 = m_a1, a2 = m_a2;
    float l1 = m_state[0].z1, l2 = m_state[0].z2, r1 = m_state[1].z1, r2 = m_state[1].z2;
    for (int i = 0; i < frames; ++i) {
      const float xl = s[i * 2], xr = s[i * 2 + 1];
      const float yl = b0 * xl + l1;
      const float yr = b0 * xr + r1;
      l1 = b1 * xl - a1 * yl + l2;
      r1 = b1 * xr - a1 * yr + r2;
      l2 = b2 * xl - a2 * yl;
      r2 = b2 * xr - a2 * yr;
      s[i * 2] = yl;
      s[i * 2 + 1] = yr;
    }
    m_state[0] = {l1, l2};
    m_state[1] = {r1, r2};
  }
  void Reset() override { m_state[0] = m_state[1] = State{}; }

 private:
  struct State {
    float z1 = 0.0f;
    float z2 = 0.0f;
  };
  void OnParameterChanged() override {
    // Keep the cutoff below Nyquist so the filter stays stable.
    const double f = std::min<double>(Param(0), kEffectRate * 0.49);
    const double q = 0.70710678 * Param(1);
    const double w = 2.0 * 3.14159265358979323846 * f / kEffectRate;
    const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0, b1, b2;
    if (m_highPass) {
      b0 = (1.0 + cw) / 2.0;
      b1 = -(1.0 + cw);
      b2 = b0;
    } else {
      b0 = (1.0 - cw) / 2.0;
      b1 = 1.0 - cw;
      b2 = b0;
    }
    m_b0 = static_cast<float>(b0 / a0);
    m_b1 = static_cast<float>(b1 / a0);
    m_b2 = static_cast<float>(b2 / a0);
    m_a1 = static_cast<float>(-2.0 * cw / a0);
    m_a2 = static_cast<float>((1.0 - alpha) / a0);
  }

  bool m_highPass;
  float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  State m_state[2];
};

}  // namespace

std::unique_ptr<Effect> MakeBiquadFilter(bool highPass) { return std::make_unique<BiquadFilter>(highPass); }

}  // namespace QX::Audio
