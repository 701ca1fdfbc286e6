// Choosing a latch by the aim and the two grapple lines.
#include <cmath>

#include <glm/geometric.hpp>

#include "EventRecorder.h"
#include "PlayerTestSupport.h"
#include "core/Tnt.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerWeapon.h"

namespace QX::Testing {
namespace {

// The helpers run the controller's own steps, UpdateLatchVector and then FindLatch, so a choice of
// latch can be checked without the movement that whole frames bring.
class PlayerLatchTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    Standing();
    controller->grappleEnabled = true;
  }
  // A latch from the game's preset: a ghost collider, the tag "Latch".
  Latch* MakeLatch(glm::vec2 at, bool launchPast = true) {
    Object* o = ObjectPresets::CreatePresetObject(ObjectPresets::_Latch, space->GetHandle(), "Latch", at.x, at.y, 1.0f,
                                                  1.0f)
                    .Get();
    Latch* latch = o->GetComponent<Latch>();
    latch->LaunchPast = launchPast;
    latch->IsStationary = true;
    return latch;
  }
  // FindLatch, currentLatch and a line's target all hold the handle of the Transform beside the
  // latch, not of the latch itself, so comparisons go through this.
  static TransformHandle HandleOf(Latch* latch) { return latch->GetOwner()->GetComponent<Transform>()->GetHandle(); }
  static void MoveTo(Latch* latch, glm::vec2 at) {
    latch->GetOwner()->GetComponent<Transform>()->SetWorldTranslation(at);
  }
  // The latch the player would choose now, aiming along `aim`.
  TransformHandle Choose(glm::vec2 aim) {
    // Only the direction of `aim` counts. UpdateLatchVector then refreshes the controller's list,
    // so a latch made a moment ago can be found without a frame in between.
    controller->aimDirection = tnt::normalize(aim);
    controller->UpdateLatchVector();
    return controller->FindLatch();
  }
  // A point `dist` from the player whose direction has dot product `dot` with (1, 0).
  glm::vec2 AtDot(float dot, float dist) const {
    // Against (1, 0) the dot product is the x part of a unit direction, and y follows from x² + y²
    // = 1. A dot of 0.8 at distance 10 gives (8, 6) from the player. `dot` must lie in [-1, 1], or
    // the root is NaN.
    return At() + dist * glm::vec2(dot, std::sqrt(1.0f - dot * dot));
  }
};

class GrappleLineTest : public PlayerLatchTest {
 protected:
  // The line attached as the trigger would attach it to `latch`.
  void Attach(GrappleLine& line, Latch* latch) {
    // Putting the latch in by hand skips the choice by aim. UpdateGrappleLine takes no time step,
    // so lastDt has to be set before it. A failed ASSERT leaves only this helper; the test that
    // called it goes on.
    controller->currentLatch = HandleOf(latch);
    controller->lastDt = kStep;
    controller->UpdateGrappleLine(line, 0.75f);
    ASSERT_TRUE(line.attached);
  }
};

TEST_F(PlayerLatchTest, NoLatchIsChosenBeforeAnyAim) {
  MakeLatch(At() + glm::vec2(6.0f, 3.0f));
  controller->UpdateLatchVector();
  // The latch is listed and only about 6.7 units away, so the empty choice below comes from the
  // missing aim and not from the list or the range.
  ASSERT_EQ(controller->latches.size(), 1u);
  EXPECT_FALSE(controller->FindLatch());
  Frames(3);
  EXPECT_EQ(controller->aimDirection, glm::vec2(-99.0f, -99.0f));
  EXPECT_EQ(controller->GetCurrentLatch(), nullptr);
  EXPECT_FALSE(controller->latchBeam.IsCasting());
}

TEST_F(PlayerLatchTest, ALatchCountsOnlyAboveTheLastBandWithinRangeAndInFront) {
  Latch* latch = MakeLatch({0.0f, 0.0f});
  struct Row {
    float dot, dist;
    bool chosen;
  };
  // The pairs 0.36 and 0.349, and 34.9 and 35.2, close in on the two limits from both sides, with
  // gaps wide enough for rounding in AtDot.
  const Row rows[] = {
      {1.0f, 10.0f, true},   {0.8f, 10.0f, true},   {0.36f, 10.0f, true},  {0.349f, 10.0f, false},
      {0.2f, 10.0f, false},  {-0.9f, 10.0f, false}, {1.0f, 34.9f, true},   {1.0f, 35.2f, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "dot " << row.dot << " at " << row.dist);
    MoveTo(latch, AtDot(row.dot, row.dist));
    EXPECT_EQ(Choose({1.0f, 0.0f}) == HandleOf(latch), row.chosen);
  }
}

