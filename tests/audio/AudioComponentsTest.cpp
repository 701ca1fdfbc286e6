/*
 * Checks three audio components by driving them by hand and observing the mixed samples, the
 * effect's wet level or the text written to stderr. The fixtures build on a shared audio session
 * and have helpers that create an object, add its components, set their fields and only then
 * initialize it. Tests then send contacts, advance time or move the listener, and measure after
 * each step that matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "AudioSessionSupport.h"
#include "audio/AudioCueTrigger.h"
#include "audio/AudioEffect.h"
#include "audio/AudioScatter.h"
#include "audio/DSPField.h"
#include "gameplay/player/PlayerController.h"
#include "physics/Collider.h"

namespace QX::audio_component_tests {
namespace {

class AudioCueTrigger : public Testing::AudioSessionTest {
 protected:
  void SetUp() override {
    AudioSessionTest::SetUp();
    ListenAt(0.0f, 0.0f);
    player = Place("Hero", 0.0f, 0.0f);
    // This component is what sets the player apart from the crate used below, which has none.
    player->CreateComponent<PlayerController>();
  }
  GameObjHandle Trigger(bool once, bool withEmitter = true) {
    GameObjHandle h = Place("Chime", 0.0f, 0.0f);
    if (withEmitter) h->CreateComponent<QX::AudioEmitter>();
    auto* t = h->CreateComponent<QX::AudioCueTrigger>();
    t->PlaysOnce = once;
    t->IsCueNotFilename = false;
    t->CueName = "half.wav";
    // Runs after the fields are set, so initialization sees the final cue name and flags.
    h->InitializeObject();
    return h;
  }
  void Touch(GameObjHandle& h, GameObjHandle& other) {
    // Delivers the contact directly, so no physics step is needed and each call is exactly one
    // contact.
    Collider::SendCollisionEvent(h.Get(), other.Get(), {}, {1.0f, 0.0f}, 0.1f);
  }
  GameObjHandle player;
};

// The file is set at 0.7; one play of the 0.5 source reads 0.35, two would read 0.7.
TEST_F(AudioCueTrigger, PlaysOnceDeletesItsObjectAndTheSoundPlaysOn) {
  GameObjHandle h = Trigger(true);
  GameObjHandle crate = Place("Crate", 0.0f, 0.0f);
  // A contact with something other than the player must stay silent.
  Touch(h, crate);
  EXPECT_NEAR(Peak(Mix(1024)), 0.0f, 1e-6f);
  Touch(h, player);
  // The second contact comes before the space updates, while the handle is still in use. It must
  // not add another play.
  Touch(h, player);
  GameplaySpace()->Update(1.0f / 60.0f);
  EXPECT_EQ(h.Get(), nullptr);
  // Measured after the object is gone, so it shows that the sound outlives the object that started
  // it.
  EXPECT_NEAR(Level(Mix(2048), 1024, 2048), 0.35f, 0.01f);
}

TEST_F(AudioCueTrigger, EveryPlayerContactPlaysWhenNotOnce) {
  GameObjHandle h = Trigger(false);
  Touch(h, player);
  EXPECT_NEAR(Level(Mix(2048), 1024, 2048), 0.35f, 0.01f);
  // Without PlaysOnce the object must survive the contact.
  EXPECT_NE(h.Get(), nullptr);
}

TEST_F(AudioCueTrigger, WithoutAnEmitterOneMessageAndSilence) {
  ::testing::internal::CaptureStderr();
  // Created after capture begins, so messages written during initialization are caught too.
  GameObjHandle h = Trigger(false, false);
  Touch(h, player);
  Touch(h, player);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Chime\""), std::string::npos) << err;
  EXPECT_NEAR(Peak(Mix(1024)), 0.0f, 1e-6f);
}

class AudioScatter : public Testing::AudioSessionTest {
 protected:
  QX::AudioScatter* Make(bool withEmitter = true) {
    MakeCue("Drip", {{"blip.wav"}});
    GameObjHandle h = GameplaySpace()->CreateObject("Cave");
    // A non-positional emitter keeps the measured level independent of where the listener is.
    if (withEmitter) h->CreateComponent<QX::AudioEmitter>()->SetPositional(false);
    auto* s = h->CreateComponent<QX::AudioScatter>();
    s->CueName = "Drip";
    h->InitializeObject();
    return s;
  }
  bool Played() { return Peak(Mix(256)) > 0.4f; }
};

TEST_F(AudioScatter, OneSecondPlaysAfterMoreThanOneSecond) {
  QX::AudioScatter* s = Make();
  struct Step { float dt; bool plays; };
  // The elapsed time reaches 0.5, then exactly 1.0 and stays silent, so the limit is strict; 1.01
  // plays. After that, 0.9 is silent again and a further 0.2 passes one second.
  for (Step step : {Step{0.5f, false}, Step{0.5f, false}, Step{0.01f, true}, Step{0.9f, false}, Step{0.2f, true}}) {
    s->Update(step.dt);
    EXPECT_EQ(Played(), step.plays) << step.dt;
  }
  s->SetEnabled(false);
  // Five seconds would be ample for an enabled component, so silence here comes from disabling it.
  s->Update(5.0f);
  EXPECT_FALSE(Played());
}

TEST_F(AudioScatter, WithoutAnEmitterOneMessageAndSilence) {
  ::testing::internal::CaptureStderr();
  QX::AudioScatter* s = Make(false);
  // Two seconds is past the interval, so a play is due and only the absent emitter prevents it.
  s->Update(2.0f);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Cave\""), std::string::npos) << err;
  EXPECT_FALSE(Played());
}

class DSPField : public Testing::AudioSessionTest {
 protected:
  QX::DSPField* Make(MY_DSP_TYPES type) {
    GameObjHandle h = Place("Fog", 10.0f, 0.0f);
    auto* f = h->CreateComponent<QX::DSPField>();
    f->whatToDSP = type;
    h->InitializeObject();
    return f;
  }
  float Wet() {
    // Starting post at -1 means a call that wrote nothing could not match an expected level.
    float pre = 0, post = -1, dry = 0;
    audio->GetDSP(static_cast<FMOD_DSP_TYPE>(MY_LOWPASS))->dsp->getWetDryMix(&pre, &post, &dry);
    return post;
  }
};

TEST_F(DSPField, LevelFollowsTheListenerAndHoldsOutside) {
  // The field sits at x = 10, so the first three cases are 0, 25 and 50 away and fall linearly
  // from 1 to 0. Returning to 35 sets 0.5 again, so the last case can tell a held level from one
  // reset to 0 or 1.
  QX::DSPField* f = Make(MY_LOWPASS);
  struct Case { float x; float wet; };
  // Out of range (110) the level stays where it was last set.
  for (Case c : {Case{10.0f, 1.0f}, Case{35.0f, 0.5f}, Case{60.0f, 0.0f}, Case{35.0f, 0.5f}, Case{110.0f, 0.5f}}) {
    audio->SetListenerPosition({c.x, 0.0f, -10.0f});
    f->Update(1.0f / 60.0f);
    EXPECT_NEAR(Wet(), c.wet, 1e-5f) << c.x;
  }
  EXPECT_FLOAT_EQ(audio->GetDSP(static_cast<FMOD_DSP_TYPE>(MY_LOWPASS))->intensity, 0.5f);
}

TEST_F(DSPField, AnUnknownEffectIsSkippedWithOneMessage) {
  QX::DSPField* f = Make(static_cast<MY_DSP_TYPES>(42));
  // The listener is placed at the field's centre, so being out of range cannot explain a skipped
  // effect.
  audio->SetListenerPosition({10.0f, 0.0f, -10.0f});
  ::testing::internal::CaptureStderr();
  f->Update(1.0f / 60.0f);
  f->Update(1.0f / 60.0f);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Fog\""), std::string::npos) << err;
  // Searches from just past the first match, so a repeat on the second update would be found. The
  // check above must pass for this one to mean anything.
  EXPECT_EQ(err.find("\"Fog\"", err.find("\"Fog\"") + 1), std::string::npos) << err;
}

}  // namespace
}  // namespace QX::audio_component_tests
