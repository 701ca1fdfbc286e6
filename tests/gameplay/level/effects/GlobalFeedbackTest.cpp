// The screen feedback's fades, flashes, camera and time effects, driven by
// hand with the scaled and unscaled steps of 1/60 s frames.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "../../player/CameraTestSupport.h"
#include "audio/AudioEffect.h"
#include "audio/AudioSystem.h"
#include "audio/DSPTypes.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// The fixture puts a camera controller in the space and fetches the feedback from that same space.
// Tests of the feedback's own timers use Tick, tests of fades use StepSpace, and the rumble test
// runs whole session frames.
class GlobalFeedbackTest : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    // The camera must be in place before the feedback's first update, because without one the
    // feedback turns itself off there.
    controller = MakeCamera({0.0f, 0.0f});
    feedback = space->GetGlobalFeedback();
  }

  void Tick(int n = 1) {
    // The time scale is read again for each step, so a slowdown set in one tick shortens the
    // scaled step of the next, while the second argument stays real time.
    for (int i = 0; i < n; ++i) feedback->Update(kStep * space->timeScale, kStep);
  }
  // Fades run in the fade sprite's own components: these frames update the whole space.
  void StepSpace(int n = 1) {
    for (int i = 0; i < n; ++i) space->Update(kStep);
  }

  // Gives null for an object that was never made or is gone, so a test can assert on the sprite
  // directly.
  static Sprite* SpriteOf(const GameObjHandle& object) {
    return object.Get() != nullptr ? object.Get()->GetComponent<Sprite>() : nullptr;
  }
  Sprite* Fade() { return SpriteOf(feedback->GetFadeSprite()); }
  Sprite* BackFlash() { return SpriteOf(feedback->GetBackFlashSprite()); }

  CameraController* controller = nullptr;
  GlobalFeedback* feedback = nullptr;
};

TEST_F(GlobalFeedbackTest, ACameraInTheLevelFileStillGivesTheDefaultsAndTheFadeSprite) {
  // The controller registered before any update, so Start never ran.
  EXPECT_TRUE(feedback->IsStarted());
  // Registering the controller fills in the defaults but makes no sprite; that takes the first
  // update.
  EXPECT_EQ(Fade(), nullptr);
  Tick();
  ASSERT_NE(Fade(), nullptr);
  EXPECT_EQ(Fade()->GetColor(), glm::vec4(0.0f));
  EXPECT_EQ(feedback->GetFadeSprite().Get()->GetComponent<Transform>()->GetWorldScale(), glm::vec2(300.0f, 300.0f));
  EXPECT_FLOAT_EQ(feedback->GetDefaultTimeScale(), 1.0f);
  feedback->CancelTimeEffects();
  // The scale goes back to the default of 1; a default left unset would show up here.
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
}

TEST_F(GlobalFeedbackTest, StutterInsideSlowMotionResumesIt) {
  // The third argument is large enough for a single tick to reach the 0.5, and the 10 s leave the
  // slow motion far from its end when the stutter comes.
  feedback->SlowTime(0.5f, 10.0f, 100.0f);
  Tick();
  EXPECT_FLOAT_EQ(space->timeScale, 0.5f);
  feedback->StutterOnce(0.1f);
  EXPECT_FLOAT_EQ(space->timeScale, GlobalFeedback::kStutterTimeScale);
  // The stutter suspends the slow motion instead of running beside it; its end hands control back,
  // and the tick after that restores the scale of 0.5.
  EXPECT_FALSE(feedback->IsSlowing());
  // The stutter's 0.1 s is 6 real frames: after 5 it still runs and after 7 it is over. Counted in
  // slowed seconds it would last far longer.
  Tick(5);
  EXPECT_TRUE(feedback->IsStuttering());  // real seconds, not slowed ones
  Tick(2);
  EXPECT_FALSE(feedback->IsStuttering());
  EXPECT_TRUE(feedback->IsSlowing());
  Tick();
  EXPECT_FLOAT_EQ(space->timeScale, 0.5f);
}

// Without a camera the feedback turns itself off at its first update; a
// stutter or slow motion asked for afterwards still gives the time back.
using GlobalFeedbackWithoutViewTest = CameraFixture;

