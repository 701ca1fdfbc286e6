// The single plane: set-up and the start of the fight, the phases and the
// arena's turns, the attack states, the corners, the cheat kill and the
// PLANE death sequence, in the shipped arena.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <type_traits>

#include <json/json.h>

#include "EventRecorder.h"
#include "PlaneTestSupport.h"
#include "core/SessionServices.h"
#include "core/Tnt.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "ui/HudPopUpType.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/ParticleSystemData.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// The quarter turns below are built from this float, and the top's rotation is compared with them
// by exact equality, so neither its type nor its digits can change freely.
constexpr float kPi = 3.14159265358979f;

// A corner owns its beam and ends it with itself, so a copy would leave one beam with two owners.
static_assert(!std::is_copy_constructible_v<AirplaneSingle::Corner>);
// A growing vector moves its corners; a move that cannot throw means the growth cannot break off
// with half of them moved.
static_assert(std::is_nothrow_move_constructible_v<AirplaneSingle::Corner>);

// The shipped arena without its player spawner: the fixture's bare "Player" plays.
class PlaneBossFixture : public PlaneFixture {
 protected:
  // The arena is read from the assets, rewritten without one object and loaded through the
  // ordinary level loader, so the boss meets the same pieces as in the game. A fatal assertion
  // here makes the test framework skip the test body, so the tests use `boss` without checking it.
  void SetUp() override {
    PlaneFixture::SetUp();
    UseShippedAssets();
    std::ifstream in(QX_ASSETS_DIR "/Levels/PlaneBossLevel.json");
    Json::Value level;
    in >> level;
    // The other objects are copied over in their order.
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& o : level["objects"])
      if (o["name"].asString() != "PlayerSpawner") kept.append(o);
    level["objects"] = kept;
    // A file of this process alone: CTest runs the tests of this program side by
    // side, and one reading another's half-written arena found no boss.
    const auto path =
        std::filesystem::temp_directory_path() / ("quill-plane-boss-arena-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the whole arena is on
    // disk before the next line loads it.
    std::ofstream(path) << level;
    space->LoadLevelFile(path.string());
    // The load emptied the space: a new player and camera.
    player = MakeObject("Player", {0.0f, -100.0f});
    player->AddTag("Player");
    player->InitializeObject();
    MakeCamera({0.0f, 40.0f});
    // These frames let the boss set itself up: the first test expects `IsSetUp` without running
    // another one.
    Frames(2);
    // The arena has been read by now, and removing the file before the assertions leaves nothing
    // behind when they fail.
    std::filesystem::remove(path);
    Object* body = space->GetObjectByName("RatBoss").Get();
    ASSERT_NE(body, nullptr) << "the arena did not load";
    boss = body->GetComponent<AirplaneSingle>();
    ASSERT_NE(boss, nullptr);
  }

  glm::vec2 BodyAt() { return At(boss->OwnTransform); }
  float TopRotation() { return boss->TopMarker.Get()->GetWorldRotation(); }
  // The fight started by the player 20 below the body.
  void Started() {
    // Twenty is well inside the distance of fifty under which the boss wakes.
    PlacePlayer(BodyAt() + glm::vec2(0.0f, -20.0f));
    Frames(3);
    ASSERT_TRUE(boss->IsActive);
  }
  // The attack state `state` entered from its start at attack level `level`.
  void Enter(AirplaneSingle::OPStates state, int level) {
    // Enters a state without waiting for the boss to pick it. The step and the timer go back to
    // their start because both may still hold values of the state before. Target and LaserUnlocked
    // stay as they were, so a test that depends on them sets them itself.
    boss->AttackLevel = level;
    boss->OPState = state;
    boss->OPStep = 0;
    boss->OPTimer.Reset();
  }

  AirplaneSingle* boss = nullptr;
};

using AirplaneSingleTest = PlaneBossFixture;
using AirplaneCornerTest = PlaneBossFixture;
using BossDeathPlaneTest = PlaneBossFixture;

