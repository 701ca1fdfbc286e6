#pragma once
// A slow sine and cosine for modulation: evaluated exactly every 32 samples
// and interpolated between, which is far below hearing for rates up to 20 Hz.
#include <cmath>

namespace QX::Audio {

class Lfo {
 public:
  void Reset() {
    m_phase = 0.0f;
    m_left = 0;
  }
  void SetStep(float radiansPerSample) { m_step = radiansPerSample; }
  // The next `n` values, into arrays (either may be null).
  void Fill(float* sine, float* cosine, int n) {
    int i = 0;
    while (i < n) {
      if (m_left == 0) Refill();
      const int run = n - i < m_left ? n - i : m_left;
      float s = m_s, c = m_c;
      const float ds = m_ds, dc = m_dc;
      for (int k = 0; k < run; ++k) {
        if (sine) sine[i + k] = s;
        if (cosine) cosine[i + k] = c;
        s += ds;
        c += dc;
      }
      m_s = s;
      m_c = c;
      m_left -= run;
      i += run;
    }
  }

 private:
  static constexpr int kSpan = 32;
  static constexpr float kTwoPi = 6.28318530717958647692f;
  void Refill() {
    m_s = std::sin(m_phase);
    m_c = std::cos(m_phase);
    m_phase += m_step * kSpan;
    if (m_phase > kTwoPi) m_phase = std::fmod(m_phase, kTwoPi);
    m_ds = (std::sin(m_phase) - m_s) / kSpan;
    m_dc = (std::cos(m_phase) - m_c) / kSpan;
    m_left = kSpan;
  }
  float m_phase = 0.0f;
  float m_step = 0.0f;
  float m_s = 0.0f, m_c = 1.0f, m_ds = 0.0f, m_dc = 0.0f;
  int m_left = 0;
};

}  // namespace QX::Audio
