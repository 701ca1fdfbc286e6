// Single-tap echo with feedback; the wet output is the delayed signal only.
#include <cmath>

#include "effects/DelayLine.h"
#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {10.0f, 5000.0f, 500.0f},  // delay, ms
    {0.0f, 100.0f, 50.0f},     // feedback, %
};

class Echo final : public Effect {
 public:
  // Sized for the longest delay the table allows, 5000 ms or 220500 frames, plus two spare.
  Echo() : Effect(kParams, 2), m_line(static_cast<int>(kEffectRate * 5.0f) + 2) {}

  void Process(float* s, int frames) override {
    // The default 500 ms becomes 22050 frames.
    const int delay = static_cast<int>(std::lround(Param(0) * kEffectRate / 1000.0f));
    const float feedback = Param(1) / 100.0f;
    for (int i = 0; i < frames; ++i) {
      float l, r;
      m_line.ReadWhole(delay, &l, &r);
      // The input has to enter the line before the next two lines overwrite it. At 100% feedback
      // the repeats do not fade.
      m_line.Write(s[i * 2] + l * feedback, s[i * 2 + 1] + r * feedback);
      s[i * 2] = l;
      s[i * 2 + 1] = r;
    }
  }
  void Reset() override { m_line.Clear(); }

 private:
  DelayLine m_line;
};

}  // namespace

std::unique_ptr<Effect> MakeEcho() { return std::make_unique<Echo>(); }

}  // namespace QX::Audio