TEST_F(PlayerLatchTest, TheTightestBandWinsOverANearerLatch) {
  // The aligned latch is four times as far away and still wins, since the band is compared before
  // the distance.
  Latch* near = MakeLatch(AtDot(0.5f, 5.0f));
  Latch* aligned = MakeLatch(AtDot(0.95f, 20.0f));
  EXPECT_TRUE(Choose({1.0f, 0.0f}) == HandleOf(aligned));
  // In one band the nearer wins.
  MoveTo(aligned, AtDot(0.55f, 20.0f));
  // 0.55 is still better aligned than 0.5, yet it loses: inside one band the distance decides.
  EXPECT_TRUE(Choose({1.0f, 0.0f}) == HandleOf(near));
}

TEST_F(PlayerLatchTest, WallsAndSolidThingsHideALatch) {
  const glm::vec2 latchAt = At() + glm::vec2(20.0f, 0.0f);
  Latch* latch = MakeLatch(latchAt);
  struct Row {
    const char* tag;
    bool ghost;
    bool hidden;
  };
  // The block stands halfway to the latch. The tag "Wall" hides the latch even when the collider
  // is a ghost, while "NOPLAYERCOLLIDE" lets the player reach past a solid block.
  const Row rows[] = {{"Wall", true, true}, {"Wall", false, true}, {"", false, true},
                      {"NOPLAYERCOLLIDE", false, false}, {"", true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "tag '" << row.tag << "' ghost " << row.ghost);
    Object* block = MakeBlock("Block", At() + glm::vec2(10.0f, 0.0f), {1.0f, 4.0f});
    if (*row.tag) block->AddTag(row.tag);
    block->GetComponent<Collider>()->setGhost(row.ghost);
    EXPECT_EQ(!(Choose({1.0f, 0.0f}) == HandleOf(latch)), row.hidden);
    block->Delete();
    // This frame keeps the deleted block from standing in the way of the next row's choice.
    Frame({});
  }
}

TEST_F(PlayerLatchTest, TheChosenLatchIsMarkedAndTheBeamAimsAtIt) {
  Latch* latch = MakeLatch(At() + glm::vec2(0.0f, 15.0f));
  controller->aimDirection = {0.0f, 1.0f};
  controller->UpdateLatchTarget();
  EXPECT_EQ(controller->GetCurrentLatch(), latch);
  EXPECT_TRUE(latch->Activated);
  EXPECT_TRUE(controller->latchBeam.IsCasting());
  EXPECT_NEAR(controller->latchBeam.Range, 12.5f, 1e-4f) << "from 2.5 above the player";
  // The latch is now directly behind the aim, at a dot product of -1. The same call has to undo
  // all it set: the current latch, the latch's mark and the beam.
  controller->aimDirection = {0.0f, -1.0f};
  controller->UpdateLatchTarget();
  EXPECT_EQ(controller->GetCurrentLatch(), nullptr);
  EXPECT_FALSE(latch->Activated);
  EXPECT_FALSE(controller->latchBeam.IsCasting());
}

TEST_F(GrappleLineTest, TheTriggerPullsThePlayerToALatchAndTheLatchIsHeld) {
  Latch* latch = MakeLatch(At() + glm::vec2(0.0f, 20.0f));
  std::vector<PickUpEvent> held;
  Listen(*latch->GetOwner(), &held);
  // The first frame only aims up, so a latch is already chosen when the trigger goes down in the
  // second.
  Frame({keys.UpKey});
  Frame({keys.UpKey, keys.R_GrappleKey});
  EXPECT_TRUE(controller->latchLine.attached);
  EXPECT_TRUE(controller->latchLine.target == HandleOf(latch));
  EXPECT_FALSE(controller->latchLine.pullsTarget);
  EXPECT_EQ(controller->GetCurrentLatch(), nullptr) << "cleared while the line holds";
  ASSERT_FALSE(held.empty());
  EXPECT_FALSE(held.back().IsActuallyPlayer);
  // Measured once the line is attached, so the ten frames that follow count only the motion under
  // the pull.
  const float startY = At().y;
  Frames(10, {keys.R_GrappleKey});
  EXPECT_GT(At().y, startY + 1.0f);
  Frame({});
  EXPECT_FALSE(controller->latchLine.attached) << "released with the trigger";
  EXPECT_FALSE(controller->latchLine.mustRelease);
}