// The distance is tested from both sides of its limit: at exactly 50.0 ten frames change nothing,
// at 49.9 a single frame starts the fight. The comparison is therefore strict, and time alone does
// not wake the boss.
TEST_F(AirplaneSingleTest, WaitsStillAndWeightlessUntilThePlayerIsUnderFifty) {
  ASSERT_TRUE(boss->IsSetUp);
  EXPECT_EQ(Count("PLANE_WeakSpot"), 5u);
  EXPECT_EQ(Count("PlaneArm"), 80u);
  EXPECT_EQ(Count("RodentSpike"), 4u);
  Object* ent = space->GetObjectByName("RatBossEnt").Get();
  EXPECT_FALSE(ent->GetComponent<Sprite>()->GetVisible());
  EXPECT_TRUE(ent->GetComponent<Collider>()->getGhost());
  const glm::vec2 at = BodyAt();
  PlacePlayer(at + glm::vec2(50.0f, 0.0f));
  Frames(10);
  EXPECT_FALSE(boss->IsActive);
  // Exact equality holds only if nothing moves the waiting body at all, gravity included.
  EXPECT_EQ(BodyAt(), at);
  EXPECT_TRUE(boss->GetOwner()->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
  PlacePlayer(at + glm::vec2(49.9f, 0.0f));
  Frames(1);
  EXPECT_TRUE(boss->IsActive);
  EXPECT_TRUE(ent->GetComponent<Sprite>()->GetVisible());
  EXPECT_FALSE(ent->GetComponent<Collider>()->getGhost());
  EXPECT_TRUE(boss->BossBeam.IsConstructed());
}

TEST_F(AirplaneSingleTest, ThePlayerComingCloseShowsTheBossCardOnce) {
  // The card is announced on the space named "HUD", so that space and its listener must exist
  // before the player comes near.
  Space* hud = session->CreateSpace("HUD").Get();
  std::vector<HudPopUpEvent> seen;
  Listen(*hud, &seen);
  // Counts by type, so that other pop-ups on the same space do not disturb the result.
  auto cards = [&] {
    int n = 0;
    for (const HudPopUpEvent& e : seen) n += e.m_Type == BOSS_PLANES;
    return n;
  };
  const glm::vec2 at = BodyAt();
  PlacePlayer(at + glm::vec2(50.0f, 0.0f));
  Frames(10);
  EXPECT_EQ(cards(), 0);
  PlacePlayer(at + glm::vec2(49.9f, 0.0f));
  Frames(1);
  EXPECT_EQ(cards(), 1);
  // The player stays inside the distance for another second, which would repeat a card that
  // depended on distance alone.
  Frames(60);
  EXPECT_EQ(cards(), 1);
}

TEST_F(AirplaneSingleTest, TheFightStartsByPullingTheCameraOntoTheBodyOverASecond) {
  std::vector<CameraTriggerEvent> pulls;
  // The pull is sent to the session rather than to the level's space, and during the frames of
  // Started, so listening has to begin before it.
  Listen(*session, &pulls);
  Started();
  ASSERT_EQ(pulls.size(), 1u);
  const CameraTriggerEvent& pull = pulls[0];
  EXPECT_TRUE(pull.changeOverTime);
  EXPECT_EQ(pull.targetAxis, tnt::BOTH_AXES);
  EXPECT_FLOAT_EQ(pull.theTime, 1.0f);
  EXPECT_EQ(pull.newAnchor, boss->OwnTransform);
  EXPECT_FLOAT_EQ(pull.newWeight, 0.5f);
  EXPECT_FLOAT_EQ(pull.newZoom, 2.6f);
  EXPECT_FLOAT_EQ(pull.newTilt, 0.0f);
  EXPECT_EQ(pull.self, nullptr);
  EXPECT_FALSE(pull.thisIsAResetTrigger);
  EXPECT_FALSE(pull.hardSetTrigger);
  EXPECT_FLOAT_EQ(pull.triggerBegin, 0.0f);
  EXPECT_FLOAT_EQ(pull.triggerEnd, 0.0f);
  Frames(30);
  EXPECT_EQ(pulls.size(), 1u) << "pulled once";
}

// While the arena turns the player bounces off its walls; the turning phases
// take the bounce away at every update first, the others leave it alone.
TEST_F(AirplaneSingleTest, ThePlayerBouncesOffTheWallsOnlyWhileTheArenaTurns) {
  // The fixture's player is bare, and the flag under test lives on its controller.
  auto* controller = player->CreateComponent<PlayerController>();
  Started();
  boss->IsActive = true;
  struct Case {
    AirplaneSingle::Phases phase;
    float from;
  };
  // Each case begins a quarter turn before its phase's goal, where the phase before would have
  // left the arena.
  for (const Case c : {Case{AirplaneSingle::PHASE_VERTICAL, 0.0f}, Case{AirplaneSingle::PHASE_ANGRY_2, kPi / 2.0f},
                       Case{AirplaneSingle::PHASE_SPINNING, kPi}}) {
    SCOPED_TRACE(c.phase);
    boss->TopMarker.Get()->SetRotation(c.from);
    boss->Phase = c.phase;
    boss->PhaseStep = 0;
    // Cleared by hand, so that a true value afterwards can only have been set during the turn.
    controller->bounceOffRatWall = false;
    Frames(3);
    EXPECT_TRUE(controller->bounceOffRatWall) << "turning";
    // A quarter turn at half a radian a second takes 1.571 / 0.5 = 3.14 seconds, about 189 frames,
    // well under the limit of 300. PhaseStep reaches 2 when the turn is done.
    FramesUntil([&] { return boss->PhaseStep == 2; }, 60 * 5);
    boss->OPState = AirplaneSingle::OP_Charging;  // not idle: the spinning arena stands still
    boss->OPStep = 1;
    controller->bounceOffRatWall = true;
    // Calling Update directly runs the boss alone, so no other component has a chance to change
    // the flag between setting and checking it.
    boss->Update(kStep);
    EXPECT_FALSE(controller->bounceOffRatWall) << "turned";
  }
  for (const auto phase : {AirplaneSingle::PHASE_HORISONTAL, AirplaneSingle::PHASE_ANGRY_1}) {
    boss->Phase = phase;
    // Past step 0, in which a phase sets itself up, so this is an ordinary update of a running
    // phase.
    boss->PhaseStep = 1;
    controller->bounceOffRatWall = true;
    boss->Update(kStep);
    EXPECT_TRUE(controller->bounceOffRatWall) << phase << " leaves the bounce as it was";
  }
}

TEST_F(AirplaneSingleTest, AMissingArenaPieceIsNamedOnceAndTheBossWaits) {
  // The fixture's boss has already found its arena, so a second one is needed to go through the
  // search with a piece gone.
  Object* o = Flyer("Lonely", {500.0f, 0.0f});
  auto* lonely = o->CreateComponent<AirplaneSingle>();
  o->InitializeObject();
  // The name is held twice, in the object and as a key of the space's index, and both are changed
  // so that the piece cannot be found under it.
  space->GetObjectByName("Airplane_DeathCenter").Get()->name = "Elsewhere";
  space->objs_by_name.erase("Airplane_DeathCenter");
  // Five frames with one message: the boss goes on waiting without repeating the complaint at
  // every update.
  EXPECT_EQ(TimesNamed("\"Airplane_DeathCenter\"", [&] { Frames(5); }), 1u);
  EXPECT_FALSE(lonely->IsSetUp);
}

TEST_F(AirplaneSingleTest, EachPhaseSetsItsIdleTimeLaserAndAttackLevel) {
  Started();
  struct Case {
    AirplaneSingle::Phases phase;
    float idle;
    bool laser;
    int level;
  };
  // The angry phases keep the laser and the attack level of the phase before them and only shorten
  // the idle time to half a second; the level rises with the vertical and the spinning phase.
  const Case cases[] = {{AirplaneSingle::PHASE_HORISONTAL, 4.0f, false, 1},
                        {AirplaneSingle::PHASE_ANGRY_1, 0.5f, false, 1},
                        {AirplaneSingle::PHASE_VERTICAL, 2.0f, true, 2},
                        {AirplaneSingle::PHASE_ANGRY_2, 0.5f, true, 2},
                        {AirplaneSingle::PHASE_SPINNING, 2.0f, true, 3}};
  for (const Case& c : cases) {
    boss->Phase = c.phase;
    // Step 0 makes the phase set itself up again, which takes the one frame that follows.
    boss->PhaseStep = 0;
    Frames(1);
    EXPECT_EQ(boss->IdleTime, c.idle) << c.phase;
    EXPECT_EQ(boss->LaserUnlocked, c.laser) << c.phase;
    EXPECT_EQ(boss->AttackLevel, c.level) << c.phase;
    EXPECT_EQ(boss->OPState, AirplaneSingle::OP_Idle) << c.phase;
  }
}

TEST_F(AirplaneSingleTest, TheTopTurnsAtHalfARadianASecondToExactlyEachQuarter) {
  Started();
  struct Case {
    AirplaneSingle::Phases phase;
    float from, to;
  };
  for (const Case c : {Case{AirplaneSingle::PHASE_VERTICAL, 0.0f, kPi / 2.0f},
                       Case{AirplaneSingle::PHASE_ANGRY_2, kPi / 2.0f, kPi},
                       Case{AirplaneSingle::PHASE_SPINNING, kPi, 3.0f * kPi / 2.0f}}) {
    boss->TopMarker.Get()->SetRotation(c.from);
    boss->Phase = c.phase;
    boss->PhaseStep = 0;
    // The phase's set-up must be over before a frame is measured, or the frame would hold less
    // than a full step of turning.
    Frames(2);
    const float before = TopRotation();
    Frames(1);
    // At sixty frames a second this is 0.5 / 60, about 0.0083 radians.
    EXPECT_NEAR(TopRotation() - before, 0.5f * kStep, 1e-5f) << c.phase;
    FramesUntil([&] { return boss->PhaseStep == 2; }, 60 * 5);
    // A quarter turn is about 188.5 steps, not a whole number, so exact equality shows that the
    // last step stops at the goal instead of passing it.
    EXPECT_EQ(TopRotation(), c.to) << c.phase;
    // The corners take the arena's turn.
    Frames(1);
    // The spinning arena goes on turning while the boss is idle, so an exact comparison with the
    // corners is made only when it stands still.
    if (c.phase != AirplaneSingle::PHASE_SPINNING || boss->OPState != AirplaneSingle::OP_Idle) {
      EXPECT_EQ(TransformOf(space->GetObjectByName("Airplane_TopLeft").Get())->GetWorldRotation(), TopRotation());
    }
  }
}

// The walls are static bodies that follow the top only as its children. Rays from the centre show
// where their colliders really are, which the transforms alone would not prove.
TEST_F(AirplaneSingleTest, TurningTheTopTurnsTheCollidersOfItsStaticChildren) {
  const glm::vec2 centre = At(boss->TopMarker);
  // Gives the name of the first object tagged "RatStopper" within 100 of the centre and its
  // distance; the name is empty when the ray meets none.
  auto firstWall = [&](glm::vec2 direction) {
    const std::vector<std::string> tags{"RatStopper"};
    glm::vec2 hitPoint(0.0f);
    GameObjHandle hit;
    tnt::CastRay(space->GetHandle(), direction, centre, &tags, &hitPoint, &hit, 100.0f);
    return std::pair{hit.Get() != nullptr ? hit.Get()->name : std::string(), glm::distance(hitPoint, centre)};
  };
  EXPECT_EQ(firstWall({1.0f, 0.0f}).first, "Plane_RightWall");
  EXPECT_EQ(firstWall({0.0f, -1.0f}).first, "Plane_Floor");
  // A positive quarter turn takes down (0, -1) to right (1, 0) and left to down, so the floor must
  // now stop the ray to the right and the left wall the ray downwards.
  boss->TopMarker.Get()->SetRotation(kPi / 2.0f);
  Frames(2);
  const auto right = firstWall({1.0f, 0.0f});
  EXPECT_EQ(right.first, "Plane_Floor");
  EXPECT_NEAR(right.second, 40.0f, 0.1f);
  EXPECT_EQ(firstWall({0.0f, -1.0f}).first, "Plane_LeftWall");
}

TEST_F(AirplaneSingleTest, AMissileBurstStateFiresEightTimesTheLevelAtItsSpeed) {
  Started();
  Frames(2);
  Enter(AirplaneSingle::OP_ShootMissiles, 1);
  // The state's timer starts in the next update, one step from now, so the shots are timed from
  // there.
  const float start = CurrentTime() + kStep;
  std::vector<float> fired;
  int step = 0;
  while (boss->OPState == AirplaneSingle::OP_ShootMissiles && fired.size() < 20) {
    Frames(1);
    // A shot shows as OPStep moving on to a value above 1; the change to 1 only begins the state
    // and is not counted.
    if (boss->OPStep > 1 && boss->OPStep != step) fired.push_back(CurrentTime() - start);
    step = boss->OPStep;
  }
  // Two volleys of four: 0.7 seconds between shots, two seconds between the volleys (3.1 to 5.1).
  const float expected[] = {1.0f, 1.7f, 2.4f, 3.1f, 5.1f, 5.8f, 6.5f, 7.2f};
  ASSERT_EQ(fired.size(), std::size(expected));
  for (std::size_t i = 0; i < fired.size(); ++i) {
    EXPECT_GT(fired[i], expected[i] - 1e-3f) << i;
    // Every wait ends on a whole frame and the next starts from there, so the lateness adds up:
    // one step is allowed for the first shot, eight for the last.
    EXPECT_LE(fired[i], expected[i] + (i + 1) * kStep + 1e-3f) << i;
  }
  EXPECT_EQ(boss->OPState, AirplaneSingle::OP_Idle);
  const auto* bullet = space->FindObjectsByName("Missile").back().Get()->GetComponent<Bullet>();
  EXPECT_EQ(bullet->speed, 31.0f);
  EXPECT_EQ(bullet->StopperTags, (std::vector<std::string>{"RatStopper", "Player"}));
  // Level 2: sixteen, faster.
  Enter(AirplaneSingle::OP_ShootMissiles, 2);
  int shots = 0;
  step = 0;
  // The condition counts as it is asked after the frames, with the same rule for a shot as above.
  FramesUntil([&] {
    if (boss->OPStep > 1 && boss->OPStep != step) ++shots;
    step = boss->OPStep;
    return boss->OPState != AirplaneSingle::OP_ShootMissiles;
  });
  EXPECT_EQ(shots, 16);
  EXPECT_EQ(space->FindObjectsByName("Missile").back().Get()->GetComponent<Bullet>()->speed, 37.0f);
}

TEST_F(AirplaneSingleTest, ChargeSpearsComeFasterWithEachAttackLevel) {
  Started();
  // Each level takes 0.125 seconds off the interval.
  for (auto [level, interval] : {std::pair{1, 0.675f}, std::pair{2, 0.55f}, std::pair{3, 0.425f}}) {
    Enter(AirplaneSingle::OP_Charging, level);
    // Enter leaves the target alone, and the charge needs the player as its goal.
    boss->Target = boss->PlayerTransform;
    std::vector<float> thrown;
    int count = 0, pass = 0;
    FramesUntil(
        [&] {
          // A new step begins a new pass, and the pause between two passes is no spear interval,
          // so the times collected so far are dropped.
          if (boss->OPStep != pass) thrown.clear();
          pass = boss->OPStep;
          // The count falls back to zero between passes; only a change to a value above zero is a
          // throw.
          if (boss->SpearCount != count && boss->SpearCount > 0) thrown.push_back(CurrentTime());
          count = boss->SpearCount;
          // Three throws within one pass give the two intervals compared below.
          return thrown.size() >= 3 || boss->OPState != AirplaneSingle::OP_Charging;
        },
        60 * 20);
    ASSERT_GE(thrown.size(), 3u) << level;
    for (std::size_t i = 1; i < thrown.size(); ++i) {
      EXPECT_GT(thrown[i] - thrown[i - 1], interval - 1e-4f) << level;
      EXPECT_LE(thrown[i] - thrown[i - 1], interval + kStep + 1e-3f) << level;
    }
  }
}

TEST_F(AirplaneSingleTest, TheLaserPointsAwayFromThePlayerAndTurnsForFiveSeconds) {
  Started();
  Enter(AirplaneSingle::OP_Laser, 2);
  // The first phase keeps the laser locked, so it is unlocked by hand before the state's first
  // update.
  boss->LaserUnlocked = true;
  Frames(1);
  const glm::vec2 away = -tnt::normalize(At(boss->PlayerTransform) - BodyAt());
  // The beam has already turned for one frame when it is first seen, 0.8 / 60 or about 0.013
  // radians, so the expected direction is turned by as much. The tolerance leaves room for the
  // body's own movement.
  EXPECT_LT(glm::distance(boss->LaserDirection, tnt::RotateVector(away, 0.8f * kStep)), 0.05f);
  EXPECT_TRUE(boss->BossBeam.IsCasting());
  const glm::vec2 before = boss->LaserDirection;
  Frames(60);
  // Rounding can lift the dot product of two unit vectors slightly above 1, for which acos has no
  // result; the clamp prevents that.
  const float turned = std::acos(std::clamp(glm::dot(before, boss->LaserDirection), -1.0f, 1.0f));
  EXPECT_NEAR(turned, 0.8f, 0.01f);
  FramesUntil([&] { return boss->OPState != AirplaneSingle::OP_Laser; }, 60 * 6);
  EXPECT_EQ(boss->OPState, AirplaneSingle::OP_Idle);
  EXPECT_FALSE(boss->BossBeam.IsCasting());
}

TEST_F(AirplaneSingleTest, ACheatKillInAnyPhaseSendsOneKillAndAWaitingBossSendsItOnArrival) {
  std::vector<KillYourselfEvent> kills;
  Listen(*boss->GetOwner(), &kills);
  const KillBossOnCheatsEvent cheat;
  space->Dispatch(&cheat);
  Frames(5);
  // A waiting boss keeps the request instead of dropping it: the kill goes out once the player's
  // arrival starts the fight.
  EXPECT_EQ(kills.size(), 0u);
  Started();
  EXPECT_EQ(kills.size(), 1u);
  space->Dispatch(&cheat);
  Frames(5);
  EXPECT_EQ(kills.size(), 1u);
}

TEST_F(AirplaneSingleTest, ACheatKillStopsTheAttacksSoTheDeathSequenceSteers) {
  Started();
  std::vector<KillYourselfEvent> kills;
  Listen(*boss->GetOwner(), &kills);
  // The list of kills is never cleared, so the expected total grows by one with each phase.
  std::size_t sent = 0;
  for (AirplaneSingle::Phases phase : {AirplaneSingle::PHASE_HORISONTAL, AirplaneSingle::PHASE_VERTICAL,
                                       AirplaneSingle::PHASE_SPINNING}) {
    SCOPED_TRACE(phase);
    boss->Phase = phase;
    boss->PhaseStep = 0;
    Frames(2);
    Enter(AirplaneSingle::OP_Laser, 2);
    Frames(2);
    // The beam must be burning when the kill arrives, or finding it dark afterwards would prove
    // nothing.
    ASSERT_TRUE(boss->BossBeam.IsCasting());
    const KillBossOnCheatsEvent cheat;
    space->Dispatch(&cheat);
    Frames(10);
    EXPECT_EQ(kills.size(), ++sent);
    EXPECT_FALSE(boss->BossBeam.IsCasting());
    // Target, speed and turn rate belong to the death sequence now. Ten frames have passed, so an
    // attack still running would have written its own values over them.
    EXPECT_EQ(boss->Target, boss->DeathCenter);
    EXPECT_EQ(boss->BaseSpeed, 25.0f);
    EXPECT_EQ(boss->TurnRate, 4.0f);
    // The attack is halted where it stood, not ended: the state does not go back to idle.
    EXPECT_EQ(boss->OPState, AirplaneSingle::OP_Laser);
    if (phase != AirplaneSingle::PHASE_SPINNING) {
      // Played again in a later case: a fresh kill request.
      boss->GetOwner()->GetComponent<BossDeath>()->DeathSequenceDone();
      // DeathSent lets only one kill through, so it is cleared by hand for the next phase to send
      // its own.
      boss->DeathSent = false;
    }
  }
}

// --- corners ---

TEST_F(AirplaneCornerTest, WithFourStandingASpotSlidesOutInAHalfSecondAndBackInFourUnhittable) {
  Started();
  const GameObjHandle spot = boss->Corners[0].WeakSpotObject;
  std::vector<std::pair<bool, float>> spans;  // (active, seconds)
  bool active = Spot(spot)->Active;
  float since = CurrentTime();
  // Twenty seconds hold about four rounds of 4.19 + 0.47 = 4.66 seconds, more than the four spans
  // required below.
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    if (Spot(spot)->Active != active) {
      spans.push_back({active, CurrentTime() - since});
      active = Spot(spot)->Active;
      since = CurrentTime();
    }
  }
  ASSERT_GE(spans.size(), 4u);
  for (std::size_t i = 1; i < spans.size(); ++i) {  // the first span is cut
    // An active span can be hit and lasts about 4.19 seconds, an inactive one about 0.47; the
    // tolerance is a little over two frames.
    EXPECT_NEAR(spans[i].second, spans[i].first ? 4.19f : 0.47f, 0.04f) << i;
  }
  // Out and in: the spot is at the root with the slide at 0 and half-way out at 1.
  const AirplaneSingle::Corner& corner = boss->Corners[0];
  const glm::vec2 root = corner.Root(*boss);
  const float d = glm::distance(At(spot), root);
  EXPECT_LE(d, glm::distance(corner.Position(), root) + 1e-3f);
}

