// The group tree: volume, pitch, pause and stop reach every channel below.
#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerGroups = AudioLayerTest;

// With a null parent the group stays where createChannelGroup puts it, directly under the master.
FMOD::ChannelGroup* MakeGroup(FMOD::System* system, const char* name, FMOD::ChannelGroup* parent) {
  FMOD::ChannelGroup* g = nullptr;
  EXPECT_EQ(system->createChannelGroup(name, &g), FMOD_OK);
  if (parent) {
    EXPECT_EQ(parent->addGroup(g, true, nullptr), FMOD_OK);
  }
  return g;
}

TEST_F(AudioLayerGroups, VolumesMultiplyDownTheTree) {
  FMOD::ChannelGroup* music = MakeGroup(system, "Music", master);
  // Two groups share a name on purpose: groups are told apart by handle, and a lookup by name
  // would mix up their volumes.
  FMOD::ChannelGroup* track = MakeGroup(system, "Music", music);
  ASSERT_EQ(music->setVolume(0.5f), FMOD_OK);
  ASSERT_EQ(track->setVolume(0.8f), FMOD_OK);
  ASSERT_EQ(master->setVolume(0.5f), FMOD_OK);
  Play(Load(File("dc.wav", Constant(0.5, 44100))), track);
  // 0.5 (sample) * 0.5 (music) * 0.8 (track) * 0.5 (master) = 0.1. Output is interleaved stereo,
  // so frame 600 on the left is index 600 * 2, and it lies beyond the first 512 frames.
  const std::vector<float> out = Render(1024);
  EXPECT_NEAR(out[600 * 2], 0.5f * 0.5f * 0.8f * 0.5f, 1e-4);
}

TEST_F(AudioLayerGroups, PauseHoldsEveryChannelBelowAndOnlyThose) {
  FMOD::ChannelGroup* sfx = MakeGroup(system, "SFX", master);
  FMOD::ChannelGroup* emitter = MakeGroup(system, "sfx", sfx);
  FMOD::ChannelGroup* cue = MakeGroup(system, "group", nullptr);  // under the master, beside "SFX"
  std::vector<float> ramp(20000);
  // Each sample encodes its own frame number, so an output value tells how far a channel has read.
  // The peak stays just under 0.5, so two ramps can sum without clipping.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 40000.0f;
  FMOD::Sound* s = Load(File("ramp.wav", ramp));
  Play(s, emitter);
  ASSERT_EQ(sfx->setPaused(true), FMOD_OK);
  std::vector<float> out = Render(2000);
  // Exact zero, since a paused group must add nothing at all. These 2000 frames also give a
  // channel that was only silenced time to run ahead, which the last check would reveal.
  for (float x : out) ASSERT_EQ(x, 0.0f);
  Play(s, cue);
  out = Render(10);
  EXPECT_NEAR(out[5 * 2], 5.0f / 40000.0f, 1e-4);  // the cue group plays on
  // Resuming must continue from frame 0. Had the paused channel kept reading, it would be past
  // frame 2010 and add about 0.05, far outside the 2e-4 tolerance.
  ASSERT_EQ(sfx->setPaused(false), FMOD_OK);
  out = Render(10);
  // Now both play: the cue channel at frame 15, the paused one resuming at frame 5.
  EXPECT_NEAR(out[5 * 2], (15.0f + 5.0f) / 40000.0f, 2e-4);
}

TEST_F(AudioLayerGroups, GroupPitchScalesChannelPitch) {
  FMOD::ChannelGroup* g = MakeGroup(system, "g", master);
  // At pitch 2 the 2000 frames last 1000 output frames, so a render of 1100 passes the end. If the
  // group's pitch were ignored, the channel would still have 900 frames to go.
  ASSERT_EQ(g->setPitch(2.0f), FMOD_OK);
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 2000))), g);
  Render(1100);
  bool playing = true;
  // A channel that has ended loses its handle, so the error itself is the proof that it finished.
  EXPECT_EQ(c->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(AudioLayerGroups, StopReachesNestedGroupsAndCountsFollow) {
  FMOD::ChannelGroup* sfx = MakeGroup(system, "SFX", master);
  FMOD::ChannelGroup* child = MakeGroup(system, "sfx", sfx);
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 44100)));
  FMOD::Channel* a = Play(s, sfx);
  FMOD::Channel* b = Play(s, child);
  FMOD::Channel* c = Play(s, child);
  int n = 0;
  ASSERT_EQ(child->getNumChannels(&n), FMOD_OK);
  // The child counts the two channels played into it and not the one in its parent.
  EXPECT_EQ(n, 2);
  FMOD::Channel* second = nullptr;
  // Indices follow the order of play: b is 0 and c is 1. Index 2 equals the count and is refused.
  ASSERT_EQ(child->getChannel(1, &second), FMOD_OK);
  EXPECT_EQ(second, c);
  EXPECT_EQ(child->getChannel(2, &second), FMOD_ERR_INVALID_PARAM);
  ASSERT_EQ(sfx->stop(), FMOD_OK);
  bool playing = true;
  // Stopping the parent ends its own channel and both in the child, and all three handles go stale
  // at once.
  for (FMOD::Channel* ch : {a, b, c}) EXPECT_EQ(ch->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
  ASSERT_EQ(child->getNumChannels(&n), FMOD_OK);
  EXPECT_EQ(n, 0);
}