TEST_F(GrappleLineTest, ALineBrokenByLengthWaitsForTheTriggersRelease) {
  Latch* latch = MakeLatch(At() + glm::vec2(0.0f, 30.0f), false);  // no pull: the player stays put
  GrappleLine& line = controller->latchLine;
  controller->aimDirection = {0.0f, 1.0f};
  Frame({keys.R_GrappleKey});
  ASSERT_TRUE(line.attached);
  // A line attached at 30 breaks at 36, although the trigger stays down.
  MoveTo(latch, At() + glm::vec2(0.0f, 36.0f));
  Frame({keys.R_GrappleKey});
  EXPECT_FALSE(line.attached);
  EXPECT_TRUE(line.mustRelease);
  // Back at 30 the latch could be taken again, which leaves mustRelease as the one thing keeping
  // the line off.
  MoveTo(latch, At() + glm::vec2(0.0f, 30.0f));
  Frames(5, {keys.R_GrappleKey});
  EXPECT_FALSE(line.attached) << "still held since the break";
  Frame({});
  EXPECT_FALSE(line.mustRelease);
  Frame({keys.R_GrappleKey});
  EXPECT_TRUE(line.attached);
}

TEST_F(GrappleLineTest, ALaunchWithinTheLeastRangeKeepsTheBoostedSpeedAndWantsANewPress) {
  Latch* latch = MakeLatch(At() + glm::vec2(0.0f, 3.0f));
  GrappleLine& line = controller->latchLine;
  controller->latchLaunchBoost = 1.5f;
  controller->moveX = controller->moveY = 0.0f;
  line.direction = {0.0f, 1.0f, 0.0f};
  controller->currentLatch = HandleOf(latch);
  controller->lastDt = kStep;
  body->velocity = {0.0f, 40.0f};
  // The pull of one update, then the launch.
  const PlayerController t;
  // The expected speed follows the order inside the update: the pull (force times trigger times
  // step), then friction, then the boost of 1.5. Friction damps the newly added speed too, so
  // swapping the first two would change the number. The force is that of a default-built
  // controller.
  glm::vec2 v = glm::vec2(0.0f, 40.0f) + glm::vec2(0.0f, 1.0f) * t.grappleForce * 0.75f * kStep;
  v *= 1.0f - controller->frictionWithInput * 0.9f * kStep * 0.75f;
  controller->UpdateGrappleLine(line, 0.75f);
  EXPECT_FALSE(line.attached);
  EXPECT_TRUE(line.mustRelease);
  EXPECT_FALSE(line.target);
  EXPECT_FALSE(latch->Activated);
  EXPECT_NEAR(V().y, v.y * 1.5f, 1e-3f);
  EXPECT_NEAR(V().x, 0.0f, 1e-6f);
  controller->UpdateGrappleLine(line, 0.75f);
  EXPECT_FALSE(line.attached) << "the trigger is still down";
  // A trigger of 0 clears mustRelease. The latch then moves out to 10 units, so that the new line
  // is not launched again in the update that attaches it.
  controller->UpdateGrappleLine(line, 0.0f);
  MoveTo(latch, At() + glm::vec2(0.0f, 10.0f));
  controller->UpdateGrappleLine(line, 0.75f);
  EXPECT_TRUE(line.attached);
}