TEST_F(GlobalFeedbackWithoutViewTest, TimeEffectsStillEnd) {
  GlobalFeedback* feedback = space->GetGlobalFeedback();
  const auto tick = [&](int n) {
    // The same stepping as Tick in the other fixture, which this one does not have.
    for (int i = 0; i < n; ++i) feedback->Update(kStep * space->timeScale, kStep);
  };
  tick(1);
  feedback->StutterOnce(0.1f);
  EXPECT_FLOAT_EQ(space->timeScale, GlobalFeedback::kStutterTimeScale);
  // Seven frames pass the 0.1 s of the stutter, even though the feedback was already off when it
  // was asked for.
  tick(7);
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
  feedback->SlowTime(0.5f, 0.1f, 100.0f, 100.0f);
  tick(120);
  EXPECT_FALSE(feedback->IsSlowing());
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
}

TEST_F(GlobalFeedbackTest, SlowTimeToZeroComesBack) {
  // At a time scale of 0 the scaled step is 0 as well, so a return that counted only scaled time
  // would never begin. The cap on the loop turns such a stall into a failed check instead of a
  // hang.
  feedback->SlowTime(0.0f, 0.1f, 1.0f);
  int frames = 0;
  while (feedback->IsSlowing() && frames < 100000) {
    Tick();
    ++frames;
  }
  EXPECT_FALSE(feedback->IsSlowing());
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
}

TEST_F(GlobalFeedbackTest, ZoomStartsFromTheDefaultZoom) {
  // A value left behind on purpose: if the move started from it instead of the default 1.25, the
  // check at half time would be off.
  controller->GoalZoom = 3.0f;
  feedback->ZoomCamera(1.0f, 2.0f);
  Tick(30);
  // At half time the eased fraction is 1 - cos(pi/4), about 0.293, so the zoom stands near 1.25 +
  // 0.75 * 0.293 = 1.47.
  EXPECT_NEAR(controller->GoalZoom, 1.25f + 0.75f * (1.0f - std::cos(0.5f * 3.1415927f * 0.5f)), 1e-3f);
  // One frame more than the 60 of the full second, so that rounding in the summed steps cannot
  // leave the move unfinished.
  Tick(31);
  EXPECT_FALSE(feedback->IsZooming());
  EXPECT_FLOAT_EQ(controller->GoalZoom, 2.0f);
}

TEST_F(GlobalFeedbackTest, ZeroLengthsJumpToTheEnd) {
  // A length of 0 leaves no fraction to ease by, so each effect has to land on its goal in its
  // first tick.
  feedback->ZoomCamera(0.0f, 2.0f);
  feedback->FocusCamera({4.0f, 0.0f}, 0.0f, 0.0f);
  Tick();
  EXPECT_FLOAT_EQ(controller->GoalZoom, 2.0f);
  EXPECT_FALSE(feedback->IsZooming());
  EXPECT_EQ(TransformOf(controller->GetOwner().Get())->GetWorldTranslation(), glm::vec2(4.0f, 0.0f));
  // The focus needs a few more ticks to finish and to give the camera back to its controller,
  // which is disabled while a focus runs.
  Tick(3);
  EXPECT_FALSE(feedback->IsFocusing());
  EXPECT_FALSE(controller->disabled);
}

TEST_F(GlobalFeedbackTest, RumbleEndsAtZeroAndRefusesNonFiniteValues) {
  auto& rumble = session->GetRumbleManager();
  feedback->RumbleController(1.0f, 0.2f);
  int frames = 0;
  float peak = 0.0f;
  while (feedback->IsRumbling() && frames < 10000) {
    // The motors are driven from the session's frame, so Tick alone would not do here.
    session->RunFrame();
    peak = std::max(peak, rumble.getLeftMotorMult());
    ++frames;
  }
  EXPECT_FALSE(feedback->IsRumbling());
  // Shows that the motor really ran; the 0 checked next would also hold if nothing had ever
  // started.
  EXPECT_GT(peak, 0.5f);
  EXPECT_EQ(rumble.getLeftMotorMult(), 0.0f);

  ::testing::internal::CaptureStderr();
  // A NaN is turned away at the call with a message, before any rumble starts.
  feedback->RumbleController(std::nanf(""), 1.0f);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("finite"), std::string::npos);
  EXPECT_FALSE(feedback->IsRumbling());
  // A length of 0 is accepted, but it is over after one frame with the motor at 0.
  feedback->RumbleController(1.0f, 0.0f);
  session->RunFrame();
  EXPECT_FALSE(feedback->IsRumbling());
  EXPECT_EQ(rumble.getLeftMotorMult(), 0.0f);
}

