#pragma once
// A stereo delay line with fractional reads, shared by the delay-based effects.
// Its length is a power of two, so positions wrap with a mask.
#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/Effect.h"

namespace QX::Audio {

class DelayLine {
 public:
  // Delays up to `minFrames`; `blockFrames` of extra room let a whole block be
  // appended before its frames are read (Append, then Taps).
  explicit DelayLine(int minFrames, int blockFrames = 0) {
    int span = 2;
    while (span < minFrames + 2) span *= 2;
    m_limit = static_cast<float>(span - 2);
    while (m_size < span + blockFrames) m_size *= 2;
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
    delay = std::clamp(delay, 1.0f, m_limit);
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

  // Writes a block of interleaved stereo frames (at most the block room, and
  // at most one effect block).
  void Append(const float* stereo, int frames) {
    const int first = std::min(frames, m_size - m_pos);
    std::copy(stereo, stereo + first * 2, m_data.begin() + m_pos * 2);
    std::copy(stereo + first * 2, stereo + frames * 2, m_data.begin());
    m_pos = (m_pos + frames) & m_mask;
    m_appended = frames;
  }
  // For each frame i of the block just appended, what Read(delay[i]) would
  // have given right after that frame's Write. Either output may be null.
  void Taps(const float* delay, float* l, float* r) const {
    const int n = m_appended;
    int index[Effect::kMaxFrames];
    float frac[Effect::kMaxFrames];
    const int start = m_pos - n + 1;
    for (int i = 0; i < n; ++i) {
      const float d = std::clamp(delay[i], 1.0f, m_limit);
      const int whole = static_cast<int>(d);
      frac[i] = d - static_cast<float>(whole);
      index[i] = start + i - whole;
    }
    const float* data = m_data.data();
    const int mask = m_mask;
    if (l && r) {
      for (int i = 0; i < n; ++i) {
        const int i0 = index[i] & mask;
        const int i1 = (i0 - 1) & mask;
        const float *a = data + i0 * 2, *b = data + i1 * 2;
        l[i] = a[0] + (b[0] - a[0]) * frac[i];
        r[i] = a[1] + (b[1] - a[1]) * frac[i];
      }
    } else if (l) {
      Gather(data, index, frac, mask, n, 0, l);
    } else if (r) {
      Gather(data, index, frac, mask, n, 1, r);
    }
  }

 private:
  static void Gather(const float* data, const int* index, const float* frac, int mask, int n, int side,
                     float* __restrict out) {
    for (int i = 0; i < n; ++i) {
      const int i0 = index[i] & mask;
      const int i1 = (i0 - 1) & mask;
      const float a = data[i0 * 2 + side], b = data[i1 * 2 + side];
      out[i] = a + (b - a) * frac[i];
    }
  }

  int m_size = 2;
  int m_mask = 1;
  int m_pos = 0;
  int m_appended = 0;
  float m_limit = 0.0f;
  std::vector<float> m_data;
};

}  // namespace QX::Audio
