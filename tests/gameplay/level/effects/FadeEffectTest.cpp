// The one-shot fades, on sprites and lights, in 1/60 s frames.
#include <cmath>

#include "../LookEffectsTestSupport.h"
#include "core/Tnt.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"

namespace QX::Testing {
namespace {

using FadeEffectTest = LookFixture;

// The delay of 0.5 s is 30 frames and the climb of 1 s another 60, so alpha is still 0 after 29
// frames and the fade ends near frame 90.
TEST_F(FadeEffectTest, SpriteFadeInWaitsThenClimbsInAStraightLineToExactlyTheGoal) {
  auto* fade = SpriteWith<FadeInEffect>("Fading", {0.2f, 0.4f, 0.6f, 0.0f});
  fade->StartFadeIn(0.5f, 1.0f, 1.0f, false);
  Frames(29);
  EXPECT_EQ(Alpha(fade), 0.0f);
  int frames = 29;
  float last = 0.0f;
  // The cap of 200 frames keeps a fade that never ends from hanging the run; the check on isActive
  // after the loop then reports it.
  while (fade->isActive && frames < 200) {
    Frames(1);
    ++frames;
    const float alpha = Alpha(fade);
    // Steps out of 0 and onto 1 may be partial, so only those strictly between are compared with
    // the even 1/60 a frame of a 1 s fade.
    if (alpha > last && alpha < 1.0f && last > 0.0f) {
      EXPECT_NEAR(alpha - last, kStep, 1e-5f);
    }
    last = alpha;
  }
  EXPECT_FALSE(fade->isActive);
  EXPECT_EQ(Alpha(fade), 1.0f);
  EXPECT_NEAR(frames, 90, 2);
  EXPECT_EQ(SpriteOf(fade)->GetColor(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(FadeEffectTest, StartWithoutArgumentsOnAFreshFadeStaysIdle) {
  auto* fade = SpriteWith<FadeInEffect>("Fading", {1.0f, 1.0f, 1.0f, 0.0f});
  fade->StartFadeIn();
  Frames(60);
  EXPECT_EQ(Alpha(fade), 0.0f);
}

TEST_F(FadeEffectTest, SpriteFadeOutFollowsTheEaseAndDeletesItsObject) {
  auto* fade = SpriteWith<FadeOutEffect>("Fading", {1.0f, 1.0f, 1.0f, 1.0f});
  // The object is gone by the end, so its life is watched through a handle; fade itself must not
  // be used after that.
  GameObjHandle owner = fade->GetOwner();
  fade->StartFadeOut(0.0f, 2.0f, 0.0f, true);
  Frames(60);
  // Halfway through the 2 s the ease has turned an eighth of a circle: cos(pi/4) is about 0.707,
  // where a straight line would give 0.5.
  EXPECT_NEAR(Alpha(fade), std::cos(3.1415927f / 4.0f), 0.01f);
  // 119 frames are one short of the 2 s and the object must still stand; three more pass the end
  // with room for rounding.
  Frames(59);
  EXPECT_TRUE(owner.Get() != nullptr);
  Frames(3);
  EXPECT_TRUE(owner.Get() == nullptr);
}

TEST_F(FadeEffectTest, LightFadesAreEasedAndEndOnTheGoal) {
  auto* in = LightWith<FadeInEffect>("In", 2.0f);
  in->IsLightFade = true;
  in->StartFadeIn(0.0f, 1.0f, 4.0f, false);
  auto* out = LightWith<FadeOutEffect>("Out", 4.0f);
  out->IsLightFade = true;
  out->StartFadeOut(0.0f, 1.0f, 1.0f, false);
  Frames(30);
  // After 30 of 60 frames each light has covered Ease(0.5) of its way: from 2 up to 4, and from 4
  // down to 1.
  EXPECT_NEAR(LightOf(in)->GetIntensity(), 2.0f + 2.0f * tnt::Ease(0.5f), 0.05f);
  EXPECT_NEAR(LightOf(out)->GetIntensity(), 4.0f - 3.0f * tnt::Ease(0.5f), 0.05f);
  Frames(32);
  EXPECT_FALSE(in->isActive);
  EXPECT_EQ(LightOf(in)->GetIntensity(), 4.0f);
  EXPECT_FALSE(out->IsArmed());
  EXPECT_EQ(LightOf(out)->GetIntensity(), 1.0f);
}

TEST_F(FadeEffectTest, ALightFadeInBelowThePresentIntensityNeverRuns) {
  auto* in = LightWith<FadeInEffect>("In", 3.0f);
  in->IsLightFade = true;
  // The goal of 2 lies under the present 3. The light keeps its 3 and the fade stays active, even
  // after twice its length.
  in->StartFadeIn(0.0f, 1.0f, 2.0f, false);
  Frames(120);
  EXPECT_EQ(LightOf(in)->GetIntensity(), 3.0f);
  EXPECT_TRUE(in->isActive);
}

TEST_F(FadeEffectTest, AFadeWithNothingToDriveIsRefusedOrEnds) {
  // Asked for: refused.
  auto* in = BareWith<FadeInEffect>("NoSprite");
  in->StartFadeIn(0.0f, 1.0f, 1.0f, false);
  EXPECT_FALSE(in->isActive);
  auto* out = BareWith<FadeOutEffect>("NoSprite2");
  out->StartFadeOut(0.0f, 1.0f, 0.0f, true);
  EXPECT_FALSE(out->IsArmed());
  // Armed by level data: ends on its first update, the object untouched.
  auto* light = SpriteWith<FadeOutEffect>("NoLight", {1.0f, 1.0f, 1.0f, 1.0f});
  // Setting the fields directly goes round the refusal in StartFadeOut. The object has a sprite
  // but no light, so a light fade finds nothing to drive, and even killWhenFadedOut must not
  // delete it.
  light->IsLightFade = true;
  light->fadeDelay = 0.0f;
  light->killWhenFadedOut = true;
  GameObjHandle owner = light->GetOwner();
  Frames(2);
  EXPECT_FALSE(light->IsArmed());
  EXPECT_TRUE(owner.Get() != nullptr);
  EXPECT_EQ(Alpha(light), 1.0f);
}

TEST_F(FadeEffectTest, CancelStopsAFadeWhereItIs) {
  auto* in = SpriteWith<FadeInEffect>("In", {1.0f, 1.0f, 1.0f, 0.0f});
  in->StartFadeIn(0.0f, 1.0f, 1.0f, false);
  auto* out = SpriteWith<FadeOutEffect>("Out", {1.0f, 1.0f, 1.0f, 1.0f});
  out->StartFadeOut(0.0f, 1.0f, 0.0f, false);
  Frames(10);
  in->CancelFade();
  out->CancelFade();
  // The values are taken after the cancel and compared exactly 30 frames later; the last two
  // checks show that both fades had really begun.
  const float a = Alpha(in), b = Alpha(out);
  Frames(30);
  EXPECT_EQ(Alpha(in), a);
  EXPECT_EQ(Alpha(out), b);
  EXPECT_GT(a, 0.0f);
  EXPECT_LT(b, 1.0f);
}

}  // namespace
}  // namespace QX::Testing