TEST_F(GlobalFeedbackTest, CancelsUndoOnlyARunningFocus) {
  Transform* t = TransformOf(controller->GetOwner().Get());
  t->SetWorldTranslation({2.0f, 2.0f});
  // With no focus running there is no earlier position to go back to, so the cancel must leave the
  // camera where it is.
  feedback->CancelAllEffects();
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(2.0f, 2.0f));
  feedback->FocusCamera({10.0f, 0.0f}, 1.0f, 1.0f);
  Tick(10);
  EXPECT_TRUE(controller->disabled);
  feedback->CancelFocusCamera();
  // The camera returns to where it was when the focus began, not to the origin, and its controller
  // takes over again.
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(2.0f, 2.0f));
  EXPECT_FALSE(controller->disabled);
  EXPECT_FALSE(feedback->IsFocusing());
}

TEST_F(GlobalFeedbackTest, VignetteFocusEasesAndZeroLengthsJump) {
  // Starting from (0, 0) makes the expected values plain: at half time x is about 0.293 and y half
  // of that.
  feedback->ChangeVinyetting({0.0f, 0.0f});
  feedback->FocusVinyetting({1.0f, 0.5f}, 1.0f);
  Tick(30);
  const float e = 1.0f - std::cos(0.5f * 3.1415927f * 0.5f);
  EXPECT_NEAR(feedback->GetVignette().x, e, 1e-3f);
  EXPECT_NEAR(feedback->GetVignette().y, 0.5f * e, 1e-3f);
  feedback->FocusVinyetting({0.2f, 0.1f}, 0.0f);
  Tick();
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(0.2f, 0.1f));
  // The hold of 0.05 s is 3 frames and both moves take no time: the first tick shows the first
  // target, and the sixth is past the hold and on the second.
  feedback->VinyetteInAndOut({0.9f, 0.9f}, 0.05f, {0.3f, 0.3f}, 0.0f);
  Tick();
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(0.9f, 0.9f));
  Tick(5);
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(0.3f, 0.3f));
}

TEST_F(GlobalFeedbackTest, InAndOutHoldsThenMovesToTheSecondTarget) {
  feedback->ChangeVinyetting({0.0f, 0.0f});
  // With a move time of 1 s each leg takes 0.5 s, or 30 frames, and the hold between them is
  // another 0.5 s.
  feedback->VinyetteInAndOut({1.0f, 0.0f}, 0.5f, {0.5f, 0.0f}, 1.0f);
  Tick(31);  // the first leg is half the move time, and ends exactly on the target
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(1.0f, 0.0f));
  Tick(27);  // held
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(1.0f, 0.0f));
  // 94 frames in all, past the two legs and the hold, which come to about 90.
  Tick(36);
  EXPECT_NEAR(feedback->GetVignette().x, 0.5f, 0.02f);
}

TEST_F(GlobalFeedbackTest, ChromaticShakeFadesUnlessItKeepsItsStrength) {
  struct Case {
    bool keeps;
    float expected;
  };
  // Without the flag the strength falls in a straight line over the 1 s, so one frame leaves 2 *
  // (1 - 1/60), about 1.967; with it the full 2 stays.
  for (Case c : {Case{false, 2.0f * (1.0f - kStep)}, Case{true, 2.0f}}) {
    feedback->ShakeChromatic(2.0f, 1.0f, c.keeps);
    Tick();
    const glm::vec2* offsets = feedback->GetChromaticOffsets();
    // The three offsets share one strength, so each has the same length and only the directions
    // differ.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::hypot(offsets[i].x, offsets[i].y), c.expected, 1e-4f) << c.keeps;
    // Three directions a third of a turn apart add up to nothing.
    EXPECT_NEAR(offsets[0].x + offsets[1].x + offsets[2].x, 0.0f, 1e-4f);
  }
  feedback->ShakeChromatic(2.0f, 0.0f);
  Tick();
  EXPECT_FALSE(feedback->IsChromaticShaking());
  EXPECT_EQ(feedback->GetChromaticOffsets()[0], glm::vec2(0.0f, 0.0f));
}

