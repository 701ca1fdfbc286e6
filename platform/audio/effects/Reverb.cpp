// Small room reverb: four damped comb filters per side into two all-passes.
// The comb feedback is set so the tail falls by 60 dB over the decay time.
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
constexpr float kInputGain = 0.03f;
constexpr float kDamping = 0.2f;

struct Comb {
  std::vector<float> buffer;
  int pos = 0;
  float feedback = 0.0f;
  float low = 0.0f;
  float Run(float x) {
    const float y = buffer[static_cast<size_t>(pos)];
    low = y * (1.0f - kDamping) + low * kDamping;
    buffer[static_cast<size_t>(pos)] = x + low * feedback;
    if (++pos == static_cast<int>(buffer.size())) pos = 0;
    return y;
  }
};

struct AllPass {
  std::vector<float> buffer;
  int pos = 0;
  float Run(float x) {
    const float b = buffer[static_cast<size_t>(pos)];
    buffer[static_cast<size_t>(pos)] = x + b * 0.5f;
    if (++pos == static_cast<int>(buffer.size())) pos = 0;
    return b - x;
  }
};

class Reverb final : public Effect {
 public:
  Reverb() : Effect(kParams, 1) {
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < 4; ++i) m_combs[c][i].buffer.assign(static_cast<size_t>(kCombLengths[i] + c * kStereoSpread), 0.0f);
      for (int i = 0; i < 2; ++i)
        m_allPasses[c][i].buffer.assign(static_cast<size_t>(kAllPassLengths[i] + c * kStereoSpread), 0.0f);
    }
    OnParameterChanged();
  }

  void Process(float* s, int frames) override {
    for (int i = 0; i < frames; ++i) {
      const float in = (s[i * 2] + s[i * 2 + 1]) * kInputGain;
      for (int c = 0; c < 2; ++c) {
        float out = 0.0f;
        for (Comb& comb : m_combs[c]) out += comb.Run(in);
        for (AllPass& ap : m_allPasses[c]) out = ap.Run(out);
        s[i * 2 + c] = out;
      }
    }
  }
  void Reset() override {
    for (int c = 0; c < 2; ++c) {
      for (Comb& comb : m_combs[c]) {
        std::fill(comb.buffer.begin(), comb.buffer.end(), 0.0f);
        comb.low = 0.0f;
      }
      for (AllPass& ap : m_allPasses[c]) std::fill(ap.buffer.begin(), ap.buffer.end(), 0.0f);
    }
  }

 private:
  void OnParameterChanged() override {
    const float decaySeconds = Param(0) / 1000.0f;
    for (int c = 0; c < 2; ++c)
      for (Comb& comb : m_combs[c])
        comb.feedback = std::pow(10.0f, -3.0f * static_cast<float>(comb.buffer.size()) / (decaySeconds * kEffectRate));
  }

  std::array<std::array<Comb, 4>, 2> m_combs;
  std::array<std::array<AllPass, 2>, 2> m_allPasses;
};

}  // namespace

std::unique_ptr<Effect> MakeReverb() { return std::make_unique<Reverb>(); }

}  // namespace QX::Audio
