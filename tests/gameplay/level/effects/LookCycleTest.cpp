// The effects that cycle for as long as they live: the flickering sprite, the
// god ray, the light flicker and the game-pad rumble; and the one-shot
// animation object.
#include <algorithm>
#include <cmath>
#include <vector>

#include "../LookEffectsTestSupport.h"
#include "core/Random.h"
#include "gameplay/level/effects/ControllerRumble.h"
#include "gameplay/level/effects/FlickeringSprite.h"
#include "gameplay/level/effects/GodRay.h"
#include "gameplay/level/effects/LightFlicker.h"
#include "gameplay/level/effects/VisualEffect.h"
#include "graphics/RumbleManager.h"
#include "graphics/SpriteAnimation.h"

namespace QX::Testing {
namespace {

// Each test builds one object through the fixture's helpers, runs a fixed number of frames, and
// reads back the sprite alpha, the light intensity or the pad's motor values. The random
// generators are reseeded before each test, so the waits and rates that the effects draw repeat
// from run to run; the checks still accept a range wherever a length is drawn. The aliases below
// give each effect its own suite name over this one fixture. Settings that must be in force from
// the start are written before InitializeObject.
class SeededLookFixture : public LookFixture {
 protected:
  // Seeding comes after the base set-up, so anything drawn there cannot shift the sequences the
  // tests see.
  void SetUp() override {
    LookFixture::SetUp();
    gRandomEngine.seed(5489u);
    SeedRand(1u);
  }
};

using FlickeringSpriteTest = SeededLookFixture;
using GodRayTest = SeededLookFixture;
using LightFlickerTest = SeededLookFixture;
using ControllerRumbleTest = SeededLookFixture;
using VisualEffectTest = SeededLookFixture;

// Counts frames in runs: a visible run is checked when the sprite vanishes, a hidden run when it
// returns. A cycle lasts at most 122 + 12 = 134 frames, so 600 frames hold at least four blinks.
TEST_F(FlickeringSpriteTest, VisibleOneToTwoSecondsThenHiddenBriefly) {
  auto* flicker = SpriteWith<FlickeringSprite>("Flicker", {0.5f, 0.5f, 0.5f, 0.8f});
  int shown = 0, hidden = 0, blinks = 0;
  bool wasHidden = false;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    const bool isHidden = Alpha(flicker) == 0.0f;
    if (isHidden) {
      ++hidden;
      if (!wasHidden) {
        EXPECT_GE(shown, 58) << "visible at least 1 s";
        EXPECT_LE(shown, 122) << "visible at most 2 s";
        ++blinks;
      }
    } else {
      // The order matters: the finished hidden run is checked first, then both counters restart,
      // and this frame counts as the first of the new visible run.
      if (wasHidden) {
        EXPECT_GE(hidden, 7);
        EXPECT_LE(hidden, 12);
        // The sprite returns with its own alpha of 0.8, not with full opacity.
        EXPECT_EQ(SpriteOf(flicker)->GetColor(), glm::vec4(0.5f, 0.5f, 0.5f, 0.8f));
      }
      if (wasHidden) shown = hidden = 0;
      ++shown;
    }
    wasHidden = isHidden;
  }
  // Without this, a sprite that never blinked would pass, since the run checks sit inside the
  // transitions.
  EXPECT_GE(blinks, 3);
}

TEST_F(FlickeringSpriteTest, InactiveUntilStartedAndStopKeepsTheBlink) {
  Object* o = MakeObject("Flicker", {0.0f, 0.0f});
  o->CreateComponent<Sprite>()->SetTint({1.0f, 1.0f, 1.0f, 1.0f});
  auto* flicker = o->CreateComponent<FlickeringSprite>();
  // Set before InitializeObject, so the effect begins switched off. The 240 frames below are about
  // twice the longest visible run, so a running flicker would have shown itself.
  flicker->startActive = false;
  o->InitializeObject();
  Frames(240);
  EXPECT_EQ(Alpha(flicker), 1.0f);
  flicker->StartFlicker();
  int frames = 0;
  // The limit of 200 lies above the 122-frame maximum; a flicker that never hides ends the loop
  // and fails the assertion after it instead of hanging.
  while (Alpha(flicker) != 0.0f && frames < 200) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(Alpha(flicker), 0.0f);
  // Stopped while hidden, the sprite stays hidden: 60 frames is far beyond the 12 a blink may
  // last, so a flicker still running would have brought it back.
  flicker->StopFlicker();
  Frames(60);
  EXPECT_EQ(Alpha(flicker), 0.0f);
  // With no sprite there is nothing to flicker.
  auto* bare = BareWith<FlickeringSprite>("Bare");
  EXPECT_FALSE(bare->startActive);
  bare->StartFlicker();
  EXPECT_FALSE(bare->startActive);
}

TEST_F(GodRayTest, WaitsThenFadesOutAndBackIn) {
  auto* ray = SpriteWith<GodRay>("Ray", {1.0f, 0.9f, 0.7f, 0.6f});
  EXPECT_GE(ray->FadeDelay, 1.0f);
  EXPECT_LE(ray->FadeDelay, 5.0f);
  EXPECT_GE(ray->FadeRate, 2.0f);
  EXPECT_LE(ray->FadeRate, 3.0f);
  // Rounded up to whole frames: a delay of 2.01 s gives 121, so after 120 frames the alpha must
  // still be untouched.
  const int wait = static_cast<int>(std::ceil(ray->FadeDelay / kStep));
  Frames(wait - 1);
  EXPECT_EQ(Alpha(ray), 0.6f);
  // Down to 0 (or a step past it), then a fresh wait, then back up.
  int frames = 0;
  // A fade takes at most 3 s, 180 frames, so 400 is ample. The loop below also has a wait of up to
  // 5 s before its fade, hence 1000.
  while (!ray->ShouldFadeIn && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_LE(Alpha(ray), 0.0f);
  // The overshoot is at most one step of the fastest fade: 0.6 over 2 s is 0.005 a frame.
  EXPECT_GT(Alpha(ray), -0.6f * kStep / 2.0f - 1e-6f);
  Frames(1);
  EXPECT_GE(ray->FadeDelay, 1.0f);
  frames = 0;
  while (ray->ShouldFadeIn && frames < 1000) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(Alpha(ray), 0.6f);
  EXPECT_EQ(SpriteOf(ray)->GetColor().r, 1.0f);
}

// Fade times of 0 (both ends): each fade is over at once, never a division by
// its zero span, so the alpha stays a number between 0 and the sprite's own.
TEST_F(GodRayTest, FadesOfNoLengthEndAtOnce) {
  // An alpha of 0 makes the range of the fade zero as well as its time.
  for (const float alpha : {0.6f, 0.0f}) {
    SCOPED_TRACE(alpha);
    auto* ray = SpriteWith<GodRay>("Ray", {1.0f, 0.9f, 0.7f, alpha});
    // SpriteWith has already initialised the ray, so the current rate and delay are overwritten
    // along with the limits that later draws use.
    ray->minFadeTime = ray->maxFadeTime = 0.0f;
    ray->minDelay = ray->maxDelay = 0.0f;
    ray->FadeRate = 0.0f;
    ray->FadeDelay = 0.0f;
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
      Frames(1);
      const float a = Alpha(ray);
      ASSERT_TRUE(std::isfinite(a)) << i;
      EXPECT_GE(a, 0.0f) << i;
      EXPECT_LE(a, alpha) << i;
      seen.push_back(a);
    }
    // For a sprite with alpha 0 both ends are the same value, so finding them would prove nothing.
    if (alpha > 0.0f) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), 0.0f), seen.end()) << "faded out";
      EXPECT_NE(std::find(seen.begin(), seen.end(), alpha), seen.end()) << "faded back in";
    }
  }
}

