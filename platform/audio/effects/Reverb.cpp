// Small room reverb: four damped comb filters on the summed input, then two
// all-passes per side, of different lengths, to spread it.
// The comb feedback is set so the tail falls by 60 dB over the decay time.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {100.0f, 20000.0f, 1500.0f},  // decay time, ms
};
constexpr int kCombLengths[4] = {1116, 1188, 1277, 1356};
constexpr int kAllPassLengths[2] = {556, 441};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.06f;
constexpr float kDamping = 0.2f;

constexpr int kChunk = 256;

struct Comb {
  std::vector<float> buffer;
  int pos = 0;
  float feedback = 0.0f;
  float low = 0.0f;
};

struct AllPass {
  std::vector<float> buffer;
  int pos = 0;
};

class Reverb final : public Effect {
 public:
  Reverb() : Effect(kParams, 1) {
    for (int i = 0; i < 4; ++i) m_combs[i].buffer.assign(static_cast<size_t>(kCombLengths[i]), 0.0f);
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < 2; ++i)
        m_allPasses[c][i].buffer.assign(static_cast<size_t>(kAllPassLengths[i] + c * kStereoSpread), 0.0f);
    OnParameterChanged();
  }

  void Process(float* s, int frames) override {
    float in[kChunk], sum[kChunk];
    for (int start = 0; start < frames; start += kChunk) {
      const int n = std::min(kChunk, frames - start);
      float* f = s + start * 2;
      for (int i = 0; i < n; ++i) in[i] = (f[i * 2] + f[i * 2 + 1]) * kInputGain;
      RunCombs(in, sum, n);
      RunAllPasses(sum, f, n);
    }
  }
  void Reset() override {
    for (Comb& comb : m_combs) {
      std::fill(comb.buffer.begin(), comb.buffer.end(), 0.0f);
      comb.low = 0.0f;
    }
    for (int c = 0; c < 2; ++c)
      for (AllPass& ap : m_allPasses[c]) std::fill(ap.buffer.begin(), ap.buffer.end(), 0.0f);
  }

 private:
  // The four combs side by side, so their feedback chains overlap in time.
  void RunCombs(const float* in, float* out, int n) {
    float* b[4];
    int size[4], p[4];
    float fb[4], lp[4];
    for (int k = 0; k < 4; ++k) {
      b[k] = m_combs[k].buffer.data();
      size[k] = static_cast<int>(m_combs[k].buffer.size());
      p[k] = m_combs[k].pos;
      fb[k] = m_combs[k].feedback;
      lp[k] = m_combs[k].low;
    }
    for (int i = 0; i < n; ++i) {
      float acc = 0.0f;
      for (int k = 0; k < 4; ++k) {
        const float y = b[k][p[k]];
        lp[k] = y * (1.0f - kDamping) + lp[k] * kDamping;
        b[k][p[k]] = in[i] + lp[k] * fb[k];
        if (++p[k] == size[k]) p[k] = 0;
        acc += y;
      }
      out[i] = acc;
    }
    for (int k = 0; k < 4; ++k) {
      m_combs[k].pos = p[k];
      m_combs[k].low = lp[k];
    }
  }

  // Both sides' all-pass pairs in one loop; writes interleaved stereo.
  void RunAllPasses(const float* in, float* out, int n) {
    float* b[4];
    int size[4], p[4];
    for (int k = 0; k < 4; ++k) {
      AllPass& ap = m_allPasses[k / 2][k % 2];
      b[k] = ap.buffer.data();
      size[k] = static_cast<int>(ap.buffer.size());
      p[k] = ap.pos;
    }
    for (int i = 0; i < n; ++i) {
      for (int side = 0; side < 2; ++side) {
        float x = in[i];
        for (int stage = 0; stage < 2; ++stage) {
          const int k = side * 2 + stage;
          const float d = b[k][p[k]];
          b[k][p[k]] = x + d * 0.5f;
          if (++p[k] == size[k]) p[k] = 0;
          x = d - x;
        }
        out[i * 2 + side] = x;
      }
    }
    for (int k = 0; k < 4; ++k) m_allPasses[k / 2][k % 2].pos = p[k];
  }

  void OnParameterChanged() override {
    const float decaySeconds = Param(0) / 1000.0f;
    for (Comb& comb : m_combs)
      comb.feedback = std::pow(10.0f, -3.0f * static_cast<float>(comb.buffer.size()) / (decaySeconds * kEffectRate));
  }

  std::array<Comb, 4> m_combs;
  std::array<std::array<AllPass, 2>, 2> m_allPasses;
};

}  // namespace

std::unique_ptr<Effect> MakeReverb() { return std::make_unique<Reverb>(); }

}  // namespace QX::Audio
