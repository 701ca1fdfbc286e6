/*
 * Plays emitters in a live session on the null output and judges them by the level of the rendered
 * mix. FrameLevel drives one frame: the space update lets emitters move and decide, then the mix
 * runs the audio library's update and renders. The fixture sound half.wav holds a constant 0.5, so
 * the mean level divided by 0.5 is the gain the emitter got. The listener and the "Player" both
 * start at the origin; distance to the first sets positional volume, distance to the second
 * decides whether loops and start-up sounds run. Cues come from a pool shared by the emitters of a
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioSessionSupport.h"
#include "core/Tnt.h"

namespace QX::audio_emitter_tests {
namespace {

using Testing::kFixtureLevel;

// A "Player" and the listener at the origin. The suite is named after the class it tests.
class AudioEmitter : public Testing::AudioSessionTest {
 protected:
  void SetUp() override {
    AudioSessionTest::SetUp();
    ListenAt(0.0f, 0.0f);
    playerObject = Place("Player", 0.0f, 0.0f);
  }
  // One frame: the space's update (the emitters move and decide), then the mix.
  float FrameLevel() {
    GameplaySpace()->Update(1.0f / 60.0f);
    // Averaging just the second half of the 1024 frames keeps a volume ramp at the start out of
    // the mean.
    return Level(Mix(1024), 512, 1024);
  }
  int Channels(QX::AudioEmitter* e) {
    int n = 0;
    // An emitter without a group counts as 0 channels, so this can be called before its first
    // play.
    if (e->channelController) e->channelController->getNumChannels(&n);
    return n;
  }
  GameObjHandle playerObject;
};

TEST_F(AudioEmitter, SetCueRebuildsOneCueSoTheLastVolumeWins) {
  QX::AudioEmitter* first = EmitterAt(0.0f, 0.0f);
  QX::AudioEmitter* second = EmitterAt(0.0f, 0.0f);
  first->SetCue("half.wav", 0.2f, false);
  second->SetCue("half.wav", 0.6f, false);
  // Both emitters ask for the same file and get the same cue object, so a change made through one
  // is heard through the other.
  EXPECT_EQ(first->_currentCue, second->_currentCue);
  const CueData* cue = first->_currentCue;
  // The second SetCue replaced the first one's track; appending would leave two and double the
  // sound.
  ASSERT_EQ(cue->tracks.size(), 1u);
  EXPECT_EQ(cue->tracks[0].filenames, std::vector<std::string>{"half.wav"});
  // The defaults write "randVolume"; playback reads "randVol", so the volume is exact.
  EXPECT_EQ(cue->tracks[0].properties.at("randVolume").propFloat, 0.05f);
  EXPECT_EQ(cue->tracks[0].properties.count("randVol"), 0u);
  EXPECT_EQ(cue->tracks[0].properties.count("mode"), 0u);  // not positional
  EXPECT_EQ(cue->properties.at("masterVolume").propFloat, 1.0f);
  first->Play();
  // 0.5 * 0.6 = 0.3, although this emitter itself asked for 0.2.
  EXPECT_FLOAT_EQ(Level(Mix(1024), 512, 1024), kFixtureLevel * 0.6f);
  // Reading the missing "randVol" during playback inserted it as 0, so playing a cue changes the
  // shared cue data.
  EXPECT_EQ(cue->tracks[0].properties.at("randVol").propFloat, 0.0f);

  // The pointer taken before this call stays valid: the cue is rebuilt in place, and "mode"
  // appears in the track it already points to.
  second->SetCue("half.wav", 0.6f, true);
  EXPECT_EQ(cue->tracks[0].properties.at("mode").propUnsigned, 0x310u);
}

TEST_F(AudioEmitter, PositionalVolumeFollowsTheRolloff) {
  struct Case {
    float distance;
    float gain;
  };
  // The gain falls to a half at 20, a quarter at 60 and nothing at 100; 130 checks that it stays
  // at nothing beyond that. All five distances are below the 150 at which the player counts as
  // far.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{20.0f, 0.5f}, Case{60.0f, 0.25f}, Case{100.0f, 0.0f},
                        Case{130.0f, 0.0f}}) {
    QX::AudioEmitter* e = EmitterAt(0.0f, c.distance);
    e->SetCue("half.wav", 1.0f, true);
    FrameLevel();  // the emitter learns its place
    e->Play();
    EXPECT_NEAR(FrameLevel(), kFixtureLevel * c.gain, 1e-4f) << c.distance;
    // Emitters of earlier passes stay in the space, so each must be silenced before the next
    // distance is measured.
    e->Stop();
  }
}

TEST_F(AudioEmitter, TheSoundMovesWithItsObject) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->loop = true;
  e->SetCue("half.wav", 1.0f, true);
  e->Play();
  EXPECT_NEAR(FrameLevel(), kFixtureLevel, 1e-4f);
  e->GetOwner()->GetComponent<Transform>()->SetWorldTranslation(glm::vec2(0.0f, 20.0f));
  EXPECT_NEAR(FrameLevel(), kFixtureLevel * 0.5f, 1e-4f);
  // The stored velocity is the 20 units moved in this one frame. Divided by the 1/60 s step it
  // would be 1200.
  EXPECT_FLOAT_EQ(e->_vel.y, 20.0f);
}

TEST_F(AudioEmitter, AFlatEmitterNeverLoops) {
  for (bool positional : {false, true}) {
    QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
    e->loop = true;
    e->SetCue("blip.wav", 1.0f, positional);
    e->Play();
    FrameLevel();
    // Two frames mix 2048 samples, which outlasts blip.wav: the flat emitter has no channel left,
    // while the positional one still loops.
    FrameLevel();
    EXPECT_EQ(Channels(e), positional ? 1 : 0) << positional;
    e->Stop();
  }
}

TEST_F(AudioEmitter, PlayOnStartNeedsThePlayerWithinRange) {
  struct Case {
    float distance;
    bool loop;
    bool heard;
  };
  // Setting loop does not widen the range: at 150.5 a looping emitter stays silent too.
  for (const Case& c : {Case{149.5f, false, true}, Case{150.5f, false, false}, Case{150.5f, true, false}}) {
    QX::AudioEmitter* e = EmitterAt(c.distance, 0.0f);
    e->playOnStart = true;
    e->loop = c.loop;
    e->isFilenameAndNotCue = true;
    e->CueName = "half.wav";
    e->_positional = false;
    // The first frame builds a cue from the file name in CueName and clears playOnStart, even when
    // the player is too far away, so the start is decided once.
    FrameLevel();
    EXPECT_FALSE(e->playOnStart);
    ASSERT_NE(e->_currentCue, nullptr);
    FrameLevel();
    EXPECT_EQ(Channels(e), c.heard ? 1 : 0) << c.distance;
    EXPECT_EQ(e->isPlaying, c.heard);
    e->Stop();
    e->GetOwner()->Delete();
  }
}

TEST_F(AudioEmitter, ALoopSoundsOnlyWhileThePlayerIsNear) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->loop = true;
  // Play is not called in this test. The emitter's own update starts the loop when the player
  // comes within 150 and ends it when the player goes beyond.
  e->SetCue("half.wav", 1.0f, false);
  Transform* player = playerObject->GetComponent<Transform>();
  struct Step {
    float x;
    bool playing;
  };
  // Exactly 150 keeps whatever state the emitter is in.
  for (const Step& s : {Step{160.0f, false}, Step{150.0f, false}, Step{140.0f, true}, Step{150.0f, true},
                        Step{150.5f, false}}) {
    player->SetWorldTranslation(glm::vec2(s.x, 0.0f));
    GameplaySpace()->Update(1.0f / 60.0f);
    // Mixing runs the library's update, so stopped channels have left the group before they are
    // counted.
    Mix(256);
    EXPECT_EQ(e->isPlaying, s.playing) << s.x;
    EXPECT_EQ(Channels(e), s.playing ? 1 : 0) << s.x;
  }
}

TEST_F(AudioEmitter, WithoutTransformsThePlayerCountsAsNear) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f, false);
  e->playOnStart = true;
  e->isFilenameAndNotCue = true;
  e->CueName = "half.wav";
  e->_positional = false;
  playerObject->GetComponent<Transform>()->SetWorldTranslation(glm::vec2(500.0f, 0.0f));
  // Without a Transform on the emitter there is no distance to measure, so a player 500 away does
  // not prevent the start. The level is 0.5 * 0.7 = 0.35; the test sets no volume, so the 0.7 is
  // the emitter's own.
  EXPECT_FLOAT_EQ(FrameLevel(), kFixtureLevel * 0.7f);
}

TEST_F(AudioEmitter, AFadedStopEndsItsChannelsAndTheNextPlayIsHeard) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->loop = true;
  e->SetCue("half.wav", 1.0f, true);
  e->Play();
  EXPECT_NEAR(FrameLevel(), kFixtureLevel, 1e-4f);
  e->Stop(2048);
  // The flag drops as soon as the stop is asked for, while the channels still have their fade to
  // play out.
  EXPECT_FALSE(e->isPlaying);
  FrameLevel();
  FrameLevel();
  // Three frames mix 3072 samples, more than the 2048 given to Stop.
  FrameLevel();
  EXPECT_EQ(Channels(e), 0);
  e->Play();
  // The finished fade must not carry over to the next play, or this one would be silent.
  EXPECT_NEAR(FrameLevel(), kFixtureLevel, 1e-4f);
}

TEST_F(AudioEmitter, StopsPauseAndSetPosition) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->SetCue("half.wav", 1.0f, false);
  // Play returns the emitter's own channel group, through which a caller can control what was
  // started.
  EXPECT_EQ(e->Play(true), e->channelController);
  EXPECT_FLOAT_EQ(FrameLevel(), kFixtureLevel);
  audio->SetPaused(true);  // under the master group, not "SFX"
  EXPECT_FLOAT_EQ(FrameLevel(), kFixtureLevel);
  audio->SetPaused(false);
  e->Pause();
  EXPECT_EQ(FrameLevel(), 0.0f);
  e->Pause();
  e->SetPosition(FMOD_VECTOR{}, FMOD_VECTOR{});
  // SetPosition writes the offset into the cue's track, where other emitters holding the same cue
  // see it too.
  EXPECT_EQ(e->_currentCue->tracks[0].properties.count("currentOffset3DZ"), 1u);
  e->ForceStop();
  EXPECT_FALSE(e->isPlaying);
  EXPECT_EQ(FrameLevel(), 0.0f);
}

TEST_F(AudioEmitter, EveryPlayPlaysAllTracksAgain) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->_positional = false;
  e->SetCurrentCue(MakeCue("Two", {{"half.wav"}, {"half.wav"}}, 0.25f));
  e->Play();
  e->Play();
  // Two plays of two tracks give four channels, and 4 * 0.25 * 0.5 = 0.5. A play adds to what
  // already sounds and does not replace it.
  EXPECT_FLOAT_EQ(FrameLevel(), kFixtureLevel);
  EXPECT_EQ(Channels(e), 4);
}

TEST_F(AudioEmitter, EmittersKeepAnUnloadedCue) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->_positional = false;
  e->SetCurrentCue(MakeCue("Doomed", {{"half.wav"}}));
  // Dropping the cue from the pool must not destroy it while the emitter still points to it, since
  // the Play below reads it.
  audio->GetCuePool()->UnloadEverything();
  audio->GetCuePool()->UpdateCueNameList();
  EXPECT_TRUE(audio->GetCuePool()->cueNameList.empty());
  e->Play();
  EXPECT_FLOAT_EQ(FrameLevel(), kFixtureLevel);
}

TEST_F(AudioEmitter, GroupsLetGoOfAreReleasedOnceSilent) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  for (int i = 0; i < 2000; ++i) {
    e->SetCue("blip.wav", 1.0f, false);
    e->Play();
    Mix(128);
  }
  // If groups were not released, 2000 rounds would pile them up; the small allowance is for groups
  // whose sound has not ended yet.
  EXPECT_LE(audio->groups.size(), 3u);
}

TEST_F(AudioEmitter, ALoopingEmitterStopsWhenItGoes) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  e->loop = true;
  e->SetCue("half.wav", 1.0f, false);
  e->Play();
  EXPECT_GT(FrameLevel(), 0.0f);
  // A loop has no end of its own, so the emitter must stop it when its object is deleted.
  e->GetOwner()->Delete();
  EXPECT_EQ(FrameLevel(), 0.0f);
}

TEST_F(AudioEmitter, GameplayPlaysACueOnAnEmitter) {
  QX::AudioEmitter* e = EmitterAt(0.0f, 0.0f);
  tnt::PlayCue(e, {"half.wav"}, false, 0.4f);
  EXPECT_TRUE(e->isPlaying);
  EXPECT_FALSE(e->_positional);
  EXPECT_FLOAT_EQ(FrameLevel(), kFixtureLevel * 0.4f);
  // A null emitter must be ignored; the test passes if the call returns.
  tnt::PlayCue(nullptr, {"half.wav"});
}

}  // namespace
}  // namespace QX::audio_emitter_tests
