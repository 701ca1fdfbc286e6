/*
 * Plays sprite sheets on a sprite and checks the frame table, the timing and the texture
 * coordinates that reach the mesh. Setting an animation cuts the sheet into a grid and builds a
 * table of cells from the start frame to the end frame; showing a frame writes that cell's corners
 * to the sprite's mesh. Updates move through the table in fixed steps, while NextFrame moves by
 * hand.
 */
#include "graphics/SpriteAnimation.h"

#include <gtest/gtest.h>

#include "SpriteSceneSupport.h"
#include "graphics/Mesh.h"

namespace QX {
namespace {

// About a sixtieth of a second.
constexpr float kStep = 0.016666668f;

class SpriteAnimationTest : public testing::SpriteScene {
 protected:
  // Each call makes a new sprite with its own animation and points both members at them, so a loop
  // can start every case afresh.
  SpriteAnimation* Animate(const char* sheet = "sheet_4x2_256x128.png") {
    sprite = MakeSprite({0, 0}, {1, 1}, 0, testing::FixtureTexture(sheet));
    sprite->flubdate();
    animation = sprite->GetOwner()->CreateComponent<SpriteAnimation>();
    animation->Initialize();
    return animation;
  }
  std::vector<glm::vec2> UVs() const { return sprite->GetMesh()->texCoords; }

