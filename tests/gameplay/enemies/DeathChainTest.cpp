// Chains of deaths: each link's death starts the next link's countdown.
#include "EnemyTestSupport.h"
#include "gameplay/enemies/DeathChain.h"

namespace QX::Testing {
namespace {

using DeathChainTest = EnemyFixture;

TEST_F(DeathChainTest, ALinkDiesHalfASecondAfterItsPredecessor) {
  auto* a = BareWith<DeathChain>("A");
  a->NextTarget = "B";
  auto* b = BareWith<DeathChain>("B");
  b->NextTarget = "C";
  b->DeleteObjectInThisScript = true;
  auto* c = BareWith<DeathChain>("C");
  std::vector<KillYourselfEvent> bDeaths, cDeaths;
  Listen(*b->GetOwner().Get(), &bDeaths);
  Listen(*c->GetOwner().Get(), &cDeaths);
  Frames(1);
  EXPECT_TRUE(a->NextTarget_obj.Get() == b->GetOwner().Get());
  Kill(a->GetOwner().Get());
  Frames(29);
  EXPECT_TRUE(bDeaths.empty());
  Frames(2);  // the first update more than 0.5 s later (30 or 31 frames, as the clock's sums round)
  EXPECT_GE(bDeaths.size(), 1u);
  EXPECT_LE(bDeaths.size(), 2u);
  const GameObjHandle bObject = b->GetOwner();
  Frames(2);
  EXPECT_TRUE(bObject.Get() == nullptr);
  EXPECT_TRUE(cDeaths.empty());
  Frames(30);
  EXPECT_GE(cDeaths.size(), 1u);
  // A link that is not deleted goes on sending every frame.
  const std::size_t n = cDeaths.size();
  Frames(3);
  EXPECT_EQ(cDeaths.size(), n + 3);
}

TEST_F(DeathChainTest, NothingBeforeThePlayerAndNoNextIsHarmless) {
  player->Delete();
  Frames(1);
  auto* lone = BareWith<DeathChain>("Lone");
  lone->NextTarget = "Nobody";
  lone->BetterStartDying();
  Frames(60);
  EXPECT_FALSE(lone->started);
  MakeObject("Player", {0.0f, 0.0f});
  Frames(1);
  EXPECT_TRUE(lone->started);
  Kill(lone->GetOwner().Get());
  lone->BetterStartDying();
  std::vector<KillYourselfEvent> deaths;
  Listen(*lone->GetOwner().Get(), &deaths);
  Frames(32);
  EXPECT_FALSE(deaths.empty());
}

}  // namespace
}  // namespace QX::Testing
