// The delay line read a block at a time gives what frame-by-frame reads give.
#include <gtest/gtest.h>

#include <vector>

#include "effects/DelayLine.h"

namespace QX::AudioTest {
namespace {

using QX::Audio::DelayLine;

TEST(AudioLayerDelayLine, BlockTapsMatchReadsAfterEachWrite) {
  constexpr int kLongest = 700;
  DelayLine byFrame(kLongest);
  DelayLine byBlock(kLongest, Audio::Effect::kMaxFrames);
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) & 0xFFFF) / 65536.0f;
  };
  // Odd sizes, so blocks wrap the ring at every offset; delays past both ends are clamped.
  for (int frames : {512, 100, 1, 512, 37, 512, 511, 2}) {
    const size_t n = static_cast<size_t>(frames);
    std::vector<float> in(n * 2), delay(n);
    for (float& x : in) x = next() - 0.5f;
    for (float& d : delay) d = next() * 1100.0f - 50.0f;
    std::vector<float> left(n), right(n);
    byBlock.Append(in.data(), frames);
    byBlock.Taps(delay.data(), left.data(), right.data());
    std::vector<float> onlyRight(n);
    byBlock.Taps(delay.data(), nullptr, onlyRight.data());
    for (int i = 0; i < frames; ++i) {
      byFrame.Write(in[size_t(i) * 2], in[size_t(i) * 2 + 1]);
      float l = 0.0f, r = 0.0f;
      byFrame.Read(delay[size_t(i)], &l, &r);
      ASSERT_EQ(left[size_t(i)], l) << frames << " at " << i;
      ASSERT_EQ(right[size_t(i)], r) << frames << " at " << i;
      ASSERT_EQ(onlyRight[size_t(i)], r) << frames << " at " << i;
    }
  }
}

}  // namespace
}  // namespace QX::AudioTest
