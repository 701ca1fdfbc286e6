// The screen fades and flashes as drawn: a white square under the fade
// sprite, read back from an offscreen target after fixed 1/60 s updates.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "../../../graphics/sprites/SpriteSceneSupport.h"
#include "OffscreenFrame.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"

namespace QX {
namespace {

using testing::Frame;
using testing::Rgba;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kTolerance = 6;
// 8 x 8 world units over the 64-pixel target; the square fills the middle.
const glm::mat4 kWorld = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, -1.0f, 1.0f);

class ScreenFadeDrawnTest : public testing::SpriteScene {
 protected:
  void SetUp() override {
    SpriteScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    MakeSprite({0.0f, 0.0f}, {4.0f, 4.0f}, 0, testing::FixtureTexture("white_8x8.png"));
    // The camera the feedback works with; the drawing uses its own fixed view.
    GameObjHandle camera = space->CreateObject("Camera");
    camera->CreateComponent<Transform>();
    camera->CreateComponent<Camera>();
    camera->CreateComponent<CameraController>();
    camera->InitializeObject();
    feedback = space->GetGlobalFeedback();
    feedback->ChangeVinyetting({0.5f, 0.5f});  // equal edges: no vignette darkens the corners
  }

  void Step(int n) {
    for (int i = 0; i < n; ++i) space->Update(kStep);
  }
  // The middle of the square and a corner outside it (the clear colour).
  std::pair<Rgba, Rgba> Draw() {
    const Frame frame = DrawScene(64, {0.0f, 0.0f, 1.0f, 1.0f}, kWorld);
    return {frame.At(32, 32), frame.At(2, 2)};
  }

  GlobalFeedback* feedback = nullptr;
};

// A grey level g of white under black at alpha a: 255 (1 - a).
int Under(float alpha) { return int(255.0f * (1.0f - alpha) + 0.5f); }

TEST_F(ScreenFadeDrawnTest, FadesDarkenAndOpenTheWholeView) {
  const float eased = std::cos(3.1415927f * 0.25f);
  struct Case {
    const char* what;
    std::function<void()> start;
    std::vector<std::pair<int, float>> alphaAfter;  // frames since the start, the fade's alpha
  };
  const Case cases[] = {
      {"to black", [&] { feedback->FadeScreenIn(0.5f); }, {{0, 0.0f}, {15, 0.5f}, {31, 1.0f}}},
      {"from black", [&] { feedback->FadeScreenOut(0.5f); }, {{15, eased}, {31, 0.0f}}},
  };
  for (const Case& c : cases) {
    c.start();
    int frames = 0;
    for (const auto& [at, alpha] : c.alphaAfter) {
      Step(at - frames);
      frames = at;
      const auto [middle, corner] = Draw();
      const int grey = Under(alpha);
      EXPECT_TRUE(middle.Near(Rgba{grey, grey, grey, 255}, kTolerance)) << c.what << " " << at << ": " << middle;
      // Black or clear over the whole view, the clear colour too.
      if (alpha == 0.0f || alpha == 1.0f) {
        EXPECT_TRUE(corner.Near(Rgba{0, 0, grey, 255}, kTolerance)) << c.what << " " << at << ": " << corner;
      }
    }
  }
}

TEST_F(ScreenFadeDrawnTest, AScreenFlashShowsItsColourOnTheSecondToggle) {
  feedback->FlashScreenColor(0.1f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f});
  Step(8);  // first toggle: transparent
  EXPECT_TRUE(Draw().first.Near(Rgba{255, 255, 255, 255}, kTolerance));
  Step(6);  // second: the colour over everything
  const auto [middle, corner] = Draw();
  EXPECT_TRUE(middle.Near(Rgba{255, 0, 0, 255}, kTolerance)) << middle;
  EXPECT_TRUE(corner.Near(Rgba{255, 0, 0, 255}, kTolerance)) << corner;
  Step(50);  // over: clear again
  EXPECT_TRUE(Draw().second.Near(Rgba{0, 0, 255, 255}, kTolerance));
}

}  // namespace
}  // namespace QX
