// Samples play at the requested volume, pitch and length; pause and mute hold them.
#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerPlayback = AudioLayerTest;

TEST_F(AudioLayerPlayback, Sine440PlaysAtRequestedVolume) {
  FMOD::Sound* tone = Load(File("a440.wav", Sine(440.0, 0.5, kRate)));
  for (float volume : {1.0f, 0.5f, 0.2f}) {
    FMOD::Channel* c = Play(tone);
    ASSERT_EQ(c->setVolume(volume), FMOD_OK);
    const std::vector<float> out = Render(22050);
    // A sine's RMS is its peak over the square root of 2: at volume 0.5 that is 0.25 / 1.414 =
    // 0.177. The 22050 frames at 44100 Hz hold 220 whole periods, so no partial wave skews the
    // figure.
    const double expected = 0.5 * volume / std::sqrt(2.0);
    EXPECT_NEAR(Rms(out, 0, 0, 22050), expected, expected * 0.01) << volume;
    EXPECT_NEAR(Rms(out, 1, 0, 22050), expected, expected * 0.01) << volume;
    // Without this the tone could still be sounding in the next round and add to its level.
    c->stop();
  }
}

TEST_F(AudioLayerPlayback, StereoSampleKeepsItsSides) {
  // The sides differ in both size and sign, so swapping, averaging or copying them would show.
  // Indices 20 and 21 are the left and right of frame 10.
  std::vector<float> lr;
  for (int i = 0; i < 1000; ++i) {
    lr.push_back(0.25f);
    lr.push_back(-0.5f);
  }
  Play(Load(File("lr.wav", lr, 2)));
  const std::vector<float> out = Render(100);
  EXPECT_NEAR(out[20], 0.25f, 1e-4);
  EXPECT_NEAR(out[21], -0.5f, 1e-4);
}

struct PitchCase {
  int channels;
  float pitch;
};

// googletest finds this overload by argument lookup and uses it to print the case when a test
// fails, in place of raw bytes.
void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.channels << "ch_pitch" << c.pitch; }

class AudioLayerPlaybackPitch : public AudioLayerTest, public ::testing::WithParamInterface<PitchCase> {};

// Steep ramps, rising on the left and falling on the right, so any output
// frame is known between its two neighbours (to within 16-bit rounding).
TEST_P(AudioLayerPlaybackPitch, PitchedSampleInterpolatesEachSideBetweenFrames) {
  const PitchCase& p = GetParam();
  constexpr int kFrames = 1500;
  std::vector<float> data;
  for (int i = 0; i < kFrames; ++i) {
    // The left climbs 16 units a frame and the right falls 8. The last left value is 1499 * 16 =
    // 23984, inside the 16-bit range.
    data.push_back(float(i * 16) / 32768.0f);
    if (p.channels == 2) data.push_back(-float(i * 8) / 32768.0f);
  }
  FMOD::Channel* c = Play(Load(File("ramp.wav", data, p.channels)));
  ASSERT_EQ(c->setPitch(p.pitch), FMOD_OK);
  // Stops while both neighbours of the read position still exist. At pitch 1.3, 1498 / 1.3 gives
  // 1152, less one is 1151 frames; the last reads position 1150 * 1.3 = 1495, between frames 1495
  // and 1496 at most.
  const int frames = int(float(kFrames - 2) / p.pitch) - 1;
  const std::vector<float> out = Render(unsigned(frames));
  for (int j = 0; j < frames; ++j) {
    const double pos = double(j) * double(p.pitch);
    // The tolerance is about 1.6 units of 16 bits. At pitch 0.75 output frame 1 should be 12
    // units; picking the nearest input frame would give 16 and fail.
    ASSERT_NEAR(out[size_t(j) * 2], pos * 16.0 / 32768.0, 5e-5) << j;
    // A mono file has to sound the same on both sides, so the right then follows the left's slope.
    ASSERT_NEAR(out[size_t(j) * 2 + 1], (p.channels == 2 ? -8.0 : 16.0) * pos / 32768.0, 5e-5) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLayerPlaybackPitch,
                         ::testing::Values(PitchCase{1, 0.75f}, PitchCase{1, 1.3f}, PitchCase{2, 0.75f},
                                           PitchCase{2, 1.3f}));

// expectedFrames is fileFrames * 44100 / fileRate / pitch. For example, 3000 frames at 22050 Hz
// and pitch 1 last 6000 output frames, and 1000 frames at 44100 Hz and pitch 0.5 last 2000.
struct LengthCase {
  int fileRate;
  float pitch;
  int fileFrames;
  int expectedFrames;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << c.fileRate << "Hz_pitch" << c.pitch << "_" << c.fileFrames;
}

class AudioLayerPlaybackLength : public AudioLayerTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioLayerPlaybackLength, EndsAfterTheFramesRateAndPitchGive) {
  const LengthCase& p = GetParam();
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, p.fileFrames), 1, p.fileRate)));
  ASSERT_EQ(c->setPitch(p.pitch), FMOD_OK);
  // 600 extra frames carry the render more than one 512-frame block beyond the end, so the channel
  // must have been retired by the checks below.
  const std::vector<float> out = Render(static_cast<unsigned>(p.expectedFrames + 600));
  // Two frames before the end must still sound and one after it must be silent. The frames between
  // are left open, since interpolation and rounding may fall either way there.
  EXPECT_NEAR(out[size_t(p.expectedFrames - 2) * 2], 0.5f, 1e-3);
  EXPECT_EQ(out[size_t(p.expectedFrames + 1) * 2], 0.0f);
  bool playing = true;
  EXPECT_EQ(c->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
  // The call fails on the stale handle yet still writes false, so a caller that ignores the result
  // gets a usable answer.
  EXPECT_FALSE(playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLayerPlaybackLength,
                         ::testing::Values(LengthCase{44100, 1.0f, 3000, 3000}, LengthCase{44100, 2.0f, 3000, 1500},
                                           LengthCase{22050, 1.0f, 3000, 6000}, LengthCase{44100, 0.5f, 1000, 2000}));

TEST_F(AudioLayerPlayback, LoopNormalRepeatsWithoutEnd) {
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 700)), FMOD_LOOP_NORMAL));
  const std::vector<float> out = Render(5000);
  // 5000 frames cross the join of the 700-frame loop seven times. A dropped frame, or one blended
  // with silence at a join, would show as a dip.
  for (size_t i = 0; i < 5000; ++i) ASSERT_NEAR(out[i * 2], 0.5f, 1e-3) << i;
  bool playing = false;
  EXPECT_EQ(c->isPlaying(&playing), FMOD_OK);
  EXPECT_TRUE(playing);
}

