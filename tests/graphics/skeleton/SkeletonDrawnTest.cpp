#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "../sprites/SpriteSceneSupport.h"
#include "OffscreenFrame.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/Skeleton.h"

namespace QX {
namespace {

using testing::Frame;
using testing::OffscreenFrame;
using testing::Rgba;

constexpr int kTolerance = 12;
// 8 x 8 world units over the 64-pixel target: 8 pixels a unit, the origin at pixel 32.
const glm::mat4 kWorld = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, -1.0f, 1.0f);
int Pixel(float world) { return int(32.0f + world * 8.0f); }

class SkeletonDrawnTest : public testing::SpriteScene {
 protected:
  Frame Draw() { return DrawScene(64, {0.0f, 0.0f, 0.0f, 1.0f}, kWorld); }
};

// The fixture's leg (a blue region of its page) drawn through its sub-object's sprite.
TEST_F(SkeletonDrawnTest, TheMeshSlotIsDrawnWhereThePosePutsIt) {
  session->GetConfig()["ASSET_DIR"] = QX_FIXTURES_DIR "/skeleton";
  GameObjHandle rig = space->CreateObject("Rig");
  rig->CreateComponent<Transform>()->SetWorldTranslation({-1.0f, 0.0f});
  rig->CreateComponent<Skeleton>("skeleton.atlas", "skeleton.json", "NOT SET", 0.25f);
  rig->InitializeObject();
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  ASSERT_FALSE(skeleton->DidInitializationFail());
  skeleton->Update(0.0f);
  Frame frame = Draw();
  skeleton->Update(0.0f);
  frame = Draw();
  const Rgba blue{60, 140, 200, 255}, black{0, 0, 0, 255};
  // The leg runs 2.5 units along +x from the owner, half a unit wide.
  EXPECT_TRUE(frame.PixelNear(Pixel(0.25f), Pixel(0.0f), blue, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(1.0f), Pixel(0.0f), blue, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(-2.0f), Pixel(0.0f), black, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(0.25f), Pixel(1.5f), black, kTolerance));
  // Flipped, it runs the other way.
  skeleton->SetFlip(true);
  skeleton->Update(0.0f);
  frame = Draw();
  EXPECT_TRUE(frame.PixelNear(Pixel(-2.5f), Pixel(0.0f), blue, kTolerance));
  EXPECT_TRUE(frame.PixelNear(Pixel(0.25f), Pixel(0.0f), black, kTolerance));
}

}  // namespace
}  // namespace QX
