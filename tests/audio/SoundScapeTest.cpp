/*
 * Steps a sound scape manager frame by frame and listens to the mix: each frame is one update of
 * the space followed by the 735 samples it covers. The first update starts the scape, and later
 * changes come in through an event passed to ChangeSFX. Looping sounds are checked by steady
 * levels, random ones by the frame numbers where silence ends.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "AudioSessionSupport.h"
#include "audio/SoundScapeManager.h"
#include "core/Events.h"

namespace QX::sound_scape_tests {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr unsigned kFrameTicks = 735;  // 44,100 / 60
constexpr const char* kObjects[] = {"loopingSound1", "loopingSound2", "loopingSound3",
                                    "randomSound1",  "randomSound2",  "randomSound3"};

class SoundScape : public Testing::AudioSessionTest {
 protected:
  SoundScapeManager* Make() {
    GameObjHandle h = GameplaySpace()->CreateObject("Ambience");
    auto* m = h->CreateComponent<SoundScapeManager>();
    h->InitializeObject();
    return m;
  }
  // One frame: the space's update, then a frame's worth of mix.
  std::vector<float> Frame() {
    // The update comes first, so a sound it starts is already heard in that same frame's samples.
    GameplaySpace()->Update(kFrame);
    return Mix(kFrameTicks);
  }
  // The frames (counted from the one that started the scape) where sound
  // begins after silence.
  std::vector<int> Onsets(int frames, int from = 0) {
    // A 0.2 s sound spans about 12 frames but counts once, since a frame is an onset only after a
    // silent one. Sound already playing in the first frame counts too.
    std::vector<int> onsets;
    bool sounding = false;
    for (int k = from; k < from + frames; ++k) {
      const bool now = Peak(Frame()) > 0.01f;
      if (now && !sounding) onsets.push_back(k);
      sounding = now;
    }
    return onsets;
  }
};

TEST_F(SoundScape, AllEmptyMakesSixUnsavedObjectsAndPlaysNothing) {
  SoundScapeManager* m = Make();
  EXPECT_NEAR(Peak(Frame()), 0.0f, 1e-6f);
  EXPECT_TRUE(m->started);
  for (const char* name : kObjects) {
    const auto found = GameplaySpace()->FindObjectsByName(name);
    ASSERT_EQ(found.size(), 1u) << name;
    Object* o = found[0].Get();
    // Objects marked this way stay out of the saved level, as the document below shows; otherwise
    // the six would be saved next to the manager that makes them.
    EXPECT_FALSE(o->serializable) << name;
    ASSERT_NE(o->GetComponent<Transform>(), nullptr) << name;
    EXPECT_EQ(o->GetComponent<Transform>()->GetLocalTranslation(), glm::vec2(0.0f, 0.0f));
    EXPECT_NE(o->GetComponent<QX::AudioEmitter>(), nullptr) << name;
  }
  EXPECT_EQ(m->loopingObject2.Get()->name, "loopingSound2");
  EXPECT_EQ(m->randomObject3.Get()->name, "randomSound3");
  EXPECT_NEAR(Peak(Mix(44100)), 0.0f, 1e-6f);
  Json::Value document;
  Space::WriteLevel(document, GameplaySpace());
  ASSERT_EQ(document["objects"].size(), 1u);
  EXPECT_EQ(document["objects"][0]["name"].asString(), "Ambience");
}

// The looping sounds start on the first update, at their volumes, without
// position, and play over and over: the files last 0.2 s.
TEST_F(SoundScape, LoopingSoundsStartOnTheFirstUpdateAndLoop) {
  SoundScapeManager* m = Make();
  m->LoopingSound1 = "half.wav";
  m->LoopingSound1Volume = 0.5f;
  m->LoopingSound3 = "half_b.wav";
  m->LoopingSound3Volume = 1.0f;
  const auto first = Frame();
  // The first file gives 0.5 * 0.5 and the third 0.5 * 1.0, together 0.75. The first 256 samples
  // are skipped so that the start itself does not count.
  EXPECT_NEAR(Level(first, 256, kFrameTicks), 0.75f, 0.01f);
  EXPECT_FALSE(m->loopingObject1->GetComponent<QX::AudioEmitter>()->loop);
  EXPECT_FALSE(m->loopingObject1->GetComponent<QX::AudioEmitter>()->_positional);
  // 30 frames are 22,050 samples, two and a half passes.
  for (int k = 0; k < 30; ++k) {
    const auto frame = Frame();  // half a second
    EXPECT_NEAR(Level(frame, 256, kFrameTicks), 0.75f, 0.01f) << k;
  }
  // The loops end with their objects, as when the level's space goes.
  m->loopingObject1->Delete();
  m->loopingObject3->Delete();
  // This frame lets the deletions take effect; its own samples are not judged.
  Frame();
  EXPECT_NEAR(Peak(Frame()), 0.0f, 1e-6f);
}

TEST_F(SoundScape, EqualDelaysOfFivePlayEveryFiveSeconds) {
  SoundScapeManager* m = Make();
  m->RandomSound1 = "half.wav";
  m->RandomSound1Volume = 1.0f;
  // Equal bounds take the chance out of the pause.
  m->RandomSound1MinDelay = m->RandomSound1MaxDelay = 5.0f;
  const auto onsets = Onsets(60 * 16);
  ASSERT_EQ(onsets.size(), 3u);
  // Starts are due at frames 300, 600 and 900, so the pause runs from start to start: counted from
  // the end of the 0.2 s sound, the second would come near 612.
  for (size_t i = 0; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i], 300 * static_cast<int>(i + 1), 1) << i;
}

TEST_F(SoundScape, AnEventWithOnlyRandomSound2ChangesThatAfterAFreshPause) {
  SoundScapeManager* m = Make();
  m->LoopingSound1 = "half.wav";
  m->LoopingSound1Volume = 1.0f;
  m->RandomSound1 = "half.wav";
  m->RandomSound1Volume = 0.3f;
  m->RandomSound1MinDelay = m->RandomSound1MaxDelay = 100.0f;
  m->RandomSound2MinDelay = m->RandomSound2MaxDelay = 1.0f;
  m->RandomSound2Volume = 0.2f;
  for (int k = 0; k < 30; ++k) Frame();
  const float delay1 = m->randomDelay1;

  SoundScapeTriggerEvent event;
  event.RandomSound2 = "half_b.wav";
  event.RandomSound2Volume = 0.8f;
  event.LoopingSound1Volume = 0.1f;  // with an empty name: ignored
  m->ChangeSFX(&event);
  EXPECT_EQ(m->RandomSound2, "half_b.wav");
  EXPECT_FLOAT_EQ(m->RandomSound2Volume, 0.8f);
  EXPECT_FLOAT_EQ(m->randomDelay2, 1.0f);
  EXPECT_EQ(m->LoopingSound1, "half.wav");
  EXPECT_FLOAT_EQ(m->LoopingSound1Volume, 1.0f);
  EXPECT_EQ(m->RandomSound1, "half.wav");
  EXPECT_FLOAT_EQ(m->RandomSound1Volume, 0.3f);
  EXPECT_FLOAT_EQ(m->randomDelay1, delay1);
  EXPECT_TRUE(m->LoopingSound2.empty());
  EXPECT_TRUE(m->RandomSound3.empty());

  // The looping sound goes on under it: silenced, the random one's start shows.
  m->loopingObject1->GetComponent<QX::AudioEmitter>()->Stop();
  // The pause begins afresh at the event, so one second puts the start at frame 60; counting the
  // 30 frames already run would bring it to 30. The next play, due at 120, falls outside the 90.
  const auto onsets = Onsets(90);
  ASSERT_EQ(onsets.size(), 1u);
  EXPECT_NEAR(onsets[0], 60, 1);
}

TEST_F(SoundScape, AChangeBeforeTheFirstUpdateIsIgnored) {
  SoundScapeManager* m = Make();
  SoundScapeTriggerEvent event;
  event.LoopingSound1 = "half.wav";
  event.LoopingSound1Volume = 1.0f;
  event.RandomSound1 = "half.wav";
  // Until the first update has started the scape, a change is dropped, not kept for later.
  m->ChangeSFX(&event);
  EXPECT_TRUE(m->LoopingSound1.empty());
  EXPECT_TRUE(m->RandomSound1.empty());
  EXPECT_NEAR(Peak(Mix(kFrameTicks)), 0.0f, 1e-6f);
  EXPECT_NEAR(Peak(Frame()), 0.0f, 1e-6f);
}

TEST_F(SoundScape, AChangedLoopingSoundStartsWhileTheOldOnePlaysOn) {
  SoundScapeManager* m = Make();
  m->LoopingSound2 = "half.wav";
  m->LoopingSound2Volume = 0.4f;
  Frame();
  SoundScapeTriggerEvent event;
  event.LoopingSound2 = "half_b.wav";
  event.LoopingSound2Volume = 0.2f;
  m->ChangeSFX(&event);
  EXPECT_EQ(m->LoopingSound2, "half_b.wav");
  EXPECT_NEAR(Level(Mix(512), 256, 512), 0.5f * (0.4f + 0.2f), 0.01f);
  // The old one ends with its pass; the new one loops on alone.
  Mix(44100 / 5);
  // The 8,820 samples just mixed are a whole pass, enough for whatever the old sound had left.
  for (int k = 0; k < 30; ++k) {
    const auto frame = Frame();
    EXPECT_NEAR(Level(frame, 256, kFrameTicks), 0.5f * 0.2f, 0.01f) << k;
  }
}

}  // namespace
}  // namespace QX::sound_scape_tests