TEST_F(LightFlickerTest, StartOffStaysDarkUntilItsTrigger) {
  Object* o = MakeObject("Lamp", {0.0f, 0.0f});
  o->CreateComponent<LightComponent>()->SetIntensity(5.0f);
  auto* flicker = o->CreateComponent<LightFlicker>();
  flicker->startOff = true;
  flicker->TriggerTurnOn = "LightsOn";
  o->InitializeObject();
  EnvironmentTriggerEvent other;
  other.triggerName = "Elsewhere";
  EnvironmentTriggerEvent on;
  on.triggerName = "LightsOn";
  Frames(1);  // takes the light's intensity as its base
  EXPECT_TRUE(flicker->started);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    ASSERT_EQ(LightOf(flicker)->GetIntensity(), 0.0f) << "frame " << i;
  }
  // A trigger with another name leaves a dark lamp dark; the same event at the end puts a lit one
  // out.
  space->Dispatch(&other);
  Frames(60);
  EXPECT_EQ(LightOf(flicker)->GetIntensity(), 0.0f);
  space->Dispatch(&on);
  bool full = false, dim = false;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    const float value = LightOf(flicker)->GetIntensity();
    full = full || value == 5.0f;
    dim = dim || value == 1.5f;
    // The lit lamp has just two levels: its base of 5.0 and 1.5, which is 0.3 of it.
    ASSERT_TRUE(value == 5.0f || value == 1.5f) << value;
  }
  EXPECT_TRUE(full);
  EXPECT_TRUE(dim);
  EXPECT_FLOAT_EQ(flicker->currentRate, flicker->flickerRate);  // slowed from 20 to the rest rate
  space->Dispatch(&other);
  Frames(1);
  EXPECT_EQ(LightOf(flicker)->GetIntensity(), 0.0f);
}

