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

// Process works in chunks of at most this many frames, so its scratch arrays have a fixed size on
// the stack whatever the block length.
constexpr int kChunk = 256;

struct Comb {
  std::vector<float> buffer;
  int pos = 0;
  // Share of the damped output fed back on each pass; OnParameterChanged keeps it below 1, so the
  // tail dies away.
  float feedback = 0.0f;
  // Memory of the low-pass in the feedback path, carried from one block to the next.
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
    // The second side's buffers are 23 samples longer, 579 and 464 against 556 and 441, so the
    // same mono input comes out different left and right.
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < 2; ++i)
        m_allPasses[c][i].buffer.assign(static_cast<size_t>(kAllPassLengths[i] + c * kStereoSpread), 0.0f);
    // Must follow the sizing above, because the feedback is worked out from the buffer sizes.
    OnParameterChanged();
  }

  void Process(float* s, int frames) override {
    float in[kChunk], sum[kChunk];
    for (int start = 0; start < frames; start += kChunk) {
      const int n = std::min(kChunk, frames - start);
      float* f = s + start * 2;
      // The chunk is summed to mono before anything is written to f, which lets RunAllPasses put
      // its result in the same memory.
      for (int i = 0; i < n; ++i) in[i] = (f[i * 2] + f[i * 2 + 1]) * kInputGain;
      RunCombs(in, sum, n);
      RunAllPasses(sum, f, n);
    }
  }
  void Reset() override {
    // Positions can stay where they are: in a zeroed buffer the starting point makes no
    // difference.
    for (Comb& comb : m_combs) {
      std::fill(comb.buffer.begin(), comb.buffer.end(), 0.0f);
      comb.low = 0.0f;
    }
    for (int c = 0; c < 2; ++c)
      for (AllPass& ap : m_allPasses[c]) std::fill(ap.buffer.begin(), ap.buffer.end(), 0.0f);
  }

 private:
  // The four combs side by side, so their feedback chains overlap in time;
  // in runs that no comb wraps within, so the loop has no branches.
  void RunCombs(const float* __restrict in, float* __restrict out, int n) {
    float lp[4], fb[4];
    for (int k = 0; k < 4; ++k) {
      fb[k] = m_combs[k].feedback;
      lp[k] = m_combs[k].low;
    }
    for (int i = 0; i < n;) {
      int run = n - i;
      // With 256 frames to do, comb 0 at 1000 of 1116 and the others further from their ends, the
      // first run is 116 frames and the second 140.
      for (const Comb& comb : m_combs) run = std::min(run, static_cast<int>(comb.buffer.size()) - comb.pos);
      float* __restrict b0 = m_combs[0].buffer.data() + m_combs[0].pos;
      float* __restrict b1 = m_combs[1].buffer.data() + m_combs[1].pos;
      float* __restrict b2 = m_combs[2].buffer.data() + m_combs[2].pos;
      float* __restrict b3 = m_combs[3].buffer.data() + m_combs[3].pos;
      const float* x = in + i;
      float* o = out + i;
      for (int j = 0; j < run; ++j) {
        // Read before the slot is overwritten: it holds what was stored one buffer length ago,
        // which is the comb's delay.
        const float y0 = b0[j], y1 = b1[j], y2 = b2[j], y3 = b3[j];
        // Takes 80% of the new value and 20% of the old, so high frequencies fade faster than low
        // ones with each pass.
        lp[0] = y0 * (1.0f - kDamping) + lp[0] * kDamping;
        lp[1] = y1 * (1.0f - kDamping) + lp[1] * kDamping;
        lp[2] = y2 * (1.0f - kDamping) + lp[2] * kDamping;
        lp[3] = y3 * (1.0f - kDamping) + lp[3] * kDamping;
        b0[j] = x[j] + lp[0] * fb[0];
        b1[j] = x[j] + lp[1] * fb[1];
        b2[j] = x[j] + lp[2] * fb[2];
        b3[j] = x[j] + lp[3] * fb[3];
        o[j] = y0 + y1 + y2 + y3;
      }
      // A run never goes past a buffer's end, so a position can reach the size but not exceed it,
      // and testing for equality is enough.
      for (Comb& comb : m_combs)
        if ((comb.pos += run) == static_cast<int>(comb.buffer.size())) comb.pos = 0;
      i += run;
    }
    for (int k = 0; k < 4; ++k) m_combs[k].low = lp[k];
  }

  // Both sides' all-pass pairs in one loop, in runs that none wraps within;
  // writes interleaved stereo.
  void RunAllPasses(const float* __restrict in, float* __restrict out, int n) {
    for (int i = 0; i < n;) {
      int run = n - i;
      for (const auto& side : m_allPasses)
        for (const AllPass& ap : side) run = std::min(run, static_cast<int>(ap.buffer.size()) - ap.pos);
      float* __restrict l0 = m_allPasses[0][0].buffer.data() + m_allPasses[0][0].pos;
      float* __restrict l1 = m_allPasses[0][1].buffer.data() + m_allPasses[0][1].pos;
      float* __restrict r0 = m_allPasses[1][0].buffer.data() + m_allPasses[1][0].pos;
      float* __restrict r1 = m_allPasses[1][1].buffer.data() + m_allPasses[1][1].pos;
      const float* x = in + i;
      float* o = out + i * 2;
      for (int j = 0; j < run; ++j) {
        const float dl0 = l0[j], dr0 = r0[j];
        l0[j] = x[j] + dl0 * 0.5f;
        r0[j] = x[j] + dr0 * 0.5f;
        // The first stage's output, delayed value minus input, is the second stage's input.
        const float xl = dl0 - x[j], xr = dr0 - x[j];
        const float dl1 = l1[j], dr1 = r1[j];
        l1[j] = xl + dl1 * 0.5f;
        r1[j] = xr + dr1 * 0.5f;
        o[j * 2] = dl1 - xl;
        o[j * 2 + 1] = dr1 - xr;
      }
      for (auto& side : m_allPasses)
        for (AllPass& ap : side)
          if ((ap.pos += run) == static_cast<int>(ap.buffer.size())) ap.pos = 0;
      i += run;
    }
  }

  void OnParameterChanged() override {
    const float decaySeconds = Param(0) / 1000.0f;
    // Each trip through a comb must lose its share of the 60 dB, a factor of 0.001 over the decay
    // time. For 1500 ms and 1116 samples that is 10^(-3 * 1116 / 66150), about 0.89.
    for (Comb& comb : m_combs)
      comb.feedback = std::pow(10.0f, -3.0f * static_cast<float>(comb.buffer.size()) / (decaySeconds * kEffectRate));
  }

  std::array<Comb, 4> m_combs;
  std::array<std::array<AllPass, 2>, 2> m_allPasses;
};

}  // namespace

std::unique_ptr<Effect> MakeReverb() { return std::make_unique<Reverb>(); }

}  // namespace QX::Audio
