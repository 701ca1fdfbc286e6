// The stream ring: the filler writes ahead, rewinds for loops, and never
// overwrites frames the mixer has not consumed; also across two threads.
#include <atomic>
#include <thread>

#include "AudioTestSupport.h"
#include "decode/StreamSource.h"

namespace QX::AudioTest {
namespace {

using QX::Audio::StreamSource;

class AudioLayerStreamRing : public AudioLayerTest {
 protected:
  // Frame i of the file holds (i % 1000) - 500, in 16-bit units.
  std::string CountingFile(int frames) {
    std::vector<float> v(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) v[static_cast<size_t>(i)] = float((i % 1000) - 500) / 32768.0f;
    return File("count.wav", v);
  }
};

TEST_F(AudioLayerStreamRing, FillsAheadAndRewindsForALoop) {
  FMOD_RESULT r = FMOD_ERR_INTERNAL;
  auto s = StreamSource::Open(CountingFile(3000), true, &r);
  ASSERT_EQ(r, FMOD_OK);
  EXPECT_EQ(s->Written(), StreamSource::kCapacity);
  EXPECT_FALSE(s->Finished());
  for (uint64_t i = 0; i < StreamSource::kCapacity; i += 997) ASSERT_EQ(s->Frame(i)[0], int(i % 3000 % 1000) - 500) << i;
  s->Consume(1000);
  s->Fill();
  EXPECT_EQ(s->Written(), StreamSource::kCapacity + 1000);
  const uint64_t last = StreamSource::kCapacity + 999;
  EXPECT_EQ(s->Frame(last)[0], int(last % 3000 % 1000) - 500);
}

TEST_F(AudioLayerStreamRing, UnloopedFileFinishesWithItsLength) {
  FMOD_RESULT r = FMOD_ERR_INTERNAL;
  auto s = StreamSource::Open(CountingFile(3000), false, &r);
  ASSERT_EQ(r, FMOD_OK);
  EXPECT_EQ(s->Written(), 3000u);
  EXPECT_TRUE(s->Finished());
  s->loop.store(true);  // a loop switched on after the end was read
  s->Fill();
  EXPECT_FALSE(s->Finished());
  EXPECT_EQ(s->Written(), StreamSource::kCapacity);
}

TEST_F(AudioLayerStreamRing, FillerThreadAndReaderAgreeOnEveryFrame) {
  FMOD_RESULT r = FMOD_ERR_INTERNAL;
  auto s = StreamSource::Open(CountingFile(7000), true, &r);
  ASSERT_EQ(r, FMOD_OK);
  std::atomic<bool> done{false};
  std::thread filler([&] {
    while (!done.load()) {
      s->Fill();
      std::this_thread::yield();
    }
  });
  const uint64_t total = StreamSource::kCapacity * 6;
  uint64_t bad = 0;
  for (uint64_t i = 0; i < total; ++i) {
    while (s->Written() <= i) std::this_thread::yield();
    if (s->Frame(i)[0] != int(i % 7000 % 1000) - 500) ++bad;
    if (i % 256 == 255) s->Consume(i + 1);
  }
  done.store(true);
  filler.join();
  EXPECT_EQ(bad, 0u);
}

}  // namespace
}  // namespace QX::AudioTest
