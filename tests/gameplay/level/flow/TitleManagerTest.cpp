// The title card: stages of 0.4, 0.5, 2.0, 2.5 and 1.8 s and a frame for
// each change, then a full switch to "Asylum_Sewers.json" (a fixture here).
#include <cmath>
#include <string>

#include "../LevelObjectWorld.h"
#include "core/Tnt.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/TitleManager.h"
#include "gameplay/player/CameraController.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// Runs the title sequence from its set-up to the switch into the next level and checks its timing,
// its animation and its behaviour when objects are missing. SetUp places a title, a marker and a
// light, then a TitleManager that finds them by name. The lookup happens in an update and not in
// InitializeObject, so tests can still change the names afterwards. The expected number of frames
// is worked out by summing time in floats just as the component does, and the switch itself is
// observed through the space's LevelSwitchManager.
class TitleManagerTest : public LevelObjectWorld {
 protected:
  void SetUp() override {
    LevelObjectWorld::SetUp();
    // The sequence ends by loading this level, so it must exist among the assets. Overwriting lets
    // SetUp run a second time within one test even if the earlier copy is still there.
    fs::copy_file(QX_FIXTURES_DIR "/startup/Asylum_Sewers.json", assets / "Levels" / "Asylum_Sewers.json",
                  fs::copy_options::overwrite_existing);
    title = Make("Title", {2.0f, 1.0f}, 0, {0.4f, 0.1f});
    titleSprite = title->CreateComponent<Sprite>();
    titleFade = title->CreateComponent<FadeOutEffect>();
    title->InitializeObject();
    marker = Make("Marker", {-8.0f, 1.0f}, 0, {1.0f, 8.0f});
    marker->CreateComponent<Sprite>();
    markerFade = marker->CreateComponent<FadeOutEffect>();
    marker->InitializeObject();
    light = Make("Light", {-20.0f, 4.0f}, 0);
    light->CreateComponent<LightComponent>();
    light->InitializeObject();
    Object* o = Make("TitleManager", {0.0f, 0.0f}, 0);
    manager = o->CreateComponent<TitleManager>();
    manager->Active = true;
    manager->TitleFirstGoalSize = {20.0f, 5.0f};
    manager->Marker_GoalScale = {1.5f, 8.0f};
    manager->LightEndPosition = {20.0f, 4.0f};
    manager->SlightTitleGoalSize = {22.0f, 5.5f};
    // These three names must match the ones given to Make above, since they are the manager's only
    // link to the objects.
    manager->TitleObjectName = "Title";
    manager->MarkerObjectName = "Marker";
    manager->LightName = "Light";
    o->InitializeObject();
  }
  LevelSwitchManager* Switch() { return space->GetLevelSwitchManager(); }
  // The frames the sequence takes as the component counts them: one to set
  // up, one for stage 0, then each stage's timer in floats until it passes its length.
  static int ExpectedFrames() {
    int frames = 2;
    for (float length : {0.4f, 0.5f, 2.0f, 2.5f, 1.8f}) {
      float timer = 0.0f;
      // The comparison is strict, so a stage whose summed time equals its length runs one more
      // frame. 0.4 s is 24 steps of 1/60 s, and float rounding decides whether the 24th passes it
      // or a 25th is needed. Summing in double, or computing length * 60, could therefore
      // miscount.
      do {
        timer += kStep;
        ++frames;
      } while (!(timer > length));
    }
    return frames;
  }
  // Frames until the switch to the sewers starts; -1 if it does not within `limit`.
  int FramesUntilTheSwitch(int limit) {
    // The step comes before the check, so the result counts from 1 and includes the frame in which
    // the switch starts.
    for (int frame = 1; frame <= limit; ++frame) {
      Steps(1);
      if (Switch()->GetIsSwitchintg()) return frame;
    }
    return -1;
  }

  Object* title = nullptr;
  Sprite* titleSprite = nullptr;
  FadeOutEffect* titleFade = nullptr;
  Object* marker = nullptr;
  FadeOutEffect* markerFade = nullptr;
  Object* light = nullptr;
  TitleManager* manager = nullptr;
};

TEST_F(TitleManagerTest, TheSequenceTakesSevenPointTwoSecondsAndAFramePerStage) {
  const int expected = ExpectedFrames();
  // The lengths add up to 7.2 s, or 24 + 30 + 120 + 150 + 108 = 432 frames. Each of the five
  // stages may need one frame more through rounding, hence the upper bound.
  EXPECT_GE(expected, 2 + 432);
  EXPECT_LE(expected, 2 + 432 + 5);
  EXPECT_EQ(FramesUntilTheSwitch(600), expected);
  EXPECT_EQ(Switch()->GetLastLevelLoaded(), "Asylum_Sewers.json");
  EXPECT_EQ(manager->GetStage(), 6);
  // The switch starts on entering stage 6, but Active is cleared only by the update after that.
  Steps(1);
  EXPECT_FALSE(manager->Active) << "stage 6 ends the sequence";
  // The full switch loads the level after its fade.
  Steps(120);
  EXPECT_NE(space->GetObjectByName("SewerMarker").Get(), nullptr);
  EXPECT_EQ(complaints, "");
}

