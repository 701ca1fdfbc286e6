/*
 * Checks the audio system from error texts and effects to sounds, groups and cues. Tests run on
 * the session's own system, while some loading tests put a separate cache over a scratch folder
 * whose files they control. PlaySound hands back a paused channel, so a test must unpause it and
 * then mix, which runs the library's update before rendering. Levels are read as sums: each
 * half.wav at full volume adds 0.5, so two give 1.0 and pausing or stopping one leaves 0.5.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AudioSessionSupport.h"
#include "audio/AudioEffect.h"
#include "audio/DSPTypes.h"
#include "audio/SoundCache.h"

namespace QX::audio_system_tests {
namespace {

// The suite is named after the class it tests.
using AudioSystem = Testing::AudioSessionTest;
using Testing::kFixtureLevel;

// Lines of `text` that mention `word`.
size_t LinesNaming(const std::string& text, const std::string& word) {
  // Walks the text line by line. A final line without a line break still counts, because a failed
  // find is replaced by the end of the text; after a closing line break the loop ends, so no empty
  // last line is looked at.
  size_t n = 0, start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // A line that holds the word twice counts once, so the result is the number of messages, not
    // of mentions.
    if (text.substr(start, end - start).find(word) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

TEST_F(AudioSystem, FailedCallsPrintTheirCodeAndText) {
  struct Case {
    int code;
    std::string line;
  };
  const std::vector<Case> cases = {
      {0, ""},
      {FMOD_ERR_FILE_NOTFOUND, std::string("FMOD ERROR: 18 - ") + FMOD_ErrorString(FMOD_ERR_FILE_NOTFOUND) + "\n"},
      {99, "FMOD ERROR: 99 - \n"},  // a code the table lacks gets an empty text
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStdout();
    // Code 0 prints nothing but is still stored as the last result.
    audio->ErrorCheck(static_cast<FMOD_RESULT>(c.code));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line) << c.code;
    EXPECT_EQ(audio->lastResult, c.code);
  }
  // Looking up the unknown code 99 leaves an entry with an empty text behind, so the 82 entries
  // are 81 others and this one.
  EXPECT_EQ(audio->errorTexts.count(99), 1u);
  EXPECT_EQ(audio->errorTexts.size(), 82u);
}

TEST_F(AudioSystem, TheChainHasNineDryEffectsAndOtherTypesGetANullEntry) {
  const std::vector<unsigned> order = {MY_LOWPASS, MY_HIGHPASS,   MY_CHORUS, MY_DISTORTION, MY_FLANGE,
                                       MY_TREMOLO, MY_PITCHSHIFT, MY_ECHO,   MY_REVERB};
  // The order of the list matters as well as its content: each position is compared with the
  // expected type below.
  ASSERT_EQ(audio->effectList.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    AudioEffect* effect = audio->effectList[i];
    EXPECT_EQ(static_cast<unsigned>(effect->type), order[i]);
    EXPECT_EQ(audio->GetDSP(effect->type), effect);
    // Each start value differs from the expected one, so a call that writes nothing cannot pass.
    float prewet = 0, postwet = -1, dry = 0;
    ASSERT_EQ(effect->dsp->getWetDryMix(&prewet, &postwet, &dry), FMOD_OK);
    EXPECT_EQ(prewet, 1.0f);
    EXPECT_EQ(postwet, 0.0f);
    EXPECT_EQ(dry, 1.0f);
  }
  EXPECT_EQ(audio->effects.size(), 9u);
  // Asking for a type that has no effect returns null and also inserts that null, which takes the
  // map from 9 entries to 10. Code that walks the map must expect null effects.
  EXPECT_EQ(audio->GetDSP(static_cast<FMOD_DSP_TYPE>(4)), nullptr);
  ASSERT_EQ(audio->effects.size(), 10u);
  EXPECT_EQ(audio->effects.count(static_cast<FMOD_DSP_TYPE>(4)), 1u);
}

TEST_F(AudioSystem, EffectsStayInaudibleUntilSetLevel) {
  FMOD::Channel* c = audio->PlaySound("half.wav", FMOD_DEFAULT, nullptr, audio->SFX_GROUP);
  ASSERT_NE(c, nullptr);
  c->setPaused(false);
  AudioEffect* distortion = audio->GetDSP(static_cast<FMOD_DSP_TYPE>(MY_DISTORTION));
  // Intensity sets how strong the effect is, not how much of it is mixed in, so at full intensity
  // the sound still passes unchanged until SetLevel.
  distortion->SetIntensity(1.0f);
  EXPECT_FLOAT_EQ(Level(Mix(1024), 512, 1024), kFixtureLevel);  // every effect dry
  distortion->SetLevel(1.0f);
  // The difference is taken as an absolute value because distortion may move the level either way;
  // the first 1024 frames are left out of the mean.
  EXPECT_GT(std::fabs(Level(Mix(2048), 1024, 2048) - kFixtureLevel), 0.05f);
}

TEST_F(AudioSystem, IntensitySetsOneParameterPerType) {
  struct Case {
    unsigned type;
    int index;
    float value;  // at intensity 0.5
  };
  // The middle number is the index of the parameter that intensity drives: 2 for flange, 1 for
  // chorus and 0 for the other seven.
  const std::vector<Case> cases = {
      {MY_LOWPASS, 0, 11005.0f}, {MY_HIGHPASS, 0, 11005.0f}, {MY_ECHO, 0, 2505.0f},     {MY_FLANGE, 2, 10.0f},
      {MY_DISTORTION, 0, 0.5f},  {MY_PITCHSHIFT, 0, 1.25f},  {MY_CHORUS, 1, 50.0f},      {MY_REVERB, 0, 10050.0f},
      {MY_TREMOLO, 0, 10.05f},
  };
  for (const Case& c : cases) {
    AudioEffect* effect = audio->GetDSP(static_cast<FMOD_DSP_TYPE>(c.type));
    effect->SetIntensity(0.5f);
    // The effect keeps the intensity as given, while its DSP gets the value scaled for the type:
    // 0.5 here, but 11005 for the low-pass.
    EXPECT_EQ(effect->intensity, 0.5f);
    float value = 0.0f;
    ASSERT_EQ(effect->dsp->getParameterFloat(c.index, &value), FMOD_OK) << c.type;
    EXPECT_NEAR(value, c.value, 1e-3f) << c.type;
  }
}

TEST_F(AudioSystem, ABadSoundFileIsNamedOnceAndPlaysNothing) {
  for (const std::string name : {"absent.wav", "corrupt.ogg"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(audio->PlaySound(name), nullptr);
    EXPECT_EQ(audio->PlaySound(name), nullptr);
    EXPECT_EQ(audio->GetSound(name), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Three requests fail for each name but only one line is printed, so a sound asked for again
    // and again does not flood the log.
    EXPECT_EQ(LinesNaming(said, name), 1u) << said;
    // A failed name leaves no entry among the cached sounds, so a null sound is not mistaken for a
    // loaded one.
    EXPECT_EQ(audio->soundCache->sounds.count(name), 0u);
  }
  EXPECT_EQ(Peak(Mix(1024)), 0.0f);
}

TEST_F(AudioSystem, SoundNamesOutsideTheSoundFolderAreRefused) {
  // A real sound one folder up: reachable by "../" but not a sound of the game.
  std::filesystem::create_directories(dir / "sound");
  std::filesystem::copy_file(std::string(QX_FIXTURES_DIR) + "/audio/sound/half.wav", dir / "outside.wav");
  // The empty last path part adds a closing slash, which the cache needs because it puts the
  // sound's name straight after the folder.
  SoundCache cache(audio->system, (dir / "sound" / "").string());
  // Four ways out of the folder: a parent step, an absolute path, parent steps behind a
  // sub-folder, and a name with a zero byte inside. The length 13 is 11 letters, the zero and the
  // x; without it the string would end at the zero and be a plain name.
  const std::vector<std::string> names{"../outside.wav", (dir / "outside.wav").string(), "a/../../outside.wav",
                                      std::string("outside.wav\0x", 13)};
  for (const std::string& name : names) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache.Get(name, FMOD_DEFAULT), nullptr) << name;
    EXPECT_EQ(cache.Get(name, FMOD_DEFAULT), nullptr) << name;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesNaming(said, "must name a file inside"), 1u) << said;
  }
  // On this system a backslash is a letter of a file name, not a way out.
  ::testing::internal::CaptureStderr();
  // The name passes the folder check and fails later as a file that does not exist, so the message
  // shows the full path and not the refusal.
  EXPECT_EQ(cache.Get("..\\outside.wav", FMOD_DEFAULT), nullptr);
  EXPECT_EQ(LinesNaming(::testing::internal::GetCapturedStderr(), "sound/..\\outside.wav"), 1u);
  // Neither refused names nor failed loads count as loaded.
  EXPECT_EQ(cache.loadedCount, 0);
}

TEST_F(AudioSystem, SoundsInSubFoldersAndWithAnyFileNameAreTaken) {
  std::filesystem::create_directories(dir / "sound" / "ambience");
  const std::string half = std::string(QX_FIXTURES_DIR) + "/audio/sound/half.wav";
  std::filesystem::copy_file(half, dir / "sound" / "ambience" / "rain.wav");
  // Two dots inside a name are not a parent step. A check that searched the whole text for ".."
  // would refuse this file.
  std::filesystem::copy_file(half, dir / "sound" / "drip..drop-1.wav");
  SoundCache cache(audio->system, (dir / "sound" / "").string());
  for (const char* name : {"ambience/rain.wav", "drip..drop-1.wav"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(cache.Get(name, FMOD_DEFAULT), nullptr) << name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
  }
  EXPECT_EQ(cache.loadedCount, 2);
}

TEST_F(AudioSystem, AFailedLoadIsRetriedLater) {
  SoundCache cache(audio->system, (dir / "").string());
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(cache.Get("late.wav", FMOD_DEFAULT), nullptr);
  ::testing::internal::GetCapturedStderr();
  // The file appears only after the first failure, so the second Get succeeds only if that failure
  // was not remembered as the answer.
  std::filesystem::copy_file(std::string(QX_FIXTURES_DIR) + "/audio/sound/half.wav", dir / "late.wav");
  EXPECT_NE(cache.Get("late.wav", FMOD_DEFAULT), nullptr);
  // The counter goes up for the load that worked, not for the attempt before it.
  EXPECT_EQ(cache.loadedCount, 1);
}

TEST_F(AudioSystem, SoundsAreCachedAndTheFirstLoadModeWins) {
  // The fixture folder's cue pool names preloaded.wav: loaded at start-up as 3-D.
  ASSERT_EQ(audio->soundCache->sounds.count("preloaded.wav"), 1u);
  SOUND_DATA data;
  FMOD::Channel* c = audio->PlaySound("preloaded.wav", FMOD_DEFAULT, &data);
  ASSERT_NE(c, nullptr);
  FMOD_MODE mode = 0;
  ASSERT_EQ(c->getMode(&mode), FMOD_OK);
  // The call asked for FMOD_DEFAULT, but the cached sound was loaded as 3-D and its mode wins.
  EXPECT_TRUE(mode & FMOD_3D);
  EXPECT_EQ(data.name, "preloaded.wav");
  // The length is in samples: 44100 / 5 = 8820, which is 0.2 s at 44100 samples a second.
  EXPECT_EQ(data.length, 44100u / 5);
  bool paused = false;
  c->getPaused(&paused);
  EXPECT_TRUE(paused);  // the caller unpauses
  const int loaded = audio->soundCache->loadedCount;
  EXPECT_EQ(audio->GetSound("preloaded.wav"), audio->GetSound("preloaded.wav"));
  EXPECT_NE(audio->GetSound("tone440.ogg"), nullptr);
  // Both requests for the preloaded sound were answered from the cache, so only tone440.ogg adds a
  // load.
  EXPECT_EQ(audio->soundCache->loadedCount, loaded + 1);
}

TEST_F(AudioSystem, PausingSparesPlayCueGroups) {
  MakeCue("Once", {{"half.wav"}});
  FMOD::Channel* sfx = audio->PlaySound("half.wav", FMOD_DEFAULT, nullptr, audio->SFX_GROUP);
  ASSERT_NE(sfx, nullptr);
  sfx->setPaused(false);
  audio->PlayCue(audio->GetCuePool()->GetCue("Once"));
  EXPECT_FLOAT_EQ(Level(Mix(256), 0, 256), 2 * kFixtureLevel);
  audio->SetPaused(true);
  // Only the channel in SFX_GROUP falls silent. The cue plays in a group of its own that the pause
  // does not reach, so 0.5 of the 1.0 remains.
  EXPECT_FLOAT_EQ(Level(Mix(256), 0, 256), kFixtureLevel);
  audio->SetPaused(false);
  EXPECT_FLOAT_EQ(Level(Mix(256), 0, 256), 2 * kFixtureLevel);
}

TEST_F(AudioSystem, ForceStopEndsEveryChannelAndLevelLoadsStopEffects) {
  for (FMOD::ChannelGroup* group : {audio->MUSIC_GROUP, audio->SFX_GROUP}) {
    FMOD::Channel* c = audio->PlaySound("half.wav", FMOD_DEFAULT, nullptr, group);
    ASSERT_NE(c, nullptr);
    c->setPaused(false);
  }
  EXPECT_FLOAT_EQ(Level(Mix(256), 0, 256), 2 * kFixtureLevel);
  // This ends music and effects alike, unlike the level load below, which spares the music.
  audio->ForceStopPlayback();
  EXPECT_EQ(Peak(Mix(256)), 0.0f);

  FMOD::Channel* music = audio->PlaySound("half.wav", FMOD_DEFAULT, nullptr, audio->MUSIC_GROUP);
  FMOD::Channel* effect = audio->PlaySound("half.wav", FMOD_DEFAULT, nullptr, audio->SFX_GROUP);
  music->setPaused(false);
  effect->setPaused(false);
  ::testing::internal::CaptureStderr();
  // The level does not exist, yet the effects are stopped: the stop does not depend on the load
  // succeeding. The capture keeps the expected complaint out of the test's output.
  GameplaySpace()->LoadLevelFile("NoSuchLevel");
  ::testing::internal::GetCapturedStderr();
  EXPECT_FLOAT_EQ(Level(Mix(256), 0, 256), kFixtureLevel);  // the music plays on
}

TEST_F(AudioSystem, SoundSettingsSetTheGroupVolumes) {
  FMOD::Channel* c = audio->PlaySound("half.wav", FMOD_DEFAULT, nullptr, audio->SFX_GROUP);
  c->setPaused(false);
  ASSERT_TRUE(session->ApplySoundSettings(SoundSettings{1.0f, 0.5f, 0.5f}));
  // Group volumes multiply on the way to the output, so 0.5 * 0.5 leaves a gain of 0.25 and a
  // level of 0.125.
  EXPECT_FLOAT_EQ(Level(Mix(1024), 512, 1024), kFixtureLevel * 0.25f);
}

TEST_F(AudioSystem, PlayCueGroupsAreReleasedOnceSilent) {
  MakeCue("Blip", {{"blip.wav"}});
  CueData* cue = audio->GetCuePool()->GetCue("Blip");
  for (int i = 0; i < 10000; ++i) {
    audio->PlayCue(cue);
    // Each short mix also runs the update, which gives the system its chance to let go of groups
    // that have gone silent.
    Mix(128);
  }
  // Without that release the 10000 plays would leave 10000 groups.
  EXPECT_LE(audio->groups.size(), 2u);
}

// Preloaded cue sounds are cached as 3-D; a cue played without a position is
// flat at its full volume wherever the listener is: at start-up (z = -1000),
// reset, or far from the world's origin.
TEST_F(AudioSystem, ACuePlayedWithoutAPositionIsFlatWhereverTheListenerIs) {
  CueData* cue = audio->GetCuePool()->GetCue("Preloaded");
  // The cue's volumes and pitches are set to 1 so that any drop in level could come only from
  // distance.
  cue->properties["masterVolume"].propFloat = 1.0f;
  cue->properties["masterPitch"].propFloat = 1.0f;
  cue->tracks[0].properties["volume"].propFloat = 1.0f;
  cue->tracks[0].properties["pitch"].propFloat = 1.0f;
  const FMOD_VECTOR far{120.0f, 0.0f, -10.0f}, still{0.0f, 0.0f, 0.0f}, forward{0.0f, 0.0f, 1.0f}, up{0.0f, 1.0f, 0.0f};
  const std::function<void()> listeners[] = {
      [] {}, [&] { audio->ResetListener(); },
      [&] { audio->system->set3DListenerAttributes(0, &far, &still, &forward, &up); }};
  for (std::size_t i = 0; i < std::size(listeners); ++i) {
    listeners[i]();
    audio->PlayCue(cue);
    EXPECT_FLOAT_EQ(Level(Mix(1024), 512, 1024), kFixtureLevel) << "listener " << i;
    // 44100 / 4 = 11025 frames outlast the 8820 of the sound. Without this wait the next pass
    // would hear two copies at once.
    Mix(44100 / 4);  // the 0.2 s sound ends
  }
}

}  // namespace
}  // namespace QX::audio_system_tests
