// The shipped crow level fought to the end by a perfect stand-in player, put
// into each phase's trigger once the phase before has ended.
#include "BossFight.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"

namespace QX::Testing {
namespace {

constexpr int kSecond = 60;

struct CrowFight {
  std::vector<int> phases;  // each phase the fight reached, in order
  int kills = 0;            // weak spots destroyed while a phase watched them
  std::vector<int> deaths;
  glm::vec2 playerAt{0.0f};
};

/// The crow the player fights (the reformed one only after the dive).
BirdHead* Crow(Space* space) {
  BirdHead* found = nullptr;
  for (const GameObjHandle& o : space->FindObjectsByName("BirdBoss"))
    if (auto* head = ComponentOf<BirdHead>(o)) found = head;
  return found;
}

CrowFight FightCrow(const std::filesystem::path& scratch) {
  CrowFight seen;
  BossFight fight(QX_ASSETS_DIR "/Levels/CrowBossLevel.json", scratch);
  EXPECT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  std::size_t hits = 0;
  int lastStep = 0;
  bool sentToTwo = false, sentToThree = false;
  for (int frame = 0; frame < 240 * kSecond; ++frame) {
    fight.Frame();
    BirdHead* crow = Crow(space);
    if (crow == nullptr || crow->isReformed) {
      if (!fight.DeathFrames().empty() && fight.Frames() > fight.DeathFrames().front() + kSecond) break;
      continue;
    }
    if (seen.phases.empty() || seen.phases.back() != crow->phase) seen.phases.push_back(crow->phase);
    // Kills: each step the weak spot walked on, and each dead spot of the three at once.
    if (crow->phase == BirdHead::PHASE_TWO && crow->hitNodes.size() > hits) {
      seen.kills += static_cast<int>(crow->hitNodes.size() - hits);
      hits = crow->hitNodes.size();
    }
    if (crow->phase == BirdHead::PHASE_THREE && crow->phaseStep != lastStep) {
      if (lastStep == 3) seen.kills += 3;
      if (lastStep == 4 || lastStep == 5) ++seen.kills;
      lastStep = crow->phaseStep;
    }
    if (!sentToTwo && crow->phase == BirdHead::PHASE_ONE && crow->phaseStep == 2) {
      fight.PlacePlayer({-20.0f, 0.2f});
      sentToTwo = true;
    }
    if (!sentToThree && crow->phase == BirdHead::PHASE_TWO && crow->phaseStep == -1) {
      fight.PlacePlayer({50.0f, 0.2f});
      sentToThree = true;
    }
  }
  // The last spot's kill sends the crow into its dive.
  if (!seen.phases.empty() && seen.phases.back() == BirdHead::PHASE_DEAD) ++seen.kills;
  seen.deaths = fight.DeathFrames();
  if (Object* p = fight.Player()) seen.playerAt = p->GetComponent<Transform>()->GetWorldTranslation();
  return seen;
}

TEST(CrowBossFight, FourPhasesNineKillsAndOneBossDeadEventWithinFourMinutesTwiceAlike) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-boss-fight-crow";
  const CrowFight first = FightCrow(scratch);
  EXPECT_EQ(first.phases, (std::vector<int>{BirdHead::PHASE_ONE, BirdHead::PHASE_TWO, BirdHead::PHASE_THREE,
                                            BirdHead::PHASE_DEAD}));
  EXPECT_EQ(first.kills, 9);
  ASSERT_EQ(first.deaths.size(), 1u);
  EXPECT_LE(first.deaths[0], 240 * kSecond);

  const CrowFight second = FightCrow(scratch);
  EXPECT_EQ(second.phases, first.phases);
  EXPECT_EQ(second.deaths, first.deaths);
  EXPECT_EQ(second.playerAt, first.playerAt);
}

}  // namespace
}  // namespace QX::Testing