TEST_F(AudioLayerGroups, SetChannelGroupMovesAPlayingChannel) {
  FMOD::ChannelGroup* quiet = MakeGroup(system, "quiet", master);
  ASSERT_EQ(quiet->setVolume(0.0f), FMOD_OK);
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 44100))));
  ASSERT_EQ(c->setChannelGroup(quiet), FMOD_OK);
  const std::vector<float> out = Render(512);
  // Index 100 is frame 50, inside the first block. Exact zero there means that a channel moved
  // before its first mix starts at the new group's level, with no ramp down from the master's.
  EXPECT_EQ(out[100], 0.0f);
  int n = 0;
  ASSERT_EQ(quiet->getNumChannels(&n), FMOD_OK);
  EXPECT_EQ(n, 1);
}

TEST_F(AudioLayerGroups, AddGroupRefusesLoops) {
  FMOD::ChannelGroup* a = MakeGroup(system, "a", master);
  FMOD::ChannelGroup* b = MakeGroup(system, "b", a);
  // b already sits under a, so this would close a loop, as would a group under itself or the
  // master under its descendant. A tree with a loop has no root from which to multiply volumes.
  EXPECT_EQ(b->addGroup(a), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(a->addGroup(a), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(a->addGroup(master), FMOD_ERR_INVALID_PARAM);
}

TEST_F(AudioLayerGroups, ReleaseHandsChannelsToTheMaster) {
  FMOD::ChannelGroup* g = MakeGroup(system, "group", master);
  FMOD::ChannelGroup* child = MakeGroup(system, "child", g);
  // A silent group makes the move audible: the channel gives 0 under g and 0.5 once the master
  // owns it.
  ASSERT_EQ(g->setVolume(0.0f), FMOD_OK);
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 44100))), g);
  ASSERT_EQ(g->release(), FMOD_OK);
  bool playing = false;
  EXPECT_EQ(c->isPlaying(&playing), FMOD_OK);
  // This block takes up the ramp from the old level to the new one, so the next holds a steady
  // 0.5.
  Render(512);
  const std::vector<float> out = Render(512);
  EXPECT_NEAR(out[100], 0.5f, 1e-4);
  float v = 0.0f;
  // The released group's handle is stale for reads and for a second release, while its child group
  // stays usable. The master cannot be released.
  EXPECT_EQ(g->getVolume(&v), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(g->release(), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(child->setVolume(1.0f), FMOD_OK);
  EXPECT_EQ(master->release(), FMOD_ERR_INVALID_PARAM);
}

TEST_F(AudioLayerGroups, ForceStopByIndexReachesEveryChannel) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 44100)));
  Play(s);
  Play(s, MakeGroup(system, "Music", master));
  int stopped = 0;
  for (int i = 0; i < 512; ++i) {
    FMOD::Channel* c = nullptr;
    ASSERT_EQ(system->getChannel(i, &c), FMOD_OK);
    // getChannel succeeds for idle slots too, but stop returns FMOD_OK only for a playing one. Of
    // the 512 slots just the two started above count, one in the master and one in a nested group.
    if (c->stop() == FMOD_OK) ++stopped;
  }
  EXPECT_EQ(stopped, 2);
  FMOD::Channel* c = nullptr;
  EXPECT_EQ(system->getChannel(512, &c), FMOD_ERR_INVALID_PARAM);
  const std::vector<float> out = Render(512);
  for (float x : out) ASSERT_EQ(x, 0.0f);
}

}  // namespace
}  // namespace QX::AudioTest