TEST_F(GrappleLineTest, OpposedLinesBothBreak) {
  Latch* left = MakeLatch(At() + glm::vec2(-20.0f, 0.0f));
  Latch* right = MakeLatch(At() + glm::vec2(20.0f, 0.0f));
  controller->latchLaunchBoost = 2.0f;
  Attach(controller->latchLine, left);
  controller->tetherLine.direction = {0.0f, 1.0f, 0.0f};  // not yet pointing away from the first
  Attach(controller->tetherLine, right);
  // The directions are set only after both lines are attached, because Attach requires each line
  // to hold. Their dot product is now -1, exactly opposed.
  controller->latchLine.direction = {-1.0f, 0.0f, 0.0f};
  controller->tetherLine.direction = {1.0f, 0.0f, 0.0f};
  controller->currentLatch = TransformHandle();
  // Only the first line is updated, yet both are checked: the break releases its partner in the
  // same call.
  controller->UpdateGrappleLine(controller->latchLine, 0.75f);
  for (GrappleLine* line : {&controller->latchLine, &controller->tetherLine}) {
    EXPECT_FALSE(line->attached);
    EXPECT_TRUE(line->mustRelease);
    EXPECT_FALSE(line->target);
  }
  EXPECT_FALSE(left->Activated);
  EXPECT_FALSE(right->Activated);
  // Not opposed: the same lines at right angles hold.
  controller->latchLine = GrappleLine{};
  // Fresh lines drop mustRelease, which would otherwise keep Attach, with its trigger of 0.75,
  // from attaching them.
  controller->tetherLine = GrappleLine{};
  Attach(controller->latchLine, left);
  Attach(controller->tetherLine, right);
  controller->latchLine.direction = {0.0f, 1.0f, 0.0f};
  controller->tetherLine.direction = {1.0f, 0.0f, 0.0f};
  controller->UpdateGrappleLine(controller->latchLine, 0.75f);
  EXPECT_TRUE(controller->latchLine.attached);
  EXPECT_TRUE(controller->tetherLine.attached);
}

// Lines count as opposed below a dot product of -0.8; breaking them so
// multiplies the player's velocity by the launch boost. A trigger held under
// 0.1 lets go of the first line either way, but without the boost.
TEST_F(GrappleLineTest, LinesBreakOpposedBelowMinusPointEightWithTheLaunchBoost) {
  struct Row {
    float dot;
    bool opposed;
  };
  for (Row row : {Row{-0.81f, true}, Row{-0.79f, false}}) {
    SCOPED_TRACE(row.dot);
    Latch* left = MakeLatch(At() + glm::vec2(-20.0f, 0.0f));
    Latch* other = MakeLatch(At() + glm::vec2(20.0f, 0.0f));
    controller->latchLaunchBoost = 2.0f;
    controller->latchLine = GrappleLine{};
    controller->tetherLine = GrappleLine{};
    Attach(controller->latchLine, left);
    Attach(controller->tetherLine, other);
    controller->latchLine.direction = {-1.0f, 0.0f, 0.0f};
    // Dotted with (-1, 0, 0) this gives row.dot again. For -0.81 the direction is about (0.81,
    // 0.586), still of length 1.
    controller->tetherLine.direction = {-row.dot, std::sqrt(1.0f - row.dot * row.dot), 0.0f};
    controller->currentLatch = TransformHandle();
    body->velocity = {3.0f, 4.0f};
    // At 0.05 the first line is let go in both rows, so the second line, mustRelease and the
    // velocity tell an opposed break from a plain release.
    controller->UpdateGrappleLine(controller->latchLine, 0.05f);
    EXPECT_FALSE(controller->latchLine.attached);
    EXPECT_EQ(controller->tetherLine.attached, !row.opposed);
    EXPECT_EQ(controller->latchLine.mustRelease, row.opposed);
    EXPECT_EQ(V(), row.opposed ? glm::vec2(6.0f, 8.0f) : glm::vec2(3.0f, 4.0f));
    left->GetOwner()->Delete();
    other->GetOwner()->Delete();
    Frame({});
  }
}

TEST_F(GrappleLineTest, ALatchOnABodyWithoutGravityIsFixed) {
  struct Row {
    float gravity;
    bool pulls;
  };
  for (Row row : {Row{0.0f, false}, Row{1.0f, true}}) {
    SCOPED_TRACE(row.gravity);
    // A latch on a body of its own: a ghost collider, not yet falling.
    Object* o = space->CreateObject("Latch").Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(At() + glm::vec2(0.0f, 20.0f));
    o->CreateComponent<Collider>();
    RigidBody* rigid = o->CreateComponent<RigidBody>();
    Latch* latch = o->CreateComponent<Latch>();
    o->InitializeObject();
    o->GetComponent<Collider>()->setGhost(true);
    // Set on the simulation body after InitializeObject and before Attach, since pullsTarget is
    // checked as soon as the line is attached.
    rigid->GetSimBody()->gravityMultiplier = row.gravity;
    controller->latchLine = GrappleLine{};
    Attach(controller->latchLine, latch);
    EXPECT_EQ(controller->latchLine.pullsTarget, row.pulls);
    latch->GetOwner()->Delete();
    Frame({});
  }
}

