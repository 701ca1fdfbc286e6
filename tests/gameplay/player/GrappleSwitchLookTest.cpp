// The lever as the lit frame draws it: the levels give its base a blank
// sprite, and the lever shows its base's own picture on it, not a white box.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "../../graphics/sprites/PictureCoverage.h"
#include "gameplay/player/GrappleSwitch.h"

namespace QX {
namespace {

constexpr int kSize = 64;  // the target, the renderer's own size

using GrappleSwitchLook = testing::LitSpriteScene;

TEST_F(GrappleSwitchLook, TheBaseShowsItsOwnPictureOverTheBlankTheLevelGaveIt) {
  GameObjHandle object = space->CreateObject("Lever");
  object->CreateComponent<Transform>();
  object->CreateComponent<Sprite>()->texture_name = "Blank.png";
  GrappleSwitch* lever = object->CreateComponent<GrappleSwitch>();
  object->InitializeObject();
  lever->Start();
  // The base alone: the handle and its grip stand in front of it.
  for (const char* part : {"SwitchHandle", "Switch_Latch"})
    if (Object* o = space->GetObjectByName(part).Get())
      if (Sprite* sprite = o->GetComponent<Sprite>()) sprite->SetVisible(false);
  const testing::Frame frame = DrawScene(kSize, {0, 1, 0, 1}, glm::ortho(-1.5f, 1.5f, -0.75f, 0.75f, -1.0f, 1.0f));
  EXPECT_TRUE(testing::DrewPicture(frame, kSize, kClear, "Prop_LeverBase.png", 128, 64));
}

}  // namespace
}  // namespace QX
