// The single plane's looks as the lit frame draws them, from the shipped
// sheets: whatever look came before, the body shows one head and a corner one
// creature, the first cell of the look's own sheet, filling the quad.
#include <gtest/gtest.h>

#include <SOIL/SOIL.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "../../graphics/sprites/SpriteSceneSupport.h"
#include "gameplay/enemies/AirplaneSingle.h"
#include "gameplay/enemies/AirplaneSingleCorner.h"
#include "graphics/SpriteAnimation.h"

namespace QX {
namespace {

using testing::Frame;
using testing::Rgba;

const Rgba kClear{0, 255, 0, 255};
constexpr int kSize = 64;  // the target, the renderer's own size

struct LookRow {
  std::function<void()> apply;
  const char* sheet;
  int cell;  // the sheet's cells, in texels
  glm::vec2 scale;
};

// The opaque texels of the sheet's first cell (`cell` texels square) at
// kSize x kSize, bottom row first as GL reads a frame.
std::vector<bool> FirstCell(const char* sheet, int cell) {
  const std::string path = std::string(QX_ASSETS_DIR) + "/art/" + sheet;
  int w = 0, h = 0, channels = 0;
  unsigned char* data = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  std::vector<bool> mask;
  if (data == nullptr) return mask;
  for (int y = kSize - 1; y >= 0; --y)
    for (int x = 0; x < kSize; ++x) {
      const std::size_t tx = std::size_t(x * cell / kSize), ty = std::size_t(y * cell / kSize);
      mask.push_back(data[(ty * std::size_t(w) + tx) * 4 + 3] > 127);
    }
  SOIL_free_image_data(data);
  return mask;
}

class AirplaneSingleLooks : public testing::SpriteScene {
 protected:
  void SetUp() override {
    SpriteScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
    ::testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    ::testing::internal::GetCapturedStderr();
    RendererSettings& s = space->rendererSettings;
    s.oldRenderer = false;
    s.clearcolor = {0, 1, 0, 1};
    s.ambientLight = {1, 1, 1, 1};
    s.AmbientLightIntensity = 100.0f;
    Renderer().SetVignette({0, 0});
  }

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
      const std::vector<bool> cell = FirstCell(row.sheet, row.cell);
      ASSERT_EQ(cell.size(), std::size_t(kSize * kSize)) << row.sheet;
      int agree = 0, drawnCount = 0;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          const bool drawn = !frame.At(x, y).Near(kClear, 60);
          agree += drawn == cell[std::size_t(y * kSize + x)] ? 1 : 0;
          drawnCount += drawn ? 1 : 0;
        }
      EXPECT_GT(drawnCount, kSize * kSize / 5) << row.sheet;
      EXPECT_GE(agree, kSize * kSize * 9 / 10)
          << row.sheet << ": drawn " << drawnCount << "; frame saved as " << frame.SaveForFailure();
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