TEST_F(GlobalFeedbackTest, CancelAllRestoresTheVignetteAndClearsTheChromatic) {
  feedback->PulseVinyette({0.2f, 0.2f}, 0.1f, 5.0f);
  // Keeps its strength, so at the cancel the offsets are far from 0 and clearing them is a real
  // change.
  feedback->ShakeChromatic(1.0f, 5.0f, true);
  Tick(20);
  feedback->CancelAllEffects();
  EXPECT_EQ(feedback->GetVignette(), feedback->GetDefaultVignette());
  EXPECT_EQ(feedback->GetChromaticOffsets()[2], glm::vec2(0.0f, 0.0f));
  EXPECT_FALSE(feedback->IsChromaticShaking());
  // Both effects had been asked to run for 5 s; these further ticks show that the pulse no longer
  // writes to the vignette.
  Tick(10);
  EXPECT_EQ(feedback->GetVignette(), feedback->GetDefaultVignette());
}

TEST_F(GlobalFeedbackTest, StartMakesTheFadeSpriteAndALostOneIsRemadeWider) {
  // Set before the resource manager's setup below, so the setup runs with this folder; the fade
  // sprite's texture is checked by name further down.
  session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR "/";
  ::testing::internal::CaptureStderr();
  session->GetResourceManager().setup();
  ::testing::internal::GetCapturedStderr();
  // A space without a camera that has a controller makes no fade sprite.
  Space* other = session->CreateSpace("Other").Get();
  GlobalFeedback* own = other->GetGlobalFeedback();
  other->Update(kStep);
  EXPECT_FALSE(own->IsEnabled());
  EXPECT_EQ(own->GetFadeSprite().Get(), nullptr);
  // A camera whose controller has not registered yet: Start finds it and makes one.
  Space* third = session->CreateSpace("Third").Get();
  Object* view = third->CreateObject("Camera").Get();
  view->CreateComponent<Transform>();
  view->CreateComponent<Camera>();
  view->CreateComponent<CameraController>();
  own = third->GetGlobalFeedback();
  // Only the feedback is updated, not the space, so the new controller gets no update in which to
  // register first.
  own->Update(kStep, kStep);
  EXPECT_TRUE(own->IsEnabled());
  Object* made = own->GetFadeSprite().Get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "FadeSprite");
  // A sprite made at run time must stay out of saved levels.
  EXPECT_FALSE(made->serializable);
  EXPECT_EQ(made->GetComponent<Transform>()->GetWorldScale(), glm::vec2(300.0f, 300.0f));
  Sprite* sprite = made->GetComponent<Sprite>();
  EXPECT_EQ(sprite->GetZlayer(), GlobalFeedback::kFadeLayer);
  EXPECT_EQ(sprite->GetColor(), glm::vec4(0.0f));
  EXPECT_NE(sprite->getTexName().find("BlankBox.png"), std::string::npos) << sprite->getTexName();
  EXPECT_TRUE(sprite->vprop_GetTransparencySorted());
  EXPECT_NE(made->GetComponent<FadeInEffect>(), nullptr);
  EXPECT_NE(made->GetComponent<FadeOutEffect>(), nullptr);

  own->RecreateFadeSprite(0.25f);  // it still exists: only the alpha changes
  EXPECT_EQ(own->GetFadeSprite().Get(), made);
  EXPECT_EQ(sprite->GetColor(), glm::vec4(0.0f, 0.0f, 0.0f, 0.25f));
  made->Delete();
  // The deletion takes effect in this update, and only then is the handle empty. After it, made
  // and sprite point at nothing usable.
  third->Update(kStep);
  ASSERT_EQ(own->GetFadeSprite().Get(), nullptr);
  own->RecreateFadeSprite(0.4f);
  Object* remade = own->GetFadeSprite().Get();
  ASSERT_NE(remade, nullptr);
  // A sprite made again after a loss is 500 wide, while the one made at the start is 300.
  EXPECT_EQ(remade->GetComponent<Transform>()->GetWorldScale(), glm::vec2(500.0f, 500.0f));
  EXPECT_EQ(SpriteOf(own->GetFadeSprite())->GetColor(), glm::vec4(0.0f, 0.0f, 0.0f, 0.4f));
}

