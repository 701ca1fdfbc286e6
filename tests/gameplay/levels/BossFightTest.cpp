// The shipped boss levels fought to the end by a perfect stand-in player.
#include "BossFight.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/player/Latch.h"

namespace QX::Testing {
namespace {

constexpr int kSecond = 60;

// What one fight of the Jack boss went through.
struct JackFight {
  int engagedAt = -1;
  int fightAt = -1;
  int rollAt = -1;  // the dying roll began
  int killedAt = -1;  // the box was killed in the middle
  std::vector<int> phases;  // each phase the fight reached, in order
  std::vector<int> deaths;
  glm::vec2 playerAt{0.0f};
};

JackFight FightJack(const std::filesystem::path& scratch) {
  JackFight seen;
  BossFight fight(QX_ASSETS_DIR "/Levels/JackBossLevel.json", scratch);
  EXPECT_TRUE(fight.UntilPlayer());
  // Nine left of the spawner, on the arena's floor.
  fight.PlacePlayer({54.0f, 151.2f});
  Space* space = fight.GetSpace();
  for (int frame = 0; frame < 120 * kSecond; ++frame) {
    fight.Frame();
    Object* head = space->GetObjectByName("JackHead").Get();
    const JackHead* jack = head != nullptr ? head->GetComponent<JackHead>() : nullptr;
    if (jack == nullptr) continue;
    if (seen.engagedAt < 0 && jack->IsEngaged) seen.engagedAt = fight.Frames();
    if (seen.fightAt < 0 && jack->state == 2 && jack->IsEngaged) seen.fightAt = fight.Frames();
    if (seen.phases.empty() || seen.phases.back() != jack->FightPhase)
      if (jack->FightPhase > 0) seen.phases.push_back(jack->FightPhase);
    if (seen.rollAt < 0 && jack->state == -1) seen.rollAt = fight.Frames();
    if (seen.killedAt < 0 && jack->state == -5) seen.killedAt = fight.Frames();
    if (!fight.DeathFrames().empty() && fight.Frames() > fight.DeathFrames().front() + kSecond) break;
  }
  seen.deaths = fight.DeathFrames();
  if (Object* p = fight.Player()) seen.playerAt = p->GetComponent<Transform>()->GetWorldTranslation();
  return seen;
}

TEST(BossFightJack, ThreeHeadHitsARollAndABurstEndInOneBossDeadEventTwiceAlike) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-boss-fight-jack";
  const JackFight first = FightJack(scratch);
  ASSERT_GE(first.engagedAt, 0) << "the fight was never engaged";
  EXPECT_GT(first.fightAt, first.engagedAt) << "the intro never ended";
  EXPECT_EQ(first.phases, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_GT(first.rollAt, first.fightAt) << "the boss never began to die";
  EXPECT_GE(first.killedAt, first.rollAt);
  ASSERT_EQ(first.deaths.size(), 1u);
  EXPECT_GT(first.deaths[0], first.killedAt);
  const float seconds = static_cast<float>(first.deaths[0] - first.engagedAt) / kSecond;
  EXPECT_GE(seconds, 35.0f);
  EXPECT_LE(seconds, 90.0f);

  const JackFight second = FightJack(scratch);
  EXPECT_EQ(second.engagedAt, first.engagedAt);
  EXPECT_EQ(second.rollAt, first.rollAt);
  EXPECT_EQ(second.deaths, first.deaths);
  EXPECT_EQ(second.playerAt, first.playerAt);
}

// The final elevator's cabin, put at the shaft's top as after the ride up; null without one.
Transform* CabinOnTop(BossFight& fight) {
  Object* cabin = fight.GetSpace()->GetObjectByName("ElevatorCabin").Get();
  if (cabin == nullptr) return nullptr;
  Transform* t = cabin->GetComponent<Transform>();
  t->SetWorldTranslation({126.6915f, 131.5f});
  return t;
}

// Frames, with the player standing, until the game's splash comes (-1: not within 30 s).
int FramesUntilTheSplash(BossFight& fight) {
  for (int frame = 1; frame <= 30 * kSecond; ++frame) {
    fight.Frame(false);
    if (fight.GetSpace()->GetObjectByName("GameLogo")) return frame;
  }
  return -1;
}

// The Jack boss in the final elevator's arena at the top of the shaft, fought
// as after the ride up: its death sets off the alarm, and the player back in
// the cabin is walked to its middle and falls with it into the game's splash.
TEST(ElevatorEndingJack, TheJacksDeathAtTheShaftsTopSetsOffTheFallIntoTheGameSplash) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-elevator-jack";
  BossFight fight(QX_ASSETS_DIR "/Levels/FinalElevator.json", scratch);
  ASSERT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  ASSERT_NE(CabinOnTop(fight), nullptr);
  fight.PlacePlayer({126.0f, 132.3f});
  for (int frame = 0; frame < kSecond; ++frame) fight.Frame(false);
  Object* head = space->GetObjectByName("JackHead").Get();
  ASSERT_NE(head, nullptr) << "the boss spawner made the Jack";
  EXPECT_FALSE(head->GetComponent<JackHead>()->IsEngaged) << "out of its reach in the cabin";
  // Out into the arena, nine left of the spawner.
  fight.PlacePlayer({153.0f, 132.7f});
  for (int frame = 0; frame < 120 * kSecond && fight.DeathFrames().empty(); ++frame) fight.Frame();
  ASSERT_EQ(fight.DeathFrames().size(), 1u) << "the Jack was not killed in " << fight.Frames() << " frames";
  EXPECT_NE(space->GetObjectByName("ElevatorBlinkingLight").Get(), nullptr) << "the alarm";
  for (int frame = 0; frame < 2 * kSecond; ++frame) fight.Frame(false);
  fight.PlacePlayer({125.0f, 132.3f});
  const int splash = FramesUntilTheSplash(fight);
  // Walked in, held 3 s, 4.35 s of fall, then the quick switch.
  EXPECT_GT(splash, 7 * kSecond);
  EXPECT_LT(splash, 12 * kSecond);
}

// The story's Jack is fought in both its arenas: engaged at the shaft's top,
// the player rides the cabin down to the low road, whose move trigger sends
// the Jack to its second arena; it dies there, and the player back in the
// cabin at the road falls with it into the game's splash.
TEST(ElevatorEndingJack, TheLowRoadsMoveTriggerSendsTheJackToItsSecondArenaWhereItsDeathEndsInTheFall) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-elevator-jack-moved";
  BossFight fight(QX_ASSETS_DIR "/Levels/FinalElevator.json", scratch);
  ASSERT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  Transform* cabin = CabinOnTop(fight);
  ASSERT_NE(cabin, nullptr);
  fight.PlacePlayer({153.0f, 132.7f});
  for (int frame = 0; frame < 2 * kSecond; ++frame) fight.Frame(false);
  Object* head = space->GetObjectByName("JackHead").Get();
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->GetComponent<JackHead>()->IsEngaged) << "engaged in the first arena";
  // Down with the cabin to the road's level, out along the road into the trigger.
  cabin->SetWorldTranslation({126.6915f, -4.27f});
  fight.PlacePlayer({290.0f, -3.5f});
  for (int frame = 0; frame < kSecond / 2; ++frame) fight.Frame(false);
  fight.PlacePlayer({300.0f, -3.5f});
  for (int frame = 0; frame < 2; ++frame) fight.Frame(false);
  const glm::vec2 moved = head->GetComponent<Transform>()->GetWorldTranslation();
  EXPECT_GT(moved.x, 340.0f) << "the move trigger sent the Jack to its second arena";
  EXPECT_LT(moved.y, 20.0f);
  fight.PlacePlayer({345.0f, -3.5f});
  Object* box = space->GetObjectByName("JackBox").Get();
  ASSERT_NE(box, nullptr);
  // Where the box was killed, at the end of its dying roll: its breaking moves it far off.
  glm::vec2 died{0.0f};
  for (int frame = 0; frame < 120 * kSecond && fight.DeathFrames().empty(); ++frame) {
    if (head->GetComponent<JackHead>()->state != -5) died = box->GetComponent<Transform>()->GetWorldTranslation();
    fight.Frame();
  }
  ASSERT_EQ(fight.DeathFrames().size(), 1u) << "the Jack was not killed in " << fight.Frames() << " frames";
  EXPECT_GT(died.x, 325.0f) << "died in the second arena";
  EXPECT_LT(died.y, 40.0f);
  for (int frame = 0; frame < 2 * kSecond; ++frame) fight.Frame(false);
  fight.PlacePlayer({125.0f, -3.5f});  // back into the cabin at the road
  EXPECT_GT(FramesUntilTheSplash(fight), 0) << "the fall never reached the game's splash";
}

