// The single plane's looks as the lit frame draws them, from the shipped
// sheets: whatever look came before, the body shows one head and a corner one
// creature, the first cell of the look's own sheet, filling the quad.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "../../../../graphics/sprites/PictureCoverage.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingleCorner.h"
#include "graphics/SpriteAnimation.h"

namespace QX {
namespace {

using testing::Frame;

constexpr int kSize = 64;  // the target, the renderer's own size

struct LookRow {
  std::function<void()> apply;
  const char* sheet;
  int cell;  // the sheet's cells, in texels
  glm::vec2 scale;
};

class AirplaneSingleLooks : public testing::LitSpriteScene {
 protected:
  // An animated sprite as the level has it: its first sheet by name, so its
  // material is derived from that sheet.
  GameObjHandle Animated(const char* name, const char* sheet) {
    GameObjHandle object = space->CreateObject(name);
    object->CreateComponent<Transform>();
    object->CreateComponent<Sprite>()->texture_name = sheet;
    object->CreateComponent<SpriteAnimation>();
    return object;
  }

  // Each look drawn alone over its quad agrees with its sheet's first cell.
  void ExpectLooks(const std::vector<LookRow>& rows) {
    for (const LookRow& row : rows) {
      row.apply();
      const glm::vec2 half = row.scale * 0.5f;
      const Frame frame = DrawScene(kSize, {0, 1, 0, 1}, glm::ortho(-half.x, half.x, -half.y, half.y, -1.0f, 1.0f));
      EXPECT_TRUE(testing::DrewPicture(frame, kSize, kClear, row.sheet, row.cell, row.cell));
    }
  }
};

TEST_F(AirplaneSingleLooks, EachBodyLookShowsOneHeadOfItsOwnSheet) {
  GameObjHandle object = Animated("RatBoss", "Ratboss_Idle.png");
  auto* body = object->CreateComponent<AirplaneSingle>();
  object->InitializeObject();
  const auto look = [body](int which) { return [body, which] { body->SetLook(which); }; };
  ExpectLooks({{look(1), "Ratboss_Attack.png", 64, {16.2f, 15.0f}},
               {look(2), "Ratboss_Lazer.png", 64, {16.0f, 15.0f}},
               {look(0), "Ratboss_Idle.png", 64, {15.0f, 15.0f}},
               {look(2), "Ratboss_Lazer.png", 64, {16.0f, 15.0f}}});
}

TEST_F(AirplaneSingleLooks, ACornerKnockedOffShowsOneCreatureOfTheHurtSheetAndRunsAgainOnItsOwn) {
  GameObjHandle object = Animated("Airplane_TopLeft", "Rodent_Wall_Run.png");
  object->InitializeObject();
  AirplaneSingleCorner corner(-1, 1);
  corner.CornerTransform = object->GetComponent<Transform>()->GetHandle();
  ExpectLooks({{[&] { corner.SetHurtLook(); }, "Rodent_Hurt.png", 48, {8.3f, 9.0f}},
               {[&] { corner.SetRunningLook(false); }, "Rodent_Wall_Run.png", 48, {8.3f, 9.0f}}});
}

}  // namespace
}  // namespace QX