TEST_F(GlobalFeedbackTest, FadesInInAStraightLineAndOutEased) {
  // Off the origin, so the position check below proves that the fade sprite is placed on the
  // camera.
  TransformOf(controller->GetOwner().Get())->SetWorldTranslation({5.0f, -2.0f});
  struct Case {
    const char* what;
    std::function<void()> start;
    std::vector<std::pair<int, float>> alphaAfter;  // frames since the start, alpha (within 0.02)
  };
  // The eased way out at half time: cos(pi/4), about 0.707.
  const float quarterTurn = std::cos(3.1415927f * 0.25f);
  const Case cases[] = {
      {"in", [&] { feedback->FadeScreenIn(1.0f); }, {{30, 0.5f}, {31, 31.0f / 60.0f}, {61, 1.0f}, {90, 1.0f}}},
      {"out", [&] { feedback->FadeScreenOut(1.0f); }, {{30, quarterTurn}, {61, 0.0f}, {90, 0.0f}}},
      {"in and out", [&] { feedback->FadeScreenInAndOut(0.5f, 0.5f, 0.5f); },
       {{15, 0.5f}, {31, 1.0f}, {60, 1.0f}, {75, quarterTurn}, {95, 0.0f}}},
  };
  for (const Case& c : cases) {
    // Each case starts with no fade running and the sprite transparent, whatever the case before
    // it left behind.
    feedback->CancelFadeEffect();
    c.start();
    ASSERT_NE(Fade(), nullptr) << c.what;
    EXPECT_EQ(feedback->GetFadeSprite().Get()->GetComponent<Transform>()->GetWorldTranslation(),
              glm::vec2(5.0f, -2.0f))
        << c.what;
    int frames = 0;
    for (const auto& [at, alpha] : c.alphaAfter) {
      // The table counts frames from the start of the fade, so only the difference is stepped: for
      // "in" that is 30, 1, 30 and 29. The counts in a row must therefore rise.
      StepSpace(at - frames);
      frames = at;
      EXPECT_NEAR(Fade()->GetColor().a, alpha, 0.02f) << c.what << " after " << at << " frames";
      EXPECT_EQ(glm::vec3(Fade()->GetColor()), glm::vec3(0.0f)) << c.what << ": always black";
    }
  }
}

