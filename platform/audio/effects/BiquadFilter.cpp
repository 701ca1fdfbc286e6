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

  // Direct form I: the feed-forward half runs over the block first
  // (vectorised), so the per-sample recursion is one multiply and one
  // subtract deep instead of four operations.
  void Process(float* s, int frames) override {
    const float b0 = m_b0, b1 = m_b1, b2 = m_b2, a1 = m_a1, a2 = m_a2;
    float ff[kMaxFrames * 2];
    const float px1[2] = {m_state[0].x1, m_state[1].x1}, px2[2] = {m_state[0].x2, m_state[1].x2};
    for (int c = 0; c < 2; ++c) {
      if (frames > 0) ff[c] = b0 * s[c] + b1 * px1[c] + b2 * px2[c];
      if (frames > 1) ff[2 + c] = b0 * s[2 + c] + b1 * s[c] + b2 * px1[c];
    }
    for (int i = 2 * 2; i < frames * 2; ++i) ff[i] = b0 * s[i] + b1 * s[i - 2] + b2 * s[i - 4];
    for (int c = 0; c < 2; ++c) {
      if (frames > 1) {
        m_state[c].x1 = s[(frames - 1) * 2 + c];
        m_state[c].x2 = s[(frames - 2) * 2 + c];
      } else if (frames == 1) {
        m_state[c].x2 = m_state[c].x1;
        m_state[c].x1 = s[c];
      }
    }
    float l1 = m_state[0].y1, l2 = m_state[0].y2, r1 = m_state[1].y1, r2 = m_state[1].y2;
    for (int i = 0; i < frames; ++i) {
      const float yl = (ff[i * 2] - a2 * l2) - a1 * l1;
      const float yr = (ff[i * 2 + 1] - a2 * r2) - a1 * r1;
      l2 = l1;
      l1 = yl;
      r2 = r1;
      r1 = yr;
      s[i * 2] = yl;
      s[i * 2 + 1] = yr;
    }
    m_state[0].y1 = l1;
    m_state[0].y2 = l2;
    m_state[1].y1 = r1;
    m_state[1].y2 = r2;
  }
  void Reset() override { m_state[0] = m_state[1] = State{}; }

 private:
  // The last two inputs and outputs of one side.
  struct State {
    float x1 = 0.0f;
    float x2 = 0.0f;
    float y1 = 0.0f;
    float y2 = 0.0f;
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