TEST_F(LightFlickerTest, WaitsForALight) {
  auto* flicker = BareWith<LightFlicker>("NoLamp");
  Frames(30);
  EXPECT_FALSE(flicker->started);
}

// Only the left motor is given fades, so it starts from 0 while the right one holds 30000 from
// Start to the end.
TEST_F(ControllerRumbleTest, TheEnvelopeRampsHoldsRampsAndLetsThePadGo) {
  auto* rumble = BareWith<ControllerRumble>("Pad");
  rumble->SetRumble(60000, 30000);
  rumble->SetTimeForRumble(2.0f);
  rumble->SetFadeInLeft(0.5f);
  rumble->SetFadeOutLeft(0.5f);
  rumble->Start();
  EXPECT_EQ(rumble->curLeftMotorVal, 0);
  EXPECT_EQ(rumble->curRightMotorVal, 30000);
  auto& pad = session->GetRumbleManager();
  struct Row {
    int frame;
    float left;
  };
  // e = frame / 60: in 0..0.5 rising, 0.5..1.5 full, 1.5..2 falling.
  const Row rows[] = {{15, 30000.0f}, {30, 60000.0f}, {60, 60000.0f}, {90, 60000.0f}, {105, 30000.0f}, {117, 6000.0f}};
  int at = 0;
  for (const Row& row : rows) {
    // Rows hold frames since Start, so each pass runs only the difference: 15, 15, 30, 30, 15 and
    // 12.
    Frames(row.frame - at);
    at = row.frame;
    // The ramp moves 60000 / 30 = 2000 a frame, so a tolerance of 60 still catches an envelope
    // that is one frame off.
    EXPECT_NEAR(rumble->curLeftMotorVal, row.left, 60.0f) << "frame " << row.frame;
    EXPECT_NEAR(pad.getLeftMotorMult(), row.left / 65535.0f, 1e-3f) << "frame " << row.frame;
    EXPECT_NEAR(pad.getRightMotorMult(), 30000.0f / 65535.0f, 1e-3f);
    EXPECT_TRUE(rumble->doRumble);
  }
  // Frame 122 is two past the 2 s end, which leaves room for rounding in the summed steps.
  Frames(122 - at);
  EXPECT_FALSE(rumble->doRumble);
  EXPECT_EQ(rumble->_time, 0.0f);
  // Ended by sending nothing, the pad would keep rumbling.
  EXPECT_EQ(pad.getLeftMotorMult(), 0.0f);
  EXPECT_EQ(pad.getRightMotorMult(), 0.0f);
}

// No time is set, so the rumble still runs after 300 frames. The left motor keeps its default of
// 10000 when only the right is set.
TEST_F(ControllerRumbleTest, EndlessUntilStopped) {
  auto* rumble = BareWith<ControllerRumble>("Pad");
  rumble->SetRightMotorIntensity(20000);
  EXPECT_EQ(rumble->GetLeftMotorIntensity(), 10000);
  EXPECT_EQ(rumble->GetRightMotorIntensity(), 20000);
  rumble->Start();
  Frames(300);
  auto& pad = session->GetRumbleManager();
  EXPECT_TRUE(rumble->doRumble);
  EXPECT_NEAR(pad.getRightMotorMult(), 20000.0f / 65535.0f, 1e-4f);
  rumble->Stop();
  EXPECT_FALSE(rumble->doRumble);
  // Stop silences the pad itself; no frame runs before this check.
  EXPECT_EQ(pad.getLeftMotorMult(), 0.0f);
  EXPECT_EQ(pad.getRightMotorMult(), 0.0f);
}

TEST_F(VisualEffectTest, DeletedWhenItsAnimationHasPlayed) {
  Object* o = MakeObject("Puff", {0.0f, 0.0f});
  o->CreateComponent<Sprite>();
  auto* animation = o->CreateComponent<SpriteAnimation>();
  o->CreateComponent<VisualEffect>();
  o->InitializeObject();
  // The handle is kept because the raw pointer is no longer valid once the object is deleted.
  GameObjHandle handle = o->GetHandle();
  animation->currentFrame = animation->endframe - 1;
  Frames(2);
  EXPECT_TRUE(handle.Get() != nullptr);
  animation->currentFrame = animation->endframe;
  Frames(2);
  EXPECT_TRUE(handle.Get() == nullptr);
  // Without an animation it waits for nothing.
  auto* bare = BareWith<VisualEffect>("Bare");
  Frames(5);
  EXPECT_TRUE(bare->GetOwner().Get() != nullptr);
}

}  // namespace
}  // namespace QX::Testing
