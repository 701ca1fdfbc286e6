// QX_AUDIO_OUTPUT=file:<path> records what is mixed as a WAV that is whole
// after every update.
#include <chrono>
#include <thread>

#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

struct Recording {
  SF_INFO info{};
  std::vector<short> samples;
};

// A file that cannot be opened gives back an empty sample list, so the caller's channel check
// stops the test instead of a crash here.
Recording Read(const std::string& path) {
  Recording r;
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &r.info);
  if (!f) return r;
  r.samples.resize(static_cast<size_t>(r.info.frames * r.info.channels));
  // sf_read_short counts single samples, not frames, and returns how many it got. Trimming to that
  // count makes back() the last sample really stored, even if the header promises more.
  r.samples.resize(static_cast<size_t>(sf_read_short(f, r.samples.data(), static_cast<sf_count_t>(r.samples.size()))));
  sf_close(f);
  return r;
}

class AudioLayerFileOutput : public AudioLayerTest {
 protected:
  // A second system on the file output, beside the fixture's null one.
  FMOD::System* Open(const std::string& target) {
    ::setenv("QX_AUDIO_OUTPUT", ("file:" + target).c_str(), 1);
    FMOD::System* s = nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns a pointer.
    EXPECT_EQ(FMOD_System_Create(&s), FMOD_OK);
    // Both calls run while the variable names the file. It goes back to "null" afterwards so that
    // a system made later does not write to the same target.
    EXPECT_EQ(s->init(64, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    return s;
  }
};

TEST_F(AudioLayerFileOutput, TheWavIsWholeAfterEveryUpdate) {
  const std::string path = (dir / "mix.wav").string();
  FMOD::System* s = Open(path);
  const char* name = nullptr;
  ASSERT_EQ(s->getOutputName(&name), FMOD_OK);
  EXPECT_STREQ(name, "file");
  float scratch[4];
  EXPECT_EQ(s->renderOutput(scratch, 2), FMOD_ERR_UNSUPPORTED);  // nothing bypasses the file

  const std::string tone = File("level.wav", Constant(0.25, kRate));
  FMOD::Sound* sound = nullptr;
  // Looped, so the tone is still sounding at the end of the file however long the sleeps take.
  ASSERT_EQ(s->createSound(tone.c_str(), FMOD_LOOP_NORMAL, nullptr, &sound), FMOD_OK);
  FMOD::Channel* c = nullptr;
  ASSERT_EQ(s->playSound(sound, nullptr, false, &c), FMOD_OK);

  sf_count_t before = 0;
  for (int update = 0; update < 3; ++update) {
    // Here the mix advances with real time: 30 ms at 44100 Hz is about 1323 frames, while the
    // check below asks for only more than 441.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(s->update(), FMOD_OK);
    const Recording r = Read(path);
    ASSERT_EQ(r.info.channels, 2) << update;
    EXPECT_EQ(r.info.samplerate, 44100);
    EXPECT_EQ(r.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_GT(r.info.frames, before + 44100 / 100) << update;  // at least 10 ms more
    before = r.info.frames;
    ASSERT_FALSE(r.samples.empty());
    // 0.25 * 32767 is 8191.75, so 8190 to 8193 pass. The last sample is tone only if the newest
    // frames have reached the disk.
    EXPECT_NEAR(r.samples.back(), 0.25 * 32767, 2);
    // A 44-byte header plus 4 bytes a frame (two 16-bit channels): 1323 frames make 5336 bytes. A
    // header that lagged behind the data would break the equality.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + static_cast<uintmax_t>(r.info.frames) * 4);
  }
  s->release();
  // Release must neither add frames nor cut any.
  EXPECT_EQ(Read(path).info.frames, before);
}

TEST_F(AudioLayerFileOutput, AnUnwritablePathIsNamedAndPlaysSilently) {
  const std::string path = (dir / "no-such-folder" / "mix.wav").string();
  ::testing::internal::CaptureStderr();
  // The parent folder does not exist, so the file cannot be created. Open still expects init to
  // succeed, and the message is written inside it, which is why the capture starts first.
  FMOD::System* s = Open(path);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(path), std::string::npos) << said;
  const char* name = nullptr;
  ASSERT_EQ(s->getOutputName(&name), FMOD_OK);
  EXPECT_STREQ(name, "null-realtime");
  EXPECT_EQ(s->update(), FMOD_OK);
  s->release();
}

}  // namespace
}  // namespace QX::AudioTest