TEST_F(GlobalFeedbackTest, CancellingAFadeStopsItTransparent) {
  feedback->FadeScreenIn(1.0f);
  StepSpace(20);
  feedback->CancelFadeEffect();
  EXPECT_EQ(Fade()->GetColor(), glm::vec4(0.0f));
  // A fade that was only made transparent, but not stopped, would write a new alpha in these
  // frames.
  StepSpace(20);
  EXPECT_EQ(Fade()->GetColor(), glm::vec4(0.0f));
  feedback->ChangeFadeAlpha(0.6f);
  EXPECT_EQ(Fade()->GetColor(), glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
}

TEST_F(GlobalFeedbackTest, FlashesToggleOneIntervalAfterTheCallAndEndTransparent) {
  const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f}, blue{0.0f, 0.0f, 1.0f, 1.0f}, clear{0.0f}, dim{0.0f, 0.0f, 0.0f, 0.3f};
  struct Case {
    const char* what;
    std::function<void()> start;
    std::function<Sprite*()> sprite;
    // The first toggle shows the second colour, or transparent if none was given, and the second
    // toggle the first colour.
    glm::vec4 first, second;  // tints after the first and the second toggle
  };
  const Case cases[] = {
      {"screen, three arguments", [&] { feedback->FlashScreenColor(0.1f, 1.0f, red); }, [&] { return Fade(); },
       clear, red},
      {"screen, two colours", [&] { feedback->FlashScreenColor(0.1f, 1.0f, red, blue); }, [&] { return Fade(); },
       blue, red},
      {"background", [&] { feedback->FlashBackgroundColor(red, blue, 0.1f, 1.0f, -5); },
       [&] { return BackFlash(); }, blue, red},
      {"screen, interval past the length", [&] { feedback->FlashScreenColor(2.0f, 1.0f, red, blue); },
       [&] { return Fade(); }, dim, dim},
      {"background, interval past the length", [&] { feedback->FlashBackgroundColor(red, blue, 2.0f, 1.0f, 2); },
       [&] { return BackFlash(); }, dim, dim},
  };
  for (const Case& c : cases) {
    c.start();
    ASSERT_NE(c.sprite(), nullptr) << c.what;
    // No flash uses this tint, so as long as it is still there, nothing has written to the sprite.
    c.sprite()->SetTint(dim);
    // The interval of 0.1 s is 6 frames. The checks come after 5, 8 and 14 frames, before the
    // first toggle and after each of the first two, and the last one after 62, past the length of
    // 1 s. An interval of 2 s never toggles, but its end still clears the tint.
    Tick(5);
    EXPECT_EQ(c.sprite()->GetColor(), dim) << c.what << ": nothing before the first interval";
    Tick(3);
    EXPECT_EQ(c.sprite()->GetColor(), c.first) << c.what;
    Tick(6);
    EXPECT_EQ(c.sprite()->GetColor(), c.second) << c.what;
    Tick(48);
    EXPECT_FALSE(feedback->IsScreenFlashing() || feedback->IsBackgroundFlashing()) << c.what;
    EXPECT_EQ(c.sprite()->GetColor(), clear) << c.what;
  }
  // The last case asked for layer 2, so the sprite made for the earlier background flash has moved
  // from -5.
  EXPECT_EQ(BackFlash()->GetZlayer(), 2);
}

TEST_F(GlobalFeedbackTest, CancelAllLeavesTheBackgroundFlashRunning) {
  const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f}, blue{0.0f, 0.0f, 1.0f, 1.0f};
  feedback->FlashBackgroundColor(red, blue, 0.1f, 1.0f, 0);
  feedback->FadeScreenIn(1.0f);
  Tick(8);
  EXPECT_EQ(BackFlash()->GetColor(), blue);
  feedback->CancelAllEffects();
  // The cancel clears the tint but leaves the flash's timer running, so the next toggle after 14
  // ticks brings the red back.
  EXPECT_EQ(BackFlash()->GetColor(), glm::vec4(0.0f));
  EXPECT_EQ(Fade()->GetColor(), glm::vec4(0.0f));
  EXPECT_TRUE(feedback->IsBackgroundFlashing());
  Tick(6);
  EXPECT_EQ(BackFlash()->GetColor(), red);
}

