#pragma once
// A stereo delay line with fractional reads, shared by the delay-based effects.
#include <cmath>
#include <vector>

namespace QX::Audio {

class DelayLine {
 public:
  explicit DelayLine(int frames) : m_size(frames), m_data(static_cast<size_t>(frames) * 2, 0.0f) {}
  void Clear() { std::fill(m_data.begin(), m_data.end(), 0.0f); }
  void Write(float l, float r) {
    m_data[static_cast<size_t>(m_pos) * 2] = l;
    m_data[static_cast<size_t>(m_pos) * 2 + 1] = r;
    if (++m_pos == m_size) m_pos = 0;
  }
  // `delay` frames back from the last write (1 = the last frame written).
  float Read(int channel, float delay) const {
    if (delay < 1.0f) delay = 1.0f;
    if (delay > static_cast<float>(m_size - 1)) delay = static_cast<float>(m_size - 1);
    const float at = static_cast<float>(m_pos) - delay;
    float base = std::floor(at);
    const float frac = at - base;
    int i0 = static_cast<int>(base);
    if (i0 < 0) i0 += m_size;
    int i1 = i0 + 1;
    if (i1 == m_size) i1 = 0;
    const float a = m_data[static_cast<size_t>(i0) * 2 + channel];
    const float b = m_data[static_cast<size_t>(i1) * 2 + channel];
    return a + (b - a) * frac;
  }
  int Size() const { return m_size; }

 private:
  int m_size;
  int m_pos = 0;
  std::vector<float> m_data;
};

}  // namespace QX::Audio
