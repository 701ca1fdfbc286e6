#pragma once
// A stereo delay line with fractional reads, shared by the delay-based effects.
// Its length is a power of two, so positions wrap with a mask.
#include <algorithm>
#include <cmath>
#include <vector>

namespace QX::Audio {

class DelayLine {
 public:
  explicit DelayLine(int minFrames) {
    while (m_size < minFrames + 2) m_size *= 2;
    m_mask = m_size - 1;
    m_data.assign(static_cast<size_t>(m_size) * 2, 0.0f);
  }
  void Clear() { std::fill(m_data.begin(), m_data.end(), 0.0f); }
  void Write(float l, float r) {
    m_data[static_cast<size_t>(m_pos) * 2] = l;
    m_data[static_cast<size_t>(m_pos) * 2 + 1] = r;
    m_pos = (m_pos + 1) & m_mask;
  }
  // Both sides `delay` frames back from the last write (1 = the last frame written).
  void Read(float delay, float* l, float* r) const {
    delay = std::clamp(delay, 1.0f, static_cast<float>(m_size - 2));
    const int whole = static_cast<int>(delay);
    const float frac = delay - static_cast<float>(whole);
    const int i0 = (m_pos - whole) & m_mask;  // the nearer frame
    const int i1 = (i0 - 1) & m_mask;          // one further back
    const float* a = &m_data[static_cast<size_t>(i0) * 2];
    const float* b = &m_data[static_cast<size_t>(i1) * 2];
    *l = a[0] + (b[0] - a[0]) * frac;
    *r = a[1] + (b[1] - a[1]) * frac;
  }
  // Whole-frame read, for delays that need no interpolation.
  void ReadWhole(int delay, float* l, float* r) const {
    const int i = (m_pos - delay) & m_mask;
    *l = m_data[static_cast<size_t>(i) * 2];
    *r = m_data[static_cast<size_t>(i) * 2 + 1];
  }

 private:
  int m_size = 2;
  int m_mask = 1;
  int m_pos = 0;
  std::vector<float> m_data;
};

}  // namespace QX::Audio