TEST_F(AirplaneCornerTest, CornersRunAfterThePlayersHeightAndHoldItLevel) {
  Started();
  AirplaneSingle::Corner& corner = boss->Corners[0];
  Frames(60);
  const float y0 = corner.WallOffset.y;
  PlacePlayer({BodyAt().x, BodyAt().y + 60.0f});
  Frames(30);
  // Fifteen units a second for half a second is 7.5 units of climb along the wall.
  EXPECT_NEAR(corner.WallOffset.y - y0, 15.0f * 30.0f * kStep, 0.6f);
  EXPECT_GT(TransformOf(space->GetObjectByName("Airplane_TopLeft").Get())->GetWorldScale().y, 0.0f);
  PlacePlayer({BodyAt().x, BodyAt().y - 120.0f});
  Frames(5);
  // The sign of the vertical scale shows which way the corner runs: positive upwards, negative
  // downwards.
  EXPECT_LT(TransformOf(space->GetObjectByName("Airplane_TopLeft").Get())->GetWorldScale().y, 0.0f);
}

TEST_F(AirplaneCornerTest, AKnockedCornerFallsAndWithFallenOrbitCirclesItsRootAtTwentyFive) {
  Started();
  AirplaneSingle::Corner& corner = boss->Corners[1];
  KillSpot(corner.WeakSpotObject);
  Frames(1);
  EXPECT_TRUE(corner.Fallen);
  EXPECT_EQ(boss->FallenCorners(), 1);
  Object* spike = corner.Spike.Get();
  EXPECT_EQ(spike->GetComponent<ParticleSystemData>()->GetEmissionRate(), 400u);
  EXPECT_EQ(space->GetObjectByName("Airplane_TopRight").Get()->GetComponent<Sprite>()->GetZlayer(), 27);
  boss->FallenOrbit = true;
  // Two seconds to get from the fall onto the circle before anything is measured.
  Frames(120);
  std::vector<float> radii;
  float turned = 0.0f;
  glm::vec2 last = corner.Position() - corner.Root(*boss);
  // A whole turn (4.5 s): gravity speeds and slows it around the circle.
  for (int i = 0; i < 270; ++i) {
    Frames(1);
    const glm::vec2 now = corner.Position() - corner.Root(*boss);
    radii.push_back(glm::length(now));
    // The cross and dot products give each frame's signed angle, and adding these small angles
    // follows a whole turn without the jump at half a turn that a single angle would have.
    turned += std::atan2(last.x * now.y - last.y * now.x, glm::dot(last, now));
    last = now;
  }
  // Gravity pulls the circle out of round; on average it holds 25.
  float mean = 0.0f;
  for (float r : radii) {
    EXPECT_NEAR(r, 25.0f, 6.0f);
    mean += r / static_cast<float>(radii.size());
  }
  EXPECT_NEAR(mean, 25.0f, 1.5f);
  // 1.4 radians a second for 4.5 seconds is 6.3, just over a full circle of 6.28.
  EXPECT_NEAR(turned, 1.4f * 4.5f, 0.2f);
  // Revived, it stands again.
  Spot(corner.WeakSpotObject)->SetMaxHealth(1, true);
  Frames(1);
  EXPECT_FALSE(corner.Fallen);
}

