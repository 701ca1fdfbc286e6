// The mixing thread and the game thread work on one system at once.
#include <atomic>
#include <thread>

#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerThreads = AudioLayerTest;

TEST_F(AudioLayerThreads, MixingWhileTheGameThreadControlsSounds) {
  FMOD::Sound* sample = Load(File("tone.wav", Sine(440.0, 0.3, 4000)), FMOD_3D);
  FMOD::Sound* stream = Load(File("music.wav", Sine(220.0, 0.3, 30000)), FMOD_CREATESTREAM | FMOD_LOOP_NORMAL);
  FMOD::ChannelGroup* sfx = nullptr;
  ASSERT_EQ(system->createChannelGroup("SFX", &sfx), FMOD_OK);
  FMOD::DSP* dsp = nullptr;
  ASSERT_EQ(system->createDSPByType(FMOD_DSP_TYPE_ECHO, &dsp), FMOD_OK);
  ASSERT_EQ(sfx->addDSP(-1, dsp), FMOD_OK);

  std::atomic<bool> done{false};
  std::thread mixer([&] {
    // This thread only renders, while the loop below changes the same channels, group and unit
    // without any lock of its own.
    std::vector<float> out(1024 * 2);
    while (!done.load()) system->renderOutput(out.data(), 1024);
  });
  for (int i = 0; i < 300; ++i) {
    FMOD::Channel* c = nullptr;
    // Started paused so that position and volume are set before it is heard. Results in this loop
    // go unchecked, because a channel may end on the mixing thread between two calls.
    system->playSound(i % 10 == 0 ? stream : sample, sfx, true, &c);
    const FMOD_VECTOR pos{float(i % 50), 0.0f, 0.0f}, zero{0, 0, 0};
    c->set3DAttributes(&pos, &zero);
    c->setVolume(0.5f);
    c->setPaused(false);
    unsigned long long clock = 0;
    c->getDSPClock(nullptr, &clock);
    c->addFadePoint(clock, 1.0f);
    c->addFadePoint(clock + 2000, 0.0f);
    dsp->setWetDryMix(1.0f, float(i % 3) * 0.3f, 1.0f);
    // Pauses the group at 0, 14, 28 and resumes it at 7, 21, 35.
    if (i % 7 == 0) sfx->setPaused(i % 14 == 0);
    if (i % 25 == 0) sfx->stop();
    system->update();
  }
  // Must come before the join, or the mixing loop would never end.
  done.store(true);
  mixer.join();
  SUCCEED();
}

}  // namespace
}  // namespace QX::AudioTest
