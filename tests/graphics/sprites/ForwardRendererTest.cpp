/*
 * Draws small scenes through the forward renderer and checks the pixels read back, along with how
 * a sprite is queued, batched and let go. Sprites are placed in world units, and one fixed
 * projection maps them to pixels, so each expected colour can be worked out from a sprite's
 * position and size. The last test compares two frames with each other, one composited only where
 * sprites drew and one over the whole screen.
 */
#include "graphics/ForwardRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenFrame.h"
#include "SpriteSceneSupport.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {
namespace {

using testing::Frame;
using testing::OffscreenFrame;
using testing::Rgba;

constexpr int kSize = 64;  // the hidden window's size, which the renderer's targets take
constexpr int kTolerance = 4;
// 8 x 8 world units over the 64-pixel target: 8 pixels a unit, the origin at pixel 32.
const glm::mat4 kWorld = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, -1.0f, 1.0f);

int Pixel(float world) { return int(32.0f + world * 8.0f); }

class ForwardRendererTest : public testing::SpriteScene {
 protected:
  // The texture is plain white, so the tint alone decides the colour of the square.
  Sprite* Tinted(glm::vec2 position, int layer, glm::vec4 tint, glm::vec2 scale = {1, 1}) {
    Sprite* sprite = MakeSprite(position, scale, layer, testing::FixtureTexture("white_8x8.png"));
    sprite->SetTint(tint);
    return sprite;
  }
  Frame Draw(glm::vec4 clear) { return DrawScene(kSize, clear, kWorld); }
};

TEST_F(ForwardRendererTest, AddingASpriteBatchesItAtOnce) {
  // A renderer of the test's own, apart from the scene's. It is reset before it goes out of scope,
  // so the sprite, which outlives it, keeps no pointer to a deleted batch.
  ForwardRenderer renderer;
  Sprite* sprite = MakeSprite({0, 0});
  renderer.AddSpriteToRender(sprite);
  EXPECT_TRUE(renderer.IsInitialized());
  EXPECT_NE(sprite->batch, nullptr);
  EXPECT_TRUE(renderer.GetAddQueue().empty());
  renderer.Update();
  EXPECT_TRUE(sprite->batch->IsInitialized());
  renderer.Reset();
  EXPECT_EQ(sprite->batch, nullptr);
}

TEST_F(ForwardRendererTest, TintedSquaresStandInLayerOrderOverTheClearColour) {
  Tinted({-2, 0}, 0, {1, 0, 0, 1});
  Tinted({0, 0}, 1, {0, 1, 0, 1});
  Tinted({0.5f, 0}, 2, {0, 0, 1, 1});
  Sprite* below = Tinted({0.5f, 2}, 2, {1, 1, 0, 1});
  Tinted({0, 2}, 1, {1, 0, 1, 1})->transparent_layer = false;
  (void)below;
  const Frame frame = Draw({0.2f, 0.2f, 0.2f, 1.0f});
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, grey{51, 51, 51, 255};
  EXPECT_TRUE(frame.PixelNear(Pixel(-2), Pixel(0), red, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(-0.25f), Pixel(0), green, kTolerance));
  // The green square covers x from -0.5 to 0.5 and the blue one from 0 to 1, so both lie under
  // 0.25 and the higher layer must win.
  EXPECT_TRUE(frame.PixelNear(Pixel(0.25f), Pixel(0), blue, kTolerance)) << "layer 2 over layer 1";
  EXPECT_TRUE(frame.PixelNear(Pixel(0.75f), Pixel(0), blue, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(-3.5f), Pixel(-3.5f), grey, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(3), Pixel(-2), grey, kTolerance));
  // The red square starts at pixel 12 across and 28 up and is 8 pixels wide. One pixel is left out
  // on each side, which gives the 6 by 6 region.
  EXPECT_TRUE(frame.RegionNear(Pixel(-2.5f) + 1, Pixel(-0.5f) + 1, 6, 6, red, kTolerance));
}