TEST_F(AirplaneCornerTest, AMovedCornerKeepsItsBeamAndTheMovedFromOneDestroysNothing) {
  AirplaneSingle::Corner original(-1, 1);
  original.CornerBeam.Construct(space->GetHandle(), 300.0f, Beam::BT_Hazardous);
  // The handle does not keep the beam alive, so it can tell later whether the beam still exists.
  const GameObjHandle beam = original.CornerBeam.GetBeamObject();
  ASSERT_NE(beam.Get(), nullptr);
  {
    std::vector<AirplaneSingle::Corner> corners;
    corners.push_back(std::move(original));
    for (int i = 0; i < 8; ++i) corners.emplace_back(1, -1);  // the vector grows and moves its corners
    {
      // Out of the vector and back again: both places are moved from once, and neither may take
      // the beam along when it is overwritten or destroyed.
      AirplaneSingle::Corner gone = std::move(corners.front());
      corners.front() = std::move(gone);
    }
    // An object deleted by mistake might disappear only with the next frame, so one is run before
    // looking.
    Frames(1);
    EXPECT_NE(beam.Get(), nullptr);
  }
  // The last owner's end destroys it.
  Frames(1);
  EXPECT_EQ(beam.Get(), nullptr);
}

// --- the PLANE death ---

TEST_F(BossDeathPlaneTest, StepsLastTheirLengthsAndTheBodySwellsAndBursts) {
  std::vector<BossDeadEvent> deaths;
  Listen(*space, &deaths);
  Started();
  BossDeath* death = boss->GetOwner()->GetComponent<BossDeath>();
  ASSERT_EQ(death->m_DeathType, BossType::PLANE);
  const KillBossOnCheatsEvent cheat;
  space->Dispatch(&cheat);
  Frames(1);
  ASSERT_TRUE(death->IsDying);
  // In seconds, one for each step in order, 12.5 in all.
  const float lengths[] = {2.3f, 1.5f, 2.0f, 2.0f, 0.4f, 3.0f, 1.3f};
  float scaleAtBurst = 0.0f;
  for (int step = 0; step < 7; ++step) {
    ASSERT_EQ(death->Step, step);
    int updates = 0, during = 0;
    float elapsed = -1.0f;
    while (death->IsDying && death->Step == step) {
      // Read before the frame, because the update may change the state and would then be counted
      // under the wrong one.
      const bool inDuring = death->StepState == BossDeath::DURING;
      // Sampled before every frame of step 4, so what remains is the scale just before the burst.
      if (step == 4) scaleAtBurst = TransformOf(boss->GetOwner().Get())->GetWorldScale().x;
      Frames(1);
      ++updates;
      if (inDuring) {
        ++during;
        elapsed = death->StepElapsed;
      }
    }
    // The first step was entered in the kill's own frame.
    EXPECT_EQ(updates, during + (step == 0 ? 1 : 2)) << "step " << step;
    // A step ends with the first update beyond its length, so the last time seen lies above it.
    EXPECT_GT(elapsed, lengths[step]) << "step " << step;
    if (step == 3) {
      EXPECT_EQ(At(player), At(space->GetObjectByName("PlayerSafeSpot").Get()));
    }
  }
  EXPECT_FALSE(death->IsDying);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_NEAR(scaleAtBurst, 55.0f, 1.5f);
  EXPECT_TRUE(boss->GetOwner()->GetComponent<Fracturing>()->alreadyFractured);
  EXPECT_NEAR(TopRotation(), kPi / 2.0f, 0.01f);
  EXPECT_NE(boss->GetOwner().Get(), nullptr);  // the burst moved the body, it did not end it
  Frames(120);
  EXPECT_EQ(deaths.size(), 1u);
}

}  // namespace
}  // namespace QX::Testing
