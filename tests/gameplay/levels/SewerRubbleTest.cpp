// The shipped sewer level played in fixed frames: its pistons' rubble breaks
// under each slam and its Construction puts it back together before the next.
#include "BossFight.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/level/Construction.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

TEST(SewerRubble, EachSlamBreaksThePistonsRubbleAndItsConstructionRebuildsItBeforeTheNext) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-sewer-rubble";
  BossFight play(QX_ASSETS_DIR "/Levels/Asylum_Sewers.json", scratch);
  ASSERT_TRUE(play.UntilPlayer());  // it spawns inside the entrance trigger, which wakes the pistons
  for (const char* name : {"PistonARubble", "PistonBRubble"}) {
    SCOPED_TRACE(name);
    Object* rubble = play.GetSpace()->GetObjectByName(name).Get();
    ASSERT_NE(rubble, nullptr);
    const auto* sprite = rubble->GetComponent<Sprite>();
    const auto* construction = rubble->GetComponent<Construction>();
    ASSERT_NE(construction, nullptr);
    std::vector<int> breaks, rebuilds;
    bool constructed = false;
    bool shown = sprite->GetVisible();
    for (int i = 0; i < 8 * 60; ++i) {
      play.Frame(false);
      constructed = constructed || construction->IsConstructing();
      if (sprite->GetVisible() != shown) {
        shown = sprite->GetVisible();
        (shown ? rebuilds : breaks).push_back(play.Frames());
      }
    }
    ASSERT_GE(breaks.size(), 3u) << "a slam every two seconds";
    EXPECT_TRUE(constructed) << "put back by its Construction";
    ASSERT_GE(rebuilds.size(), breaks.size() - 1);
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
      EXPECT_GT(rebuilds[k], breaks[k]);
      EXPECT_LT(rebuilds[k], breaks[k + 1]) << "whole again before the next slam";
    }
    EXPECT_TRUE(rubble->GetComponent<Transform>() != nullptr);
  }
}

}  // namespace
}  // namespace QX::Testing