TEST_F(AudioLayerPlayback, SetModeChangesOnlyTheBitsItNames) {
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 100))));
  FMOD_MODE mode = 0;
  ASSERT_EQ(c->setMode(FMOD_LOOP_NORMAL | FMOD_3D | FMOD_3D_CUSTOMROLLOFF), FMOD_OK);
  ASSERT_EQ(c->setMode(FMOD_3D | FMOD_3D_CUSTOMROLLOFF), FMOD_OK);  // keeps the loop
  // Zero names no bits, so neither the loop nor the 3-D setting may change.
  ASSERT_EQ(c->setMode(0), FMOD_OK);
  ASSERT_EQ(c->getMode(&mode), FMOD_OK);
  EXPECT_EQ(mode & (FMOD_LOOP_NORMAL | FMOD_LOOP_OFF), FMOD_LOOP_NORMAL);
  EXPECT_TRUE(mode & FMOD_3D);
  // Naming one bit of a pair clears its opposite: LOOP_OFF replaces LOOP_NORMAL and 2D replaces
  // 3D. Naming both 2D and 3D is a contradiction and is refused with an error.
  ASSERT_EQ(c->setMode(FMOD_LOOP_OFF | FMOD_2D), FMOD_OK);
  ASSERT_EQ(c->getMode(&mode), FMOD_OK);
  EXPECT_EQ(mode & (FMOD_LOOP_NORMAL | FMOD_LOOP_OFF | FMOD_2D | FMOD_3D), FMOD_LOOP_OFF | FMOD_2D);
  EXPECT_EQ(c->setMode(FMOD_2D | FMOD_3D), FMOD_ERR_INVALID_PARAM);
}

