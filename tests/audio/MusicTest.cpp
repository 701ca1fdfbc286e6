/*
 * Plays music through an audio session and judges it mostly by the mixed samples, that is, by what
 * would be heard. Mix moves audio time on and returns the samples it made, which Level and Peak
 * then measure. The components are driven by updates or collision events and act on the fixture's
 * one audio system. A fade advances with the mix, so a test mixes past it before reading the
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioSessionSupport.h"
#include "audio/AudioListener.h"
#include "audio/LevelMusic.h"
#include "audio/Music.h"
#include "audio/MusicControl.h"
#include "gameplay/player/PlayerController.h"
#include "physics/Collider.h"

namespace QX::music_tests {
namespace {

constexpr unsigned kSecond = 44100;

using Music = Testing::AudioSessionTest;

// The file holds a constant 0.5, so the level read is half the gain in force.
TEST_F(Music, FadesInToItsVolumeAndLoopsPastTheFileEnd) {
  audio->PlayMusic("half.wav", 1.0f, 0.1f);
  const auto mix = Mix(kSecond / 2);  // the file lasts 0.2 s
  EXPECT_NEAR(Level(mix, 0, 200), 0.0f, 0.02f);
  // A 0.1 s fade is 4,410 samples; halfway, at 2,205, the gain is about 0.5 and the level 0.5 *
  // 0.5 = 0.25.
  EXPECT_NEAR(Level(mix, 2205 - 100, 2205 + 100), 0.25f, 0.02f);
  // Samples 17,640 to 22,050 lie beyond two passes of the 8,820-sample file, so full level here
  // needs the loop.
  EXPECT_NEAR(Level(mix, kSecond * 2 / 5, kSecond / 2), 0.5f, 0.01f);
}

// The channel takes the volume, the fade only brings it in and out.
TEST_F(Music, PlaysAtItsVolumeOnce) {
  audio->PlayMusic("half.wav", 0.5f, 0.1f);
  // Volume applied in both the channel and the fade would give 0.125 here instead of 0.25.
  EXPECT_NEAR(Level(Mix(kSecond / 2), kSecond * 2 / 5, kSecond / 2), 0.5f * 0.5f, 0.01f);
  audio->PlayMusic(nullptr);
  const auto fading = Mix(kSecond / 5);
  EXPECT_NEAR(Level(fading, 0, 100), 0.5f * 0.5f, 0.01f);
  EXPECT_NEAR(Peak(std::vector<float>(fading.end() - 1000, fading.end())), 0.0f, 1e-6f);
}

// A null stop leaves the stopped music current, so asking for its name again asks for what is
// already there and starts nothing.
TEST_F(Music, TheCurrentNameAfterANullStopStaysStopped) {
  audio->PlayMusic("half.wav", 1.0f, 0.01f);
  Mix(kSecond / 10);
  QX::Music* current = audio->GetMusic();
  audio->PlayMusic(nullptr);
  Mix(kSecond / 10);
  audio->PlayMusic("half.wav", 1.0f, 0.01f);
  EXPECT_EQ(audio->GetMusic(), current);
  EXPECT_NEAR(Peak(Mix(kSecond / 10)), 0.0f, 1e-6f);
}

// The first of two in one frame fades out from full as the second fades in:
// the cross-fade of two equal sources sums to one source.
TEST_F(Music, TwoInAFrameCrossFadeToASteadySum) {
  audio->PlayMusic("half.wav", 1.0f, 0.1f);
  audio->PlayMusic("half_b.wav", 1.0f, 0.1f);
  ASSERT_NE(audio->GetMusic(), nullptr);
  EXPECT_EQ(audio->GetMusic()->GetName(), "half_b.wav");
  const auto mix = Mix(kSecond / 5);
  // The first four points fall inside the 4,410-sample fade and the last after it. At 1,000 the
  // gains are about 0.23 and 0.77, so the two 0.5 sources still add up to 0.5.
  for (unsigned at : {100u, 1000u, 2205u, 4000u, 8000u})
    EXPECT_NEAR(Level(mix, at - 50, at + 50), 0.5f, 0.02f) << at;
}

TEST_F(Music, FadedMusicGivesItsGroupBack) {
  const size_t before = audio->groups.size();
  // The names alternate because repeating the current one would start nothing and so take no new
  // group.
  for (const char* name : {"half.wav", "half_b.wav", "half.wav", "half_b.wav"}) {
    audio->PlayMusic(name, 1.0f, 0.01f);
    Mix(kSecond / 20);
  }
  Mix(64);
  EXPECT_EQ(audio->groups.size(), before + 1);
}

TEST_F(Music, StopOfAnUnplayedMusicDoesNothing) {
  QX::Music music("half.wav", 1.0f, 0.1f, audio);
  music.Stop();
  // Both begin at 1, so a 0 afterwards was written by getDelay; FMOD uses an end of 0 for no
  // scheduled stop.
  unsigned long long start = 1, end = 1;
  ASSERT_EQ(music.group->getDelay(&start, &end), FMOD_OK);
  EXPECT_EQ(end, 0u);
  bool paused = false;
  music.group->getPaused(&paused);
  EXPECT_TRUE(paused);
  EXPECT_NEAR(Peak(Mix(kSecond / 10)), 0.0f, 1e-6f);
}

TEST_F(Music, SetVolumeReachesOnlyTheFirstChannel) {
  audio->PlayMusic("half.wav", 1.0f, 0.0f);
  struct Case { int index; float expected; };
  // Indexes without a channel, on either side of the range, must be ignored and leave 0.5; index 0
  // halves it to 0.25.
  for (Case c : {Case{1, 0.5f}, Case{-1, 0.5f}, Case{5, 0.5f}, Case{0, 0.25f}}) {
    audio->SetMusicVolume(c.index, 0.5f);  // channel volume 0.5 halves the level
    // For a wrong index, a second and much lower volume makes a leak onto channel 0 show as 0.05.
    if (c.index != 0) audio->SetMusicVolume(c.index, 0.1f);
    EXPECT_NEAR(Level(Mix(1024), 512, 1024), c.expected, 0.01f) << c.index;
    audio->SetMusicVolume(0, 1.0f);
  }
}

TEST_F(Music, AMissingFileIsASilentMusic) {
  audio->PlayMusic("missing.ogg", 1.0f, 0.1f);
  ASSERT_NE(audio->GetMusic(), nullptr);
  // The music object exists but has no channel, so the stop below has to cope with an empty list.
  EXPECT_TRUE(audio->GetMusic()->channels.empty());
  audio->PlayMusic(nullptr);
  EXPECT_NEAR(Peak(Mix(kSecond / 10)), 0.0f, 1e-6f);
}

class LevelMusic : public Testing::AudioSessionTest {
 protected:
  QX::LevelMusic* Make(bool startPlaying) {
    GameObjHandle h = GameplaySpace()->CreateObject("Music");
    auto* m = h->CreateComponent<QX::LevelMusic>();
    m->StartPlaying = startPlaying;
    m->NormalMusic = "half.wav";
    m->LowPassMusic = "half_b.wav";
    h->InitializeObject();
    return m;
  }
};

TEST_F(LevelMusic, StartsTheNormalMusicOnItsFirstUpdate) {
  Make(true);
  EXPECT_EQ(audio->GetMusic(), nullptr);
  GameplaySpace()->Update(1.0f / 60.0f);
  ASSERT_NE(audio->GetMusic(), nullptr);
  EXPECT_EQ(audio->GetMusic()->GetName(), "half.wav");
  EXPECT_EQ(audio->GetMusic()->fadeLength, static_cast<unsigned long long>(0.6f * 44100.0f));
}

TEST_F(LevelMusic, StartPlayingFalseStaysSilentUntilAsked) {
  QX::LevelMusic* m = Make(false);
  for (int i = 0; i < 3; ++i) GameplaySpace()->Update(1.0f / 60.0f);
  EXPECT_EQ(audio->GetMusic(), nullptr);
  EXPECT_NEAR(Peak(Mix(4096)), 0.0f, 1e-6f);
  m->PlayMusic(QX::LevelMusic::LowPass);
  ASSERT_NE(audio->GetMusic(), nullptr);
  EXPECT_EQ(audio->GetMusic()->GetName(), "half_b.wav");
  m->PlayMusic(static_cast<QX::LevelMusic::MusicType>(7));
  EXPECT_EQ(audio->GetMusic()->GetName(), "half_b.wav");
}

using MusicControl = Testing::AudioSessionTest;

TEST_F(MusicControl, SwitchesOnAPlayersTouchOnly) {
  GameObjHandle zone = Place("Zone", 0.0f, 0.0f);
  auto* control = zone->CreateComponent<QX::MusicControl>();
  control->MusicName = "half_b.wav";
  control->Volume = 0.8f;
  control->FadeTimer = 0.5f;
  zone->InitializeObject();
  GameObjHandle crate = Place("Crate", 1.0f, 0.0f);
  Collider::SendCollisionEvent(zone.Get(), crate.Get(), {}, {1.0f, 0.0f}, 0.1f);
  EXPECT_EQ(audio->GetMusic(), nullptr);
  GameObjHandle player = Place("Hero", 1.0f, 0.0f);
  player->CreateComponent<PlayerController>();
  Collider::SendCollisionEvent(zone.Get(), player.Get(), {}, {1.0f, 0.0f}, 0.1f);
  ASSERT_NE(audio->GetMusic(), nullptr);
  EXPECT_EQ(audio->GetMusic()->GetName(), "half_b.wav");
  EXPECT_FLOAT_EQ(audio->GetMusic()->volume, 0.8f);
  EXPECT_EQ(audio->GetMusic()->fadeLength, static_cast<unsigned long long>(0.5f * 44100.0f));
}

class AudioListener : public Testing::AudioSessionTest {
 protected:
  QX::AudioListener* Make(bool withTransform) {
    GameObjHandle h = withTransform ? Place("Camera", 3.0f, 4.0f) : GameplaySpace()->CreateObject("Camera");
    auto* l = h->CreateComponent<QX::AudioListener>();
    h->InitializeObject();
    return l;
  }
};

// The existence flag is one static for all listeners, cleared by whichever is destroyed. So with
// the second still alive, the third finds no flag set and leaves the second enabled.
TEST_F(AudioListener, ASecondDisablesTheFirstAndDestroyingEitherClearsTheFlag) {
  QX::AudioListener* first = Make(true);
  QX::AudioListener* second = Make(true);
  EXPECT_TRUE(first->disable);
  EXPECT_FALSE(second->disable);
  EXPECT_TRUE(QX::AudioListener::ListenerExists());
  first->Destroy();
  EXPECT_FALSE(QX::AudioListener::ListenerExists());
  QX::AudioListener* third = Make(true);
  EXPECT_FALSE(second->disable);
  EXPECT_FALSE(third->disable);
  // Both are destroyed so that the static flag is not carried into the next test.
  second->Destroy();
  third->Destroy();
}

TEST_F(AudioListener, ZClosesInFromBehindTheScene) {
  QX::AudioListener* l = Make(true);
  l->Update(0.0f);
  // With no time passed, z is -10 - 1000; the second of updates below shrinks the 1000 to 1000 /
  // 101, about 9.9.
  EXPECT_FLOAT_EQ(audio->GetListenerPosition()->z, -1010.0f);
  EXPECT_FLOAT_EQ(audio->GetListenerPosition()->x, 3.0f);
  EXPECT_FLOAT_EQ(audio->GetListenerPosition()->y, 4.0f);
  for (int i = 0; i < 60; ++i) l->Update(1.0f / 60.0f);
  EXPECT_NEAR(audio->GetListenerPosition()->z, -10.0f - 1000.0f / 101.0f, 0.05f);
  l->Destroy();
  EXPECT_FLOAT_EQ(l->position.z, -1000.0f);
}

TEST_F(AudioListener, WithoutATransformItResendsItsPosition) {
  QX::AudioListener* l = Make(false);
  l->position = {7.0f, 8.0f, -20.0f};
  for (int i = 0; i < 2; ++i) {
    // Zeroing the audio system's copy before each update shows that the position is sent again
    // each time, not only when it changes.
    audio->SetListenerPosition({0.0f, 0.0f, 0.0f});
    GameplaySpace()->Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(audio->GetListenerPosition()->x, 7.0f);
    EXPECT_FLOAT_EQ(audio->GetListenerPosition()->y, 8.0f);
  }
  l->Destroy();
}

}  // namespace
}  // namespace QX::music_tests