TEST_F(ForwardRendererTest, TransparentLayersDrawBeforeOpaqueOnesOfTheSameLayer) {
  Sprite* clearOne = Tinted({0, 0}, 1, {1, 0, 0, 1});
  clearOne->vprop_SetTransparencySorted(true);
  Tinted({0, 0}, 1, {0, 1, 0, 1});
  const Frame frame = Draw({0, 0, 0, 1});
  // Both squares cover the same pixels, so green here means that the sorted red one was painted
  // first and then covered.
  EXPECT_TRUE(frame.PixelNear(Pixel(0), Pixel(0), Rgba{0, 255, 0, 255}, kTolerance));
}

TEST_F(ForwardRendererTest, AnAnimatedSpriteShowsItsSheetCell) {
  Sprite* sprite = MakeSprite({0, 0}, {4, 4}, 0, testing::FixtureTexture("sheet_4x2_256x128.png"));
  sprite->flubdate();
  auto* animation = sprite->GetOwner()->CreateComponent<SpriteAnimation>();
  animation->Initialize();
  animation->SetAnimation(4, 2, 0.1f, 0, 7);
  animation->SetAnimationFrame(5);  // second row, second column: cyan
  const Frame frame = Draw({0, 0, 0, 1});
  // The quad spans 32 pixels from pixel 16. The region starts at 20 and is 24 wide, which keeps it
  // 4 pixels clear of the edges, where neighbouring cells could blend in.
  EXPECT_TRUE(frame.RegionNear(Pixel(-1.5f), Pixel(-1.5f), 24, 24, Rgba{0, 255, 255, 255}, kTolerance));
  animation->SetAnimationFrame(2);  // first row, third column: blue
  const Frame next = Draw({0, 0, 0, 1});
  EXPECT_TRUE(next.RegionNear(Pixel(-1.5f), Pixel(-1.5f), 24, 24, Rgba{0, 0, 255, 255}, kTolerance));
}

TEST_F(ForwardRendererTest, TheCompositeRunOnlyWhereSpritesDrewGivesTheWholeScreenFrame) {
  const glm::vec4 clear{0.2f, 0.3f, 0.4f, 1.0f};
  Renderer().SetVignette({0.6f, 0.3f});
  // Nothing drawn: the frame is the clear colour.
  EXPECT_EQ(Draw(clear).CountNear(Rgba{51, 77, 102, 255}, 1), kSize * kSize);
  // Turned, half off the edge, and a sliver: their corners are where the
  // box is tightest.
  Tinted({-1, 1}, 0, {1, 0, 0, 1}, {2, 1})->GetOwner()->GetComponent<Transform>()->SetRotation(0.5f);
  Tinted({3.8f, -1}, 1, {0, 1, 0, 0.5f}, {1, 3});
  Tinted({0, -3}, 2, {1, 1, 1, 1}, {0.1f, 0.1f});
  const Frame part = Draw(clear);
  // The same composite given as the level's own runs over every pixel.
  space->rendererSettings.deferred_vert = Shaders::screen_vert.source;
  space->rendererSettings.deferred_frag = Shaders::composite_frag.source;
  // The renderer is initialised again so that it takes the shader sources set just above.
  ASSERT_TRUE(Renderer().Initialize());
  const Frame whole = Draw(clear);
  // The tolerance is zero: a single pixel that the smaller composite missed or changed would be
  // counted.
  EXPECT_EQ(part.Count([&](int x, int y, Rgba colour) { return !colour.Near(whole.At(x, y), 0); }), 0);
  // These two bounds keep the comparison meaningful. Of 4096 pixels more than 100 must differ from
  // the clear colour, so something was drawn, and more than half must equal it, so much of the
  // screen lay outside the sprites.
  EXPECT_LT(part.CountNear(Rgba{51, 77, 102, 255}, 1), kSize * kSize - 100);
  EXPECT_GT(part.CountNear(Rgba{51, 77, 102, 255}, 1), kSize * kSize / 2);
}

}  // namespace
}  // namespace QX