  Sprite* sprite = nullptr;
  SpriteAnimation* animation = nullptr;
};

TEST_F(SpriteAnimationTest, FramesAreCellsCountedRowByRowFromTheTopLeft) {
  Animate()->SetAnimation(4, 2, 0.1f, 0, 7);
  EXPECT_EQ(animation->frameSize, glm::vec2(0.25f, 0.5f));
  ASSERT_EQ(animation->GetFrames().size(), 8u);
  EXPECT_EQ(animation->GetFrames()[0], (AnimFrame{{0, 1}, {0.25f, 0.5f}}));
  // Frame 5 of a sheet four wide is row 1, column 1. Its left edge is 0.25 and its top is 1 - 0.5,
  // as v runs upwards and a frame stores its top left corner.
  EXPECT_EQ(animation->GetFrames()[5], (AnimFrame{{0.25f, 0.5f}, {0.25f, 0.5f}}));
  animation->SetAnimationFrame(5);
  // The corners go top right, top left, bottom left, bottom right.
  const std::vector<glm::vec2> expected{{0.5f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.0f}, {0.5f, 0.0f}};
  EXPECT_EQ(UVs(), expected);

  animation->SetAnimation(4, 1, 0.1f, 1, 3);
  // The table starts at the start frame, so entry 0 is cell 1 of the sheet and not cell 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(animation->GetFrames()[i], (AnimFrame{{0.25f * (i + 1), 1}, {0.25f, 1}}));
}

TEST_F(SpriteAnimationTest, ADefaultAnimationIsOneCellThreeTimesDown) {
  Animate("white_8x8.png");
  animation->Update(kStep);
  ASSERT_EQ(animation->GetFrames().size(), 3u);
  // With a single cell as the grid, cell f has its top at 1 - f. Cells 1 to 3 therefore give 0, -1
  // and -2.
  for (unsigned f = 1; f <= 3; ++f) EXPECT_EQ(animation->GetFrames()[f - 1], (AnimFrame{{0, 1.0f - float(f)}, {1, 1}}));
}

TEST_F(SpriteAnimationTest, FramesLastTheirRateInUpdates) {
  struct Case {
    float rate;
    int updates;
  };
  // Half a second is thirty steps and lasts thirty updates. A tenth is about six steps, yet seven
  // updates are expected.
  for (const Case c : {Case{0.5f, 30}, Case{0.1f, 7}}) {
    Animate()->SetAnimation(4, 2, c.rate, 0, 7);
    animation->Update(kStep);  // the restart shows the first frame again
    int changes = 0, last = 0;
    for (int i = 1; i <= 3 * c.updates; ++i) {
      const unsigned before = animation->currentFrame;
      animation->Update(kStep);
      if (animation->currentFrame != before) {
        // The first change only starts the count; the gaps are measured from one change to the
        // next.
        if (changes > 0) {
          EXPECT_EQ(i - last, c.updates) << c.rate;
        }
        last = i;
        ++changes;
      }
    }
    EXPECT_EQ(changes, 3) << c.rate;
  }
}

TEST_F(SpriteAnimationTest, LoopingWrapsAndOnceStopsOnTheLastFrame) {
  Animate()->SetAnimation(4, 2, 0.0f, 0, 3);
  // Paused, so that only the NextFrame calls move the frame.
  animation->PauseAnimation();
  animation->Update(kStep);
  std::vector<unsigned> shown;
  for (int i = 0; i < 5; ++i) {
    animation->NextFrame();
    shown.push_back(animation->currentFrame);
  }
  EXPECT_EQ(shown, (std::vector<unsigned>{1, 2, 3, 0, 1}));

  animation->SetLooping(false);
  animation->PlayAnimation();
  // Ten updates are more than the two frames left need, so a loop that failed to stop would go
  // past frame 3.
  for (int i = 0; i < 10; ++i) animation->Update(kStep);
  EXPECT_EQ(animation->currentFrame, 3u);
  EXPECT_TRUE(animation->IsDonePlaying());
  EXPECT_FALSE(animation->GetPlaying());
}

TEST_F(SpriteAnimationTest, BadGridsAndFramesLeaveTheCoordinatesAlone) {
  Animate();
  animation->SetFrameDivX(0);
  // The getter gives back the zero as it was set; the table is still built as if there were one
  // column.
  EXPECT_EQ(animation->GetFrameDivX(), 0);
  animation->Update(kStep);  // rebuilt with one column
  EXPECT_FALSE(animation->GetFrames().empty());
  animation->SetAnimation(4, 2, 0.1f, 5, 2);  // ends before it starts: an empty table
  EXPECT_TRUE(animation->GetFrames().empty());
  const std::vector<glm::vec2> now = UVs();
  animation->SetAnimationFrame(4);
  animation->NextFrame();
  animation->PlayAnimation();
  EXPECT_EQ(UVs(), now);
  animation->SetAnimation(4, 2, 0.1f, 0, 3);
  animation->SetAnimationFrame(9);  // outside the table
  animation->SetFrameDivX(4);
  EXPECT_EQ(animation->GetFrameDivX(), 4);
  EXPECT_EQ(animation->frameDiv.x, 4.0f);
}

TEST_F(SpriteAnimationTest, HugeGridsAndFrameRangesAreClampedToTheSheet) {
  // A division past the unsigned range once became zero columns (a division by
  // zero), a far end frame a table filling the memory.
  struct Case {
    float divX, divY;
    unsigned start, end;
    float clampedX, clampedY;
    unsigned clampedEnd;
  };
  // Divisions stop at 1024. The end frame is cut by the table's length, not by the sheet's last
  // cell: the 4 by 2 grid stops at 16 entries, so 0 to 15, and the 4 by 8 grid at its 32 cells, so
  // 10 to 41.
  for (const Case c : {Case{4294967296.0f, 2, 0, 7, 1024, 2, 7}, Case{4, 1e30f, 0, 3, 4, 1024, 3},
                       Case{4, 2, 0, 4000000000u, 4, 2, 15}, Case{4, 8, 10, 4000000000u, 4, 8, 41}}) {
    SCOPED_TRACE(std::to_string(c.divX) + " x " + std::to_string(c.divY) + ", to " + std::to_string(c.end));
    Animate();
    // The fields are written directly, past SetAnimation, so the clamping has to happen where the
    // table is built.
    animation->frameDiv = {c.divX, c.divY};
    animation->startframe = animation->currentFrame = c.start;
    animation->endframe = c.end;
    animation->SetAnimationWithOffset();
    EXPECT_EQ(animation->frameDiv, glm::vec2(c.clampedX, c.clampedY));
    EXPECT_EQ(animation->endframe, c.clampedEnd);
    EXPECT_EQ(animation->GetFrames().size(), std::size_t(c.clampedEnd - c.start + 1));
    for (int i = 0; i < 3; ++i) animation->Update(kStep);
  }
  Animate()->SetAnimation(4, 2, 0.1f, 0, 4000000000u);  // the same through the arguments
  EXPECT_EQ(animation->GetFrames().size(), 16u);
}

}  // namespace
}  // namespace QX
