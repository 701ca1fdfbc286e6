// Fade points and delays are kept on the mixer's sample clock.
#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerClock = AudioLayerTest;

// 1000 + 44100 = 45100: the clock follows the frames asked for, not whole mixing blocks.
TEST_F(AudioLayerClock, ClockCountsMixedFrames) {
  EXPECT_EQ(Clock(), 0u);
  Render(1000);
  Render(44100);
  EXPECT_EQ(Clock(), 45100u);
}

TEST_F(AudioLayerClock, FadePointsRampLinearlyOverTheirSpan) {
  Render(300);  // start off a block boundary
  FMOD::ChannelGroup* g = nullptr;
  ASSERT_EQ(system->createChannelGroup("Music", &g), FMOD_OK);
  Play(Load(File("dc.wav", Constant(0.5, 1000)), FMOD_LOOP_NORMAL), g);
  // The clock reads 300 here, so frame 0 of the next render sits on the first fade point. Frame
  // 22050 is halfway, where the gain is 0.5 and the output 0.5 * 0.5 = 0.25.
  const unsigned long long c = Clock();
  ASSERT_EQ(g->addFadePoint(c, 0.0f), FMOD_OK);
  ASSERT_EQ(g->addFadePoint(c + 44100, 1.0f), FMOD_OK);
  const std::vector<float> out = Render(50000);
  for (size_t t : {size_t(0), size_t(1), size_t(777), size_t(11025), size_t(22050), size_t(30001), size_t(44099)})
    EXPECT_NEAR(out[t * 2], 0.5 * double(t) / 44100.0, 1e-5) << t;
  // After the last point the gain holds at its value. The 1000-frame sound has to loop to last
  // this long.
  EXPECT_NEAR(out[44100 * 2], 0.5f, 1e-5);
  EXPECT_NEAR(out[49999 * 2], 0.5f, 1e-5);
}

TEST_F(AudioLayerClock, FadeOutThenStopLikeMusic) {
  FMOD::ChannelGroup* g = nullptr;
  ASSERT_EQ(system->createChannelGroup("Music", &g), FMOD_OK);
  FMOD::Channel* ch = Play(Load(File("dc.wav", Constant(0.5, 1000)), FMOD_LOOP_NORMAL), g);
  const unsigned long long c = Clock();
  ASSERT_EQ(g->addFadePoint(c, 1.0f), FMOD_OK);
  ASSERT_EQ(g->addFadePoint(c + 1000, 0.0f), FMOD_OK);
  // The delay ends on the same sample as the fade, and the true flag stops what plays in the group
  // there. That is why the channel handle is dead afterwards.
  ASSERT_EQ(g->setDelay(c, c + 1000, true), FMOD_OK);
  const std::vector<float> out = Render(2048);
  EXPECT_NEAR(out[500 * 2], 0.25f, 1e-4);
  EXPECT_EQ(out[1000 * 2], 0.0f);
  bool playing = true;
  EXPECT_EQ(ch->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(AudioLayerClock, ANewFadeReplacesTheUnfinishedOne) {
  FMOD::Channel* ch = Play(Load(File("dc.wav", Constant(0.5, 1000)), FMOD_LOOP_NORMAL));
  const unsigned long long c = Clock();
  ASSERT_EQ(ch->addFadePoint(c, 0.0f), FMOD_OK);
  ASSERT_EQ(ch->addFadePoint(c + 1000, 1.0f), FMOD_OK);
  // Stopped in the same frame it started: fades out from full.
  ASSERT_EQ(ch->addFadePoint(c, 1.0f), FMOD_OK);
  // Nothing was rendered in between, so both pairs use the same two clock values and the later
  // ones win. Frame 250 has gain 0.75, giving 0.375; the first fade would have given 0.125.
  ASSERT_EQ(ch->addFadePoint(c + 1000, 0.0f), FMOD_OK);
  const std::vector<float> out = Render(1500);
  EXPECT_NEAR(out[250 * 2], 0.375f, 1e-4);
  EXPECT_EQ(out[1200 * 2], 0.0f);
}

class AudioLayerDelay : public AudioLayerTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(AudioLayerDelay, DelayedStartBeginsAtTheGivenSample) {
  const unsigned delay = GetParam();
  Render(100);
  std::vector<float> ramp(4000);
  // Each sample has its own level and the first is already above zero, so a start that is one
  // sample off shows. Neighbours differ by 0.000125, well over the 16-bit rounding that the 2e-5
  // tolerance allows for.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i + 1) / 8000.0f;
  // Started paused so that the delay is in place before any sample is mixed.
  FMOD::Channel* ch = Play(Load(File("ramp.wav", ramp)), nullptr, true);
  const unsigned long long c = Clock();
  ASSERT_EQ(ch->setDelay(c + delay, 0, true), FMOD_OK);
  ASSERT_EQ(ch->setPaused(false), FMOD_OK);
  const std::vector<float> out = Render(delay + 600);
  for (unsigned i = 0; i < delay; ++i) ASSERT_EQ(out[i * 2], 0.0f) << i;
  EXPECT_NEAR(out[delay * 2], 1.0f / 8000.0f, 2e-5);
  EXPECT_NEAR(out[(delay + 10) * 2], 11.0f / 8000.0f, 2e-5);
  unsigned long long start = 0, end = 1;
  bool stop = false;
  ASSERT_EQ(ch->getDelay(&start, &end, &stop), FMOD_OK);
  EXPECT_EQ(start, c + delay);
  // An end of 0 means no end: the sound plays although the stop flag is set.
  EXPECT_EQ(end, 0u);
  EXPECT_TRUE(stop);
}

// The clock stands at 100 when the delay is set, so 412 starts the sound at sample 512, and 0
// starts it at once.
INSTANTIATE_TEST_SUITE_P(Offsets, AudioLayerDelay, ::testing::Values(0u, 1u, 412u, 512u, 4097u, 44100u));

TEST_F(AudioLayerClock, DelayEndWithoutStopPausesInstead) {
  FMOD::Channel* ch = Play(Load(File("dc.wav", Constant(0.5, 1000)), FMOD_LOOP_NORMAL));
  // Frame 299 is the last one heard. With the flag false the channel is only paused, so its handle
  // still answers below.
  ASSERT_EQ(ch->setDelay(0, Clock() + 300, false), FMOD_OK);
  const std::vector<float> out = Render(1024);
  EXPECT_NEAR(out[299 * 2], 0.5f, 1e-4);
  EXPECT_EQ(out[300 * 2], 0.0f);
  bool paused = false;
  ASSERT_EQ(ch->getPaused(&paused), FMOD_OK);
  EXPECT_TRUE(paused);
}

}  // namespace
}  // namespace QX::AudioTest