TEST_F(AudioLayerPlayback, PausedChannelIsSilentAndHoldsItsPlace) {
  std::vector<float> ramp(4000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 8000.0f;
  FMOD::Channel* c = Play(Load(File("ramp.wav", ramp)), nullptr, true);
  std::vector<float> out = Render(1000);
  for (float s : out) ASSERT_EQ(s, 0.0f);
  ASSERT_EQ(c->setPaused(false), FMOD_OK);
  out = Render(10);
  // Frame 5 reads 5 / 8000 = 0.0006. Had the channel moved on while paused, it would be at frame
  // 1005 and read about 0.126.
  EXPECT_NEAR(out[2 * 5], 5.0f / 8000.0f, 1e-4);  // starts from its first frame
}

TEST_F(AudioLayerPlayback, MuteSilencesAndKeepsVolume) {
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 44100))));
  ASSERT_EQ(c->setMute(true), FMOD_OK);
  Render(512);  // the change ramps over one block
  std::vector<float> out = Render(512);
  for (float s : out) ASSERT_EQ(s, 0.0f);
  float volume = 0.0f;
  ASSERT_EQ(c->getVolume(&volume), FMOD_OK);
  // Mute is kept apart from volume, so unmuting can bring back the old level.
  EXPECT_EQ(volume, 1.0f);
}

TEST_F(AudioLayerPlayback, VolumeChangeRampsWithoutStep) {
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 44100))));
  // Lets the channel settle at its full level, so that the next block holds only the ramp down.
  Render(512);
  ASSERT_EQ(c->setVolume(0.0f), FMOD_OK);
  const std::vector<float> out = Render(512);
  // An even ramp from 0.5 over 512 frames moves about 0.001 a frame; the limit is twice that. The
  // last frame of the block must already be at zero.
  for (size_t i = 1; i < 512; ++i) ASSERT_LE(std::fabs(out[i * 2] - out[i * 2 - 2]), 0.5f / 256.0f);
  EXPECT_NEAR(out[511 * 2], 0.0f, 1e-6);
}

TEST_F(AudioLayerPlayback, LockGivesThe16BitSamples) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.25, 3000)));
  unsigned int bytes = 0, frames = 0, ms = 0;
  ASSERT_EQ(s->getLength(&bytes, FMOD_TIMEUNIT_PCMBYTES), FMOD_OK);
  ASSERT_EQ(s->getLength(&frames, FMOD_TIMEUNIT_PCM), FMOD_OK);
  ASSERT_EQ(s->getLength(&ms, FMOD_TIMEUNIT_MS), FMOD_OK);
  EXPECT_EQ(frames, 3000u);
  EXPECT_EQ(bytes, 6000u);
  // 3000 frames at 44100 Hz are 68.03 ms, rounded to 68. The byte count is 3000 frames * 1 channel
  // * 2 bytes.
  EXPECT_EQ(ms, 68u);
  FMOD_SOUND_TYPE type{};
  FMOD_SOUND_FORMAT format{};
  int channels = 0, bits = 0;
  ASSERT_EQ(s->getFormat(&type, &format, &channels, &bits), FMOD_OK);
  EXPECT_EQ(type, FMOD_SOUND_TYPE_WAV);
  EXPECT_EQ(format, FMOD_SOUND_FORMAT_PCM16);
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(bits, 16);
  void *p1 = nullptr, *p2 = nullptr;
  unsigned int l1 = 0, l2 = 0;
  ASSERT_EQ(s->lock(0, bytes, &p1, &p2, &l1, &l2), FMOD_OK);
  ASSERT_EQ(l1, bytes);
  // A lock of the whole sound from offset 0 does not wrap, so there is no second part.
  EXPECT_EQ(p2, nullptr);
  // 0.25 of full scale is 0.25 * 32768 = 8192.
  EXPECT_NEAR(static_cast<const int16_t*>(p1)[100], 8192, 1);
  EXPECT_EQ(s->unlock(p1, p2, l1, l2), FMOD_OK);
  // The first unlock ended the lock, so a second one must report it rather than succeed.
  EXPECT_EQ(s->unlock(p1, p2, l1, l2), FMOD_ERR_NOT_LOCKED);
}

TEST_F(AudioLayerPlayback, AllVoicesBusyTakesTheOldest) {
  // Looped, so none of the voices ends by itself and frees a slot.
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 100)), FMOD_LOOP_NORMAL);
  FMOD::Channel* first = Play(s);
  for (int i = 1; i < 512; ++i) Play(s);
  // With all 512 voices in use, the 513th play succeeds by taking the first one's slot. The old
  // handle must go stale, or its holder would control the new sound, and the count stays at 512.
  FMOD::Channel* extra = Play(s);
  bool playing = false;
  EXPECT_EQ(first->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(extra->isPlaying(&playing), FMOD_OK);
  int count = 0;
  ASSERT_EQ(master->getNumChannels(&count), FMOD_OK);
  EXPECT_EQ(count, 512);
}

}  // namespace
}  // namespace QX::AudioTest