TEST_F(TitleManagerTest, SetUpMakesTheCameraAndHidesTheMarker) {
  // Set-up happens in the first update, so a single step is enough to show its results and stage 0
  // has not yet run.
  Steps(1);
  Object* camera = space->GetObjectByName("Camera").Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetComponent<CameraController>()->defaultZoom, 1.0f);
  EXPECT_NEAR(space->clearColor.r, 0.0784314f, 1e-7f);
  EXPECT_EQ(space->clearColor.a, 1.0f);
  // Only the width is collapsed; the height of 8 stays, so the marker can later open sideways.
  EXPECT_EQ(ScaleOf(marker), glm::vec2(0.0f, 8.0f));
  EXPECT_EQ(manager->GetStage(), 0);
}

TEST_F(TitleManagerTest, TheTitleGrowsInPlaceTheMarkerJoinsItAndBothFade) {
  const auto runUntilStage = [&](int stage) {
    // The cap makes a sequence that stalls fail the checks that follow instead of looping for
    // ever.
    for (int k = 0; k < 600 && manager->GetStage() < stage; ++k) Steps(1);
  };
  runUntilStage(2);
  Steps(10);
  // Progress comes from the component's own timer, so the check does not depend on how the frame
  // that enters the stage is counted.
  const float p = manager->GetStageTimer() / 0.5f;
  // The curve starts flat and steepens: a third of the way through, e is 1 - cos(30 degrees) =
  // 0.134 and the width is about 3.03, where a linear growth would be at 6.93.
  const float e = 1.0f - std::cos(p * 3.1415927f * 0.5f);
  EXPECT_NEAR(ScaleOf(title).x, 0.4f + (20.0f - 0.4f) * e, 1e-4f) << "eased in";
  EXPECT_EQ(At(title), glm::vec2(2.0f, 1.0f)) << "held in place while it grows";
  runUntilStage(3);
  const glm::vec2 grown = ScaleOf(title);
  EXPECT_NEAR(grown.x, 20.0f, 0.6f);
  runUntilStage(4);
  // Each frame leaves 1 - 3/60 = 0.95 of the gap. After 120 frames about 0.002 of the 1.5 is left,
  // roughly 0.003, which is inside the tolerance.
  EXPECT_NEAR(ScaleOf(marker).x, 1.5f, 0.01f) << "two seconds closing on the goal at 3 per second";
  EXPECT_EQ(marker->GetParent(), title->GetHandle());
  runUntilStage(5);
  EXPECT_NEAR(At(light).x, 20.0f, 0.5f) << "the ease is not clamped past its end";
  EXPECT_TRUE(titleFade->IsArmed());
  EXPECT_TRUE(markerFade->IsArmed());
  // The manager overwrites this field while it runs, so from here on it no longer holds the size
  // set in SetUp. A title at 22 by 5.5 would give a goal of 21 by 5.
  EXPECT_NEAR(manager->SlightTitleGoalSize.x, ScaleOf(title).x - 1.0f, 1e-4f) << "reused as the shrink goal";
  EXPECT_NEAR(manager->SlightTitleGoalSize.y, ScaleOf(title).y - 0.5f, 1e-4f);
}

TEST_F(TitleManagerTest, AQuickSwitchFreezesItAndInactiveDoesNothing) {
  // 40 frames end inside stage 2, where both the stage and a running timer would visibly advance
  // if the switch did not hold them.
  Steps(40);
  const int stage = manager->GetStage();
  const float timer = manager->GetStageTimer();
  Switch()->QuickLoadLevel("Asylum_Sewers.json");
  Steps(1);
  EXPECT_EQ(manager->GetStage(), stage);
  EXPECT_EQ(manager->GetStageTimer(), timer);

  // Called by hand to get a fresh world within the same test; the framework's own TearDown then
  // cleans up this second one.
  TearDown();
  SetUp();
  manager->Active = false;
  Steps(30);
  // The camera is made by the set-up update, so its absence shows that not even set-up ran.
  EXPECT_EQ(space->GetObjectByName("Camera").Get(), nullptr);
  EXPECT_EQ(manager->GetStage(), 0);
}

TEST_F(TitleManagerTest, MissingObjectsAreNamedOnceAndTheSwitchStillComes) {
  manager->TitleObjectName = "NoTitle";
  manager->LightName = "NoLight";
  // The stages run on time alone, so missing objects must not shorten or lengthen the sequence.
  EXPECT_EQ(FramesUntilTheSwitch(600), ExpectedFrames());
  EXPECT_EQ(Lines(complaints, "\"NoTitle\""), 1) << complaints;
  EXPECT_EQ(Lines(complaints, "\"NoLight\""), 1) << complaints;
  // One line for each missing object and no more, although the sequence runs for hundreds of
  // updates.
  EXPECT_EQ(Lines(complaints, "TitleManager"), 2) << complaints;
  EXPECT_TRUE(markerFade->IsArmed()) << "the marker still fades";
}

TEST_F(TitleManagerTest, AMarkerWithoutAFadeIsNamed) {
  Object* bare = Place("BareMarker", {-8.0f, 1.0f}, 0);
  // The object is found this time but lacks the component, a different complaint from a missing
  // name, and again given only once.
  manager->MarkerObjectName = "BareMarker";
  EXPECT_EQ(FramesUntilTheSwitch(600), ExpectedFrames());
  EXPECT_EQ(Lines(complaints, "\"BareMarker\" has no FadeOutEffect"), 1) << complaints;
  EXPECT_NE(bare, nullptr);
}

}  // namespace
}  // namespace QX::Testing
