// Streams decode in chunks while they play; a looped stream joins seamlessly.
#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerStream = AudioLayerTest;

TEST_F(AudioLayerStream, LoopedStreamIsSeamless) {
  // 100 periods of 441 Hz in 10000 frames: the loop joins exactly.
  const std::vector<float> tone = Sine(441.0, 0.5, 10000);
  FMOD::Sound* s = Load(File("loop.wav", tone), FMOD_LOOP_NORMAL | FMOD_CREATESTREAM);
  Play(s);
  // Longer than the stream's ring, so it is refilled and rewound many times.
  const std::vector<float> out = Render(100000);
  double worst = 0.0;
  for (size_t i = 0; i < 100000; ++i) {
    // The output is compared with the source tone wrapped at 10000 frames, so the render covers
    // ten passes and nine joins. A slip of even one frame at a join would put all later frames out
    // of step.
    const double ideal = tone[i % 10000];
    worst = std::max(worst, std::fabs(out[i * 2] - ideal));
  }
  // 1 / 16384 is two 16-bit steps, which leaves room for the rounding when the file is written and
  // little else.
  EXPECT_LT(worst, 1.0 / 16384.0);
}

TEST_F(AudioLayerStream, UnloopedStreamEndsAfterItsData) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 40000)), FMOD_CREATESTREAM);
  FMOD::Channel* c = Play(s);
  const std::vector<float> out = Render(41000);
  // Frame 39990 is still data and 40001 is past the end. The render runs 1000 frames beyond the
  // data, so the channel has ended by the time its handle is checked.
  EXPECT_NEAR(out[39990 * 2], 0.5f, 1e-4);
  EXPECT_EQ(out[40001 * 2], 0.0f);
  bool playing = true;
  EXPECT_EQ(c->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
  unsigned int frames = 0;
  // The length must be right for a stream too, and still available after playback.
  ASSERT_EQ(s->getLength(&frames, FMOD_TIMEUNIT_PCM), FMOD_OK);
  EXPECT_EQ(frames, 40000u);
  void *p1 = nullptr, *p2 = nullptr;
  unsigned int l1 = 0, l2 = 0;
  // A stream is decoded piece by piece, so there is no complete sample buffer to lock.
  EXPECT_EQ(s->lock(0, 100, &p1, &p2, &l1, &l2), FMOD_ERR_UNSUPPORTED);
}

TEST_F(AudioLayerStream, OneStreamSoundCanPlayTwiceAtOnce) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.25, 20000)), FMOD_CREATESTREAM | FMOD_LOOP_NORMAL);
  Play(s);
  // Puts the first channel 1000 frames ahead, so each needs its own place in the file. Both must
  // then sound together: 0.25 + 0.25 = 0.5.
  Render(1000);
  Play(s);
  const std::vector<float> out = Render(1000);
  EXPECT_NEAR(out[500 * 2], 0.5f, 1e-4);
}

TEST_F(AudioLayerStream, LoopSwitchedOnByModeAfterTheFileWasRead) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 3000)), FMOD_CREATESTREAM);
  FMOD::Channel* c = Play(s);
  // The file is only 3000 frames, short enough to be read to its end when the stream opens.
  // Filling must therefore start again after it had finished; the 10000 frames then cross the
  // joins at 3000, 6000 and 9000.
  ASSERT_EQ(c->setMode(FMOD_LOOP_NORMAL), FMOD_OK);
  const std::vector<float> out = Render(10000);
  for (size_t i = 0; i < 10000; ++i) ASSERT_NEAR(out[i * 2], 0.5f, 1e-3) << i;
}

TEST_F(AudioLayerStream, StoppingAStreamReleasesIt) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 3000)), FMOD_CREATESTREAM | FMOD_LOOP_NORMAL);
  for (int i = 0; i < 50; ++i) {
    FMOD::Channel* c = Play(s);
    // 64 frames is far less than the stream holds, so each stop comes while decoded data is still
    // waiting to be played.
    Render(64);
    ASSERT_EQ(c->stop(), FMOD_OK);
  }
  const std::vector<float> out = Render(512);
  // Any voice left over from the 50 rounds would add 0.5, so exact silence shows that none still
  // plays.
  for (float x : out) ASSERT_EQ(x, 0.0f);
}

// format is what libsndfile is told to write; type is what the audio layer should then report for
// that file.
struct FormatCase {
  const char* file;
  int format;
  FMOD_SOUND_TYPE type;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.file; }

class AudioLayerFormats : public AudioLayerTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AudioLayerFormats, DecodesAsSampleAndAsStream) {
  const FormatCase& p = GetParam();
  const std::string path = (dir / p.file).string();
  // Support for FLAC, Vorbis and MP3 depends on how libsndfile was built, so a format that cannot
  // be written skips the case instead of failing it.
  if (!WriteSound(path, Sine(440.0, 0.5, kRate), 1, kRate, p.format))
    GTEST_SKIP() << "the installed libsndfile cannot write " << p.file;
  // The same file goes through both paths, decoded whole and decoded while playing, and must give
  // the same type and level.
  for (FMOD_MODE mode : {FMOD_DEFAULT, FMOD_CREATESTREAM}) {
    FMOD::Sound* s = Load(path, mode);
    ASSERT_NE(s, nullptr);
    FMOD_SOUND_TYPE type{};
    ASSERT_EQ(s->getFormat(&type, nullptr, nullptr, nullptr), FMOD_OK);
    EXPECT_EQ(type, p.type);
    FMOD::Channel* c = Play(s);
    const std::vector<float> out = Render(22050);
    // Lossy codecs pad and round; the level still lands near the tone's.
    EXPECT_NEAR(Rms(out, 0, 4410, 22050), 0.5 / std::sqrt(2.0), 0.02) << p.file << " mode " << mode;
    // Otherwise the sample could still be heard under the stream in the next round.
    c->stop();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioLayerFormats,
    ::testing::Values(FormatCase{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, FMOD_SOUND_TYPE_WAV},
                      FormatCase{"tonefloat.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, FMOD_SOUND_TYPE_WAV},
                      FormatCase{"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, FMOD_SOUND_TYPE_FLAC},
                      FormatCase{"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, FMOD_SOUND_TYPE_OGGVORBIS},
                      FormatCase{"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, FMOD_SOUND_TYPE_MPEG}));

}  // namespace
}  // namespace QX::AudioTest
