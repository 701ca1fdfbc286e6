// The shipped plane levels fought to the end by a perfect stand-in player.
#include <cmath>

#include "BossFight.h"
#include "gameplay/enemies/Airplane.h"

namespace QX::Testing {
namespace {

constexpr int kSecond = 60;

struct PairFight {
  std::vector<int> deaths;
  std::vector<glm::vec2> planes;  // the live planes' positions each second
  int aloneAt = -1;               // one plane left
};

PairFight FightPair(const std::filesystem::path& scratch) {
  PairFight seen;
  BossFight fight(QX_ASSETS_DIR "/Levels/PlanePairLevel.json", scratch);
  EXPECT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  for (int frame = 0; frame < 90 * kSecond; ++frame) {
    fight.Frame();
    int live = 0;
    for (const char* name : {"PlaneSparky", "PlaneBoof"})
      if (Object* o = space->GetObjectByName(name).Get()) {
        ++live;
        if (frame % kSecond == 0) seen.planes.push_back(o->GetComponent<Transform>()->GetWorldTranslation());
      }
    if (live == 1 && seen.aloneAt < 0) seen.aloneAt = fight.Frames();
    if (!fight.DeathFrames().empty() && fight.Frames() > fight.DeathFrames().front() + 2 * kSecond) break;
  }
  seen.deaths = fight.DeathFrames();
  return seen;
}

TEST(BossFightPlanes, ThePairEndsWithinAMinuteInOneBossDeadEventTwiceAlike) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-boss-fight-pair";
  const PairFight first = FightPair(scratch);
  ASSERT_GT(first.aloneAt, 0) << "no plane was wrecked";
  ASSERT_EQ(first.deaths.size(), 1u);
  EXPECT_GT(first.deaths[0], first.aloneAt);
  EXPECT_LE(first.deaths[0], 60 * kSecond);
  const PairFight second = FightPair(scratch);
  EXPECT_EQ(second.aloneAt, first.aloneAt);
  EXPECT_EQ(second.deaths, first.deaths);
  EXPECT_EQ(second.planes, first.planes);
}


}  // namespace
}  // namespace QX::Testing
