// Failures come back as result codes with texts, never as crashes.
#include <cstring>
#include <fstream>

#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerErrors = AudioLayerTest;

TEST_F(AudioLayerErrors, EveryCodeHasAText) {
  for (int code = 0; code <= 81; ++code) {
    const char* text = FMOD_ErrorString(static_cast<FMOD_RESULT>(code));
    ASSERT_NE(text, nullptr);
    EXPECT_GT(std::strlen(text), 5u) << code;
  }
  // Codes just outside 0 to 81, on either side, get the fallback text instead of reading past the
  // known ones.
  EXPECT_STREQ(FMOD_ErrorString(static_cast<FMOD_RESULT>(82)), "Unknown error.");
  EXPECT_STREQ(FMOD_ErrorString(static_cast<FMOD_RESULT>(-1)), "Unknown error.");
  EXPECT_STREQ(FMOD_ErrorString(FMOD_OK), "No errors.");
}

// One file that createSound must refuse, with the code it must give.
struct BadFile {
  const char* name;
  const char* bytes;  // null: no file at all
  FMOD_RESULT expected;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class AudioLayerBadFile : public AudioLayerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AudioLayerBadFile, CreateSoundReportsTheFault) {
  const BadFile& p = GetParam();
  const std::string path = (dir / p.name).string();
  if (p.bytes) std::ofstream(path, std::ios::binary) << p.bytes;
  // Streams are held to the same result as whole loads, so a bad file is reported on creation and
  // not first on playing.
  for (FMOD_MODE mode : {FMOD_DEFAULT, FMOD_3D, FMOD_CREATESTREAM | FMOD_LOOP_NORMAL}) {
    // Starts as a non-null pointer, so the null check below proves that createSound itself clears
    // it on failure.
    FMOD::Sound* s = reinterpret_cast<FMOD::Sound*>(&s);
    const FMOD_RESULT r = system->createSound(path.c_str(), mode, nullptr, &s);
    EXPECT_EQ(r, p.expected) << p.name << ": " << FMOD_ErrorString(r);
    EXPECT_EQ(s, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioLayerBadFile,
    ::testing::Values(BadFile{"missing.ogg", nullptr, FMOD_ERR_FILE_NOTFOUND},
                      BadFile{"empty.wav", "", FMOD_ERR_FORMAT},
                      BadFile{"garbage.ogg", "this is not a sound file at all, just some text", FMOD_ERR_FORMAT},
                      BadFile{"header.wav", "RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00", FMOD_ERR_FORMAT}));

// Files whose header claims far more frames than they hold: a FLAC of 0.3 s
// at 8 kHz that claims 2^36 frames, and an Ogg of only its headers that claims
// 2^63 - 1. Decoded whole they give what the file really holds (or the error
// for a file with nothing in it), streamed they play out, and nothing aborts.
struct LyingHeader {
  const char* name;
  // Result expected from decoding the whole file; the stream is expected to open whatever this
  // says.
  FMOD_RESULT whole;
  unsigned int minFrames, maxFrames;  // when decoded whole
};

void PrintTo(const LyingHeader& c, std::ostream* os) { *os << c.name; }

class AudioLayerLyingHeader : public AudioLayerTest, public ::testing::WithParamInterface<LyingHeader> {};

TEST_P(AudioLayerLyingHeader, DecodesWhatTheFileHolds) {
  const LyingHeader& p = GetParam();
  const std::string path = std::string(QX_FIXTURES_DIR) + "/sounds/" + p.name;
  FMOD::Sound* whole = nullptr;
  const FMOD_RESULT r = system->createSound(path.c_str(), FMOD_DEFAULT, nullptr, &whole);
  ASSERT_EQ(r, p.whole) << FMOD_ErrorString(r);
  // The expected code may be an error, and then there is no sound whose length could be read.
  if (r == FMOD_OK) {
    unsigned int length = 0;
    ASSERT_EQ(whole->getLength(&length, FMOD_TIMEUNIT_PCM), FMOD_OK);
    EXPECT_GE(length, p.minFrames);
    EXPECT_LE(length, p.maxFrames);
  }
  FMOD::Sound* stream = nullptr;
  // Succeeds for both fixtures, even the one that fails when decoded whole.
  ASSERT_EQ(system->createSound(path.c_str(), FMOD_CREATESTREAM, nullptr, &stream), FMOD_OK);
  FMOD::Channel* channel = nullptr;
  EXPECT_EQ(system->playSound(stream, nullptr, false, &channel), FMOD_OK);
  EXPECT_EQ(system->update(), FMOD_OK);
}

// 0.3 s at 8 kHz is 2400 frames, so the FLAC must give exactly that and not the length it claims.
INSTANTIATE_TEST_SUITE_P(Fixtures, AudioLayerLyingHeader,
                         ::testing::Values(LyingHeader{"lying_length.flac", FMOD_OK, 2400, 2400},
                                           LyingHeader{"lying_length.ogg", FMOD_ERR_FILE_BAD, 0, 0}));

TEST_F(AudioLayerErrors, DirectoryIsNotASound) {
  FMOD::Sound* s = nullptr;
  // A directory exists on disk but is still reported as not found; a null path is a bad parameter
  // instead.
  EXPECT_EQ(system->createSound(dir.string().c_str(), FMOD_DEFAULT, nullptr, &s), FMOD_ERR_FILE_NOTFOUND);
  EXPECT_EQ(system->createSound(nullptr, FMOD_DEFAULT, nullptr, &s), FMOD_ERR_INVALID_PARAM);
}

TEST_F(AudioLayerErrors, StreamWhoseFileVanishedFailsToPlay) {
  const std::string path = File("gone.wav", Constant(0.5, 100));
  FMOD::Sound* s = Load(path, FMOD_CREATESTREAM);
  std::filesystem::remove(path);
  FMOD::Channel* c = reinterpret_cast<FMOD::Channel*>(&s);
  // Playing a stream needs the file at its path again, so the loss shows here and not in Load. The
  // channel pointer starts non-null to prove it is cleared.
  EXPECT_EQ(system->playSound(s, nullptr, false, &c), FMOD_ERR_FILE_NOTFOUND);
  EXPECT_EQ(c, nullptr);
}

TEST_F(AudioLayerErrors, StaleHandlesAnswerInvalidHandle) {
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 100))));
  // The sound has 100 frames, so it ends by itself within these 512 and its handle goes stale
  // without a stop.
  Render(512);
  float v = 0.0f;
  EXPECT_EQ(c->setVolume(0.5f), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(c->getVolume(&v), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(c->stop(), FMOD_ERR_INVALID_HANDLE);
  // The handle is already stale, yet the NaN is what gets reported: the value is checked first.
  EXPECT_EQ(c->setVolume(std::nanf("")), FMOD_ERR_INVALID_FLOAT);
  // A new sound on the same voice does not answer to the old handle.
  FMOD::Channel* next = nullptr;
  // 600 plays exceed the 512 channels given to init, and nothing is rendered to let any finish, so
  // voices have to be reused. The newest handle must still work.
  for (int i = 0; i < 600; ++i) next = Play(Load(File("dc.wav", Constant(0.5, 100))));
  EXPECT_EQ(c->setVolume(0.5f), FMOD_ERR_INVALID_HANDLE);
  EXPECT_EQ(next->setVolume(0.5f), FMOD_OK);
}

TEST_F(AudioLayerErrors, CallsBeforeInitAndAfterClose) {
  FMOD::System* fresh = nullptr;
  ASSERT_EQ(FMOD_System_Create(&fresh), FMOD_OK);
  FMOD::ChannelGroup* g = nullptr;
  EXPECT_EQ(fresh->getMasterChannelGroup(&g), FMOD_ERR_UNINITIALIZED);
  EXPECT_EQ(fresh->update(), FMOD_ERR_UNINITIALIZED);
  // Zero channels are refused and leave the system uninitialised, so the next init can succeed.
  EXPECT_EQ(fresh->init(0, 0, nullptr), FMOD_ERR_INVALID_PARAM);
  ASSERT_EQ(fresh->init(8, 0, nullptr), FMOD_OK);
  EXPECT_EQ(fresh->init(8, 0, nullptr), FMOD_ERR_INITIALIZED);
  const char* name = nullptr;
  ASSERT_EQ(fresh->getOutputName(&name), FMOD_OK);
  // The name comes from the QX_AUDIO_OUTPUT variable set in SetUp.
  EXPECT_STREQ(name, "null");
  EXPECT_EQ(fresh->close(), FMOD_OK);
  // Closing brings back the uninitialised state, but the system can still be released.
  EXPECT_EQ(fresh->update(), FMOD_ERR_UNINITIALIZED);
  EXPECT_EQ(fresh->release(), FMOD_OK);
}

}  // namespace
}  // namespace QX::AudioTest