// A line on a falling latch pulls the latch toward the player, harder the
// farther it is beyond one and a half least ranges (at most twice as hard), and
// damps its speed; nearer than that it leaves the latch alone.
TEST_F(GrappleLineTest, TheLineOnAFallingLatchPullsItByHowFarItIs) {
  const float m = 1.5f * controller->minLatchRange;
  struct Row {
    float beyond;  // the latch's distance past m, straight above the player
    float scale;   // of the pull
    bool pulls;
  };
  // The pull grows with the distance past m divided by 3 and stops at 2: 1.5 / 3 = 0.5 and 3 / 3 =
  // 1, while 12 / 3 = 4 is cut to 2. The last row lies inside m, where neither pull nor damping
  // acts.
  for (const Row row : {Row{1.5f, 0.5f, true}, Row{3.0f, 1.0f, true}, Row{12.0f, 2.0f, true}, Row{-0.75f, 0.0f, false}}) {
    SCOPED_TRACE(row.beyond);
    Object* o = space->CreateObject("Latch").Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(At() + glm::vec2(0.0f, m + row.beyond));
    o->CreateComponent<Collider>();
    RigidBody* rigid = o->CreateComponent<RigidBody>();
    Latch* latch = o->CreateComponent<Latch>();
    o->InitializeObject();
    o->GetComponent<Collider>()->setGhost(true);
    Phys::RigidBody* falling = rigid->GetSimBody();
    falling->gravityMultiplier = 1.0f;
    controller->latchLine = GrappleLine{};
    Attach(controller->latchLine, latch);
    ASSERT_TRUE(controller->latchLine.pullsTarget);
    // A speed across the line shows the damping by itself, because the pull acts only along y.
    falling->velocity = {3.0f, 0.0f};
    controller->UpdateGrappleLine(controller->latchLine, 0.75f);
    // With a step of 1/60 s the factor is 1 - 2 * 0.75 / 60 = 0.975, so the sideways 3 becomes
    // 2.925.
    const float damping = row.pulls ? 1.0f - 2.0f * kStep * 0.75f : 1.0f;
    // At scale 1 this is -6.25 times the inverse mass, negative because the player is below. The
    // check multiplies it by the damping as well, so the pull has to come first in the update.
    const float pull = row.pulls ? -500.0f * 0.75f * kStep * row.scale * falling->inverseMass : 0.0f;
    EXPECT_NEAR(falling->velocity.x, 3.0f * damping, 1e-4f);
    EXPECT_NEAR(falling->velocity.y, pull * damping, 1e-4f);
    latch->GetOwner()->Delete();
    Frame({});
  }
}

TEST_F(GrappleLineTest, TheTetherHoldsTheThrownWeaponUntilItIsBack) {
  ASSERT_NE(controller->GetWeapon(), nullptr);
  GrappleLine& tether = controller->tetherLine;
  // Setting the state by hand replaces a real throw. TieTetherToWeapon acts on the state it finds,
  // so it is called again after each change.
  controller->GetWeapon()->state = PlayerWeapon::THROWN;
  controller->TieTetherToWeapon();
  EXPECT_TRUE(tether.attached);
  EXPECT_TRUE(tether.weaponTether);
  EXPECT_FALSE(tether.pullsTarget);
  EXPECT_FALSE(tether.launchPast);
  EXPECT_FLOAT_EQ(tether.length, 10.0f);
  EXPECT_TRUE(tether.target == controller->GetWeapon()->GetOwner()->GetComponent<Transform>()->GetHandle());
  controller->lastDt = kStep;
  controller->UpdateGrappleLine(tether, 0.0f);
  EXPECT_TRUE(tether.attached) << "a weapon tether is not let go by the trigger";
  controller->GetWeapon()->state = PlayerWeapon::IDLE;
  // The tie and the target are gone right after this call. In the update that follows, the trigger
  // of 0 counts again, so the line ends up unattached with its direction back at (1, 0, 0).
  controller->TieTetherToWeapon();
  EXPECT_FALSE(tether.weaponTether);
  EXPECT_FALSE(tether.target);
  controller->UpdateGrappleLine(tether, 0.0f);
  EXPECT_FALSE(tether.attached);
  EXPECT_EQ(tether.direction, glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace QX::Testing