TEST_F(GlobalFeedbackTest, BackgroundColourMakesItsSpriteOnTheLayerGiven) {
  feedback->ChangeBackGroundColor({0.2f, 0.4f, 0.6f, 1.0f}, 7);
  Object* made = feedback->GetBackFlashSprite().Get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "BackFlashSprite");
  EXPECT_EQ(made->GetComponent<Transform>()->GetWorldScale(), glm::vec2(300.0f, 300.0f));
  EXPECT_EQ(BackFlash()->GetZlayer(), 7);
  EXPECT_EQ(BackFlash()->GetColor(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  feedback->ChangeBackGroundColor({1.0f, 1.0f, 1.0f, 1.0f}, -3);
  // The second call keeps the same object and changes only its tint and layer.
  EXPECT_EQ(feedback->GetBackFlashSprite().Get(), made);
  EXPECT_EQ(BackFlash()->GetZlayer(), -3);
}

TEST_F(GlobalFeedbackTest, FadingOutWithNoCameraEndsEarly) {
  TransformOf(controller->GetOwner().Get())->GetOwner()->Delete();
  // After this update the camera is gone, and controller with it.
  StepSpace();
  // Gives a fade sprite with a known alpha whether or not one was made before.
  feedback->RecreateFadeSprite(0.2f);
  feedback->FadeScreenOut(1.0f);
  // The refused fade leaves the alpha as it was, so a fade out without a camera does not clear the
  // screen.
  EXPECT_EQ(Fade()->GetColor().a, 0.2f);
  EXPECT_FALSE(feedback->GetFadeSprite().Get()->GetComponent<FadeOutEffect>()->IsArmed());
}

// The intervals and lengths below fall between frames (1/60 s), so each toggle
// lands on one frame whatever the rounding of the summed steps.

TEST_F(GlobalFeedbackTest, AClearColourFlashShowsAtOnceThenAlternatesAndEndsOnTheDefault) {
  // Taken before the flash, since this is the colour it has to come back to.
  const glm::vec4 base = space->clearColor;
  const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  Tick();
  feedback->FlashClearColor(red, 0.105f, 0.355f);
  EXPECT_EQ(space->clearColor, red);
  // Toggles after 0.105, 0.21 and 0.315 s (frames 7, 13, 19); over after frame 22.
  for (int frame = 1; frame <= 30; ++frame) {
    Tick();
    // Shown from the call until the toggle in frame 7, hidden until frame 13, shown until frame
    // 19. The length of 0.355 s lies between frames 21 and 22, so from frame 22 on the default
    // colour is back for good.
    const bool shown = frame < 7 || (frame >= 13 && frame < 19);
    EXPECT_EQ(space->clearColor, shown && frame < 22 ? red : base) << "frame " << frame;
  }
}

TEST_F(GlobalFeedbackTest, AStutterSeriesStuttersOnceAnIntervalForItsLength) {
  Tick();
  feedback->StutterTime(0.5f, 0.105f, 0.03f);
  // A stutter at each interval (0.105, 0.21, 0.315, 0.42 s) lasting 0.03 real
  // seconds: its own frame and the next; the series ends after 0.5 s.
  std::vector<int> slowed;
  // 45 frames run well past the 0.5 s, so a stutter after the end of the series would be caught.
  for (int frame = 1; frame <= 45; ++frame) {
    Tick();
    if (space->timeScale < 0.5f) {
      EXPECT_FLOAT_EQ(space->timeScale, GlobalFeedback::kStutterTimeScale);
      slowed.push_back(frame);
    }
  }
  // In frames the intervals end at 6.3, 12.6, 18.9 and 25.2, each rounded up to the next whole
  // frame. The list only comes out like this if the intervals count real seconds; slowed ones
  // would push the later stutters back. Each frame stands alone because the stutter is over by the
  // end of the next.
  EXPECT_EQ(slowed, (std::vector<int>{7, 13, 19, 26}));
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
}

TEST_F(GlobalFeedbackTest, AChromaticSeriesShakesATenthOfASecondEachIntervalThenClears) {
  Tick();
  // The third argument picks the overload: a number, as here, makes a series of interval, strength
  // and length, while a bool makes one shake of strength and length.
  feedback->ShakeChromatic(0.13f, 3.0f, 0.42f);
  const auto strength = [&] {
    const glm::vec2* offsets = feedback->GetChromaticOffsets();
    return std::hypot(offsets[0].x, offsets[0].y);
  };
  // Shakes start at 0.13, 0.26 and 0.39 s (frames 8, 16, 24) and fade over 0.1 s;
  // the series ends after 0.42 s (frame 26).
  struct Expect {
    int frame;
    float strength;
  };
  // A shake started in one frame first shows in the next, having lost a sixth of its strength: 3 *
  // (1 - 1/6) = 2.5, then 1.5 after three frames and 0 after six. In frame 26 the last shake would
  // still stand at 2, but the end of the series clears it.
  int frame = 0;
  for (const Expect e : {Expect{8, 0.0f}, Expect{9, 2.5f}, Expect{11, 1.5f}, Expect{15, 0.0f}, Expect{17, 2.5f},
                         Expect{25, 2.5f}, Expect{26, 0.0f}, Expect{40, 0.0f}}) {
    while (frame < e.frame) {
      Tick();
      ++frame;
    }
    EXPECT_NEAR(strength(), e.strength, 1e-3f) << "frame " << e.frame;
  }
  EXPECT_FALSE(feedback->IsChromaticShaking());
}

// Each leg lasts half the move time and eases without a clamp: the frame that
// crosses a leg's end keeps the fraction it has.
TEST_F(GlobalFeedbackTest, ZoomThereAndBackEasesOutHoldsAndEasesHome) {
  controller->GoalZoom = 3.0f;  // a zoom left behind: the move starts from the default
  feedback->ZoomCameraThenBack(2.25f, 0.5f, 0.2f);
  const auto eased = [](float from, float to, int frames) {
    // The fraction is left unclamped here as well. After 16 frames of a 15-frame leg it is about
    // 1.067, which eases to about 1.105, so the zoom passes its target of 2.25 and stands near
    // 2.355.
    return from + (to - from) * (1.0f - std::cos(frames * kStep / 0.25f * 3.1415927f * 0.5f));
  };
  Tick(9);
  EXPECT_NEAR(controller->GoalZoom, eased(1.25f, 2.25f, 9), 1e-4f);
  Tick(7);  // frame 16 crosses 0.25 s
  EXPECT_NEAR(controller->GoalZoom, eased(1.25f, 2.25f, 16), 1e-4f);
  Tick(13);  // held past 0.2 s
  EXPECT_NEAR(controller->GoalZoom, eased(1.25f, 2.25f, 16), 1e-4f);
  // The return is measured from 2.25 itself, not from the 2.355 that was held, so the zoom jumps
  // slightly as the way back begins.
  Tick(6);  // the way back starts from the target
  EXPECT_NEAR(controller->GoalZoom, eased(2.25f, 1.25f, 6), 1e-4f);
  Tick(10);
  // The same overshoot on the way home: 2.25 - 1.105, about 1.145, below the default of 1.25. It
  // stays there, as the next ticks show.
  EXPECT_NEAR(controller->GoalZoom, eased(2.25f, 1.25f, 16), 1e-4f);
  Tick(10);
  EXPECT_NEAR(controller->GoalZoom, eased(2.25f, 1.25f, 16), 1e-4f) << "still moving after the way back";
}

TEST_F(GlobalFeedbackTest, ShakesAddedAfterACancelAddToTheValuesBeforeIt) {
  feedback->SetCameraShake(1.0f, 2.0f, 3.0f);
  feedback->CancelShakeEffect();
  // The cancel ends the shake by its remaining time; frequency and amplitude are kept for a later
  // addition.
  EXPECT_FLOAT_EQ(controller->shakeRemaining, 0.0f);
  feedback->AddCameraShake(0.5f, 0.25f, 1.0f);
  // The frequencies add up to 1 + 0.5 = 1.5, which is 105 in the controller's unit, and the
  // amplitudes to 2.25. The duration is the new 1 s alone, not 3 + 1.
  EXPECT_FLOAT_EQ(controller->shakeFrequency, 1.5f * 70.0f);  // the controller's own unit
  EXPECT_FLOAT_EQ(controller->shakeAmplitude, 2.25f);
  EXPECT_FLOAT_EQ(controller->shakeDuration, 1.0f);
}

TEST_F(GlobalFeedbackTest, ATimeScaleChangeMovesTheLowPassWithIt) {
  AudioSystem* audio = space->GetSoundSpace();
  ASSERT_NE(audio, nullptr);
  AudioEffect* lowPass = audio->GetDSP(static_cast<FMOD_DSP_TYPE>(MY_LOWPASS));
  ASSERT_NE(lowPass, nullptr);
  // Slowed first and then back to normal, so the filter is seen to follow the scale both ways
  // while its mix stays at 0.8 wet and 0.2 dry.
  for (const float scale : {0.4f, 1.0f}) {
    feedback->ChangeTimeStep(scale);
    EXPECT_FLOAT_EQ(space->timeScale, scale);
    EXPECT_FLOAT_EQ(lowPass->intensity, scale);
    float pre = 0.0f, post = 0.0f, dry = 0.0f;
    lowPass->dsp->getWetDryMix(&pre, &post, &dry);
    EXPECT_FLOAT_EQ(post, 0.8f);
    EXPECT_NEAR(dry, 0.2f, 1e-6f);
  }
}

}  // namespace
}  // namespace QX::Testing