// The tank, then each roller in turn with the player put beside it; the
// yellow roller is let out by pulling the lever (hanging on its latch).
struct TankFight {
  int tankGoneAt = -1;
  std::vector<int> brokenAt;  // each roller's kill, in the order fought
  glm::vec2 playerAt{0.0f};
};

TankFight FightTank(const std::filesystem::path& scratch) {
  struct Stop {
    const char* roller;  // null: the tank
    float playerX;
    bool pullLever;
  };
  const Stop stops[] = {{nullptr, 48.0f, false},
                        {"RollerGreen", 110.0f, false},
                        {"RollerYellow", 155.0f, true},
                        {"RollerRed", 195.0f, false},
                        {"RollerBlack", 240.0f, false}};
  TankFight seen;
  BossFight fight(QX_ASSETS_DIR "/Levels/TankBossLevel.json", scratch);
  EXPECT_TRUE(fight.UntilPlayer());
  Space* space = fight.GetSpace();
  const float floorY = fight.Player()->GetComponent<Transform>()->GetWorldTranslation().y;
  std::size_t stop = 0;
  fight.PlacePlayer({stops[0].playerX, floorY});
  for (int frame = 0; frame < 90 * kSecond && stop < std::size(stops); ++frame) {
    if (stops[stop].pullLever)
      if (Object* lever = space->GetObjectByName("RollerLever").Get())
        if (const auto* grapple = lever->GetComponent<GrappleSwitch>(); grapple != nullptr && !grapple->isOn)
          if (Object* latch = grapple->latchObject.Get()) latch->GetComponent<Latch>()->OnPlayer = true;
    fight.Frame();
    bool done = false;
    if (stops[stop].roller == nullptr) {
      done = true;
      for (const char* part : {"Tank", "Tank_LeftWeakSpot", "Tank_RightWeakSpot", "Tank_UpWeakSpot", "Tank_Beam"})
        done = done && space->GetObjectByName(part).Get() == nullptr;
      if (done) seen.tankGoneAt = fight.Frames();
    } else {
      const Object* roller = space->GetObjectByName(stops[stop].roller).Get();
      const EnemyHealth* health = roller != nullptr ? roller->GetComponent<EnemyHealth>() : nullptr;
      done = health == nullptr || health->IsDying();
      if (done) seen.brokenAt.push_back(fight.Frames());
    }
    if (done && ++stop < std::size(stops)) fight.PlacePlayer({stops[stop].playerX, floorY});
  }
  if (Object* p = fight.Player()) seen.playerAt = p->GetComponent<Transform>()->GetWorldTranslation();
  return seen;
}

TEST(BossFightTank, TheTankAndItsPartsGoAndEveryRollerBreaksWithinNinetySecondsTwiceAlike) {
  const auto scratch = std::filesystem::temp_directory_path() / "quill-boss-fight-tank";
  const TankFight first = FightTank(scratch);
  ASSERT_GT(first.tankGoneAt, 0) << "the tank is still there";
  ASSERT_EQ(first.brokenAt.size(), 4u) << "rollers broken";
  EXPECT_LE(first.brokenAt.back(), 90 * kSecond);
  const TankFight second = FightTank(scratch);
  EXPECT_EQ(second.tankGoneAt, first.tankGoneAt);
  EXPECT_EQ(second.brokenAt, first.brokenAt);
  EXPECT_EQ(second.playerAt, first.playerAt);
}

}  // namespace
}  // namespace QX::Testing
