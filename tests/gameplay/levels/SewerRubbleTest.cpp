// The shipped sewer level played in fixed frames: its pistons' rubble breaks
// under each slam and its Construction puts it back together before the next;
// its jumpers stand on its floor and leap, its acid and water hurt.
#include "BossFight.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/level/breaking/Construction.h"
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

// A jumper finds its ground by rays that stop only at objects tagged "Wall": on an untagged
// floor, or left idle, it sinks through and falls out of the level.
TEST(SewerJumpers, StandOnTheFloorAndLeap) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-sewer-jumpers";
  BossFight play(QX_ASSETS_DIR "/Levels/Asylum_Sewers.json", scratch);
  ASSERT_TRUE(play.UntilPlayer());
  const std::vector<std::string> names = {"SewerJumper1", "SewerJumper2"};
  std::vector<bool> rose(names.size(), false);
  std::vector<float> lowest(names.size(), 1e9f);
  for (int i = 0; i < 8 * 60; ++i) {
    play.Frame(false);
    for (std::size_t k = 0; k < names.size(); ++k) {
      Object* jumper = play.GetSpace()->GetObjectByName(names[k]).Get();
      ASSERT_NE(jumper, nullptr) << names[k];
      rose[k] = rose[k] || jumper->GetComponent<Jumper>()->jumpState == Jumper::RISING;
      lowest[k] = std::min(lowest[k], jumper->GetComponent<Transform>()->GetWorldTranslation().y);
    }
  }
  for (std::size_t k = 0; k < names.size(); ++k) {
    EXPECT_TRUE(rose[k]) << names[k] << " leapt";
    // Crouching takes its body a little below the floor's top; a fall goes hundreds of units.
    EXPECT_GT(lowest[k], -5.0f) << names[k] << " stayed on the floor";
  }
}

// Placed in each pool the player is hurt; with no buddies that is its death.
TEST(SewerPools, TheAcidAndTheWaterHurtThePlayer) {
  for (const char* pool : {"SewerAcid", "SewerWater"}) {
    SCOPED_TRACE(pool);
    const auto scratch = std::filesystem::temp_directory_path() / "quill-sewer-pools";
    BossFight play(QX_ASSETS_DIR "/Levels/Asylum_Sewers.json", scratch);
    ASSERT_TRUE(play.UntilPlayer());
    for (int i = 0; i < 90; ++i) play.Frame(false);  // past the entrance walk
    Object* hazard = play.GetSpace()->GetObjectByName(pool).Get();
    ASSERT_NE(hazard, nullptr);
    play.PlacePlayer(hazard->GetComponent<Transform>()->GetWorldTranslation() + glm::vec2(0.0f, 0.2f));
    bool dead = false;
    for (int i = 0; i < 30 && !dead; ++i) {
      play.Frame(false);
      dead = play.Player()->GetComponent<PlayerController>()->dead;
    }
    EXPECT_TRUE(dead);
  }
}

}  // namespace
}  // namespace QX::Testing
