// The throw: the aim in slowed time, the charge, the flight, the stick in a
// weak spot, its detonation and the return.
#include <algorithm>
#include <cmath>

#include "WeaponTestSupport.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/HealthBuddies.h"
#include "graphics/ParticleEmitter.h"

namespace QX::Testing {
namespace {

// Fixture that drives a throw one frame at a time through the held keys and reads the weapon's
// state, sub-state and position after the frame. A throw enters, aims, flies, may stick in a spot,
// returns, and ends when the state is IDLE again.
class ThrownWeaponTest : public WeaponWorld {
 protected:
  // The attack pressed for one frame: the throw starts, aims and is released
  // on the first aim update.
  void TapAttack() {
    // One frame per transition: the press gives kEnter, the next frame kAim, the one after
    // kFlight. A failed ASSERT leaves just this helper, so the calling test still runs on.
    Frame({keys.AttackKey});
    ASSERT_EQ(weapon->state, PlayerWeapon::THROWN);
    ASSERT_EQ(weapon->subState, PlayerWeapon::kEnter);
    Frame({});
    ASSERT_EQ(weapon->subState, PlayerWeapon::kAim);
    Frame({});
    ASSERT_EQ(weapon->subState, PlayerWeapon::kFlight);
  }

  // Frames with the keys until the weapon is in the sub-state; false after `limit`.
  bool FramesUntil(int subState, const std::set<int>& down = {}, int limit = 600) {
    // The check comes before the frame, so a weapon already in the sub-state returns true without
    // a step. A sub-state first reached by the last allowed frame is not looked at and gives
    // false.
    for (int i = 0; i < limit; ++i) {
      // The sub-state number counts only while the state is THROWN; the same number in another
      // state is no match.
      if (weapon->state == PlayerWeapon::THROWN && weapon->subState == subState) return true;
      Frame(down);
    }
    return false;
  }

  // Unlike FramesUntil, this reads the state once more after the loop, so a catch in the last
  // allowed frame still counts.
  bool FramesUntilCaught(int limit = 600) {
    for (int i = 0; i < limit && weapon->state != PlayerWeapon::IDLE; ++i) Frame({});
    return weapon->state == PlayerWeapon::IDLE;
  }
};

TEST_F(ThrownWeaponTest, AnUnhitThrowGoesItsRangeAndIsCaughtWithinTwo) {
  // A named grading is set before the throw so that the later checks can tell the level's own
  // input from the one used for slowed time.
  space->rendererSettings.ColorCorrectionInput = "LevelGrade.tga";
  Frame({keys.AttackKey});
  EXPECT_EQ(weapon->GetOwner()->GetComponent<AudioEmitter>()->_currentCue, Cue("PlayerHoldFire"));
  EXPECT_NEAR(glm::length(WeaponAt() - At()), 0.0f, 1e-4f) << "in the player's hand";
  Frame({});
  EXPECT_EQ(space->rendererSettings.ColorCorrectionInput2, "SlowDownCorrection.tga");
  EXPECT_TRUE(space->GetGlobalFeedback()->IsSlowing());
  Frame({});
  // Released on the first aim update: no charge, no beam, no stamina spent.
  ASSERT_EQ(weapon->subState, PlayerWeapon::kFlight);
  EXPECT_EQ(weapon->charge, 0.0f);
  EXPECT_FALSE(weapon->beam.IsCasting());
  EXPECT_FLOAT_EQ(controller->stamina, 100.0f);
  EXPECT_EQ(space->rendererSettings.ColorCorrectionInput, "LevelGrade.tga") << "the level's grading is back";
  EXPECT_EQ(weapon->GetOwner()->GetComponent<AudioEmitter>()->_currentCue, Cue("SonicBoom"));
  EXPECT_EQ(weapon->GetOwner()->GetComponent<ParticleSystemData>()->GetEmissionRate(), 400u) << "the release look";
  EXPECT_TRUE(weapon->IsThrown());

  // Both distances are sampled after the frame, so atCatch ends up holding the gap of the very
  // frame that turned the weapon IDLE.
  float farthest = 0.0f, atCatch = 0.0f;
  bool beamSeen = false;
  for (int i = 0; i < 600 && weapon->state != PlayerWeapon::IDLE; ++i) {
    Frame({});
    farthest = std::max(farthest, Gap());
    beamSeen = beamSeen || weapon->beam.IsCasting();
    atCatch = Gap();
  }
  ASSERT_EQ(weapon->state, PlayerWeapon::IDLE) << "caught";
  // The turn comes once the range is passed, not before it. With 2 units a frame the farthest
  // sample lies above 26.5 and at most at 28.5.
  EXPECT_GT(farthest, 26.5f);
  EXPECT_LE(farthest, 26.5f + 2.0f) << "one step of 120/60 past the range";
  EXPECT_LT(atCatch, 2.0f);
  EXPECT_FALSE(beamSeen);
  EXPECT_EQ(weapon->GetOwner()->GetComponent<ParticleSystemData>()->GetEmissionRate(), 0u);
  // One second of frames lets the weapon drift from the catch point to its resting offset.
  Frames(60);
  const glm::vec2 off = WeaponAt() - At();
  EXPECT_NEAR(off.x, 4.5f, 1e-3f) << "floating beside the player again";
  EXPECT_NEAR(off.y, 3.0f, 1e-3f);
  EXPECT_EQ(space->rendererSettings.ColorCorrectionInput, "LevelGrade.tga");
  EXPECT_LT(space->rendererSettings.interp_cclut, 0.01f) << "the blend decays after the aim";
}

TEST_F(ThrownWeaponTest, AFullChargeTakesAThirdOfASecondOfSlowedTime) {
  Frame({keys.AttackKey});
  Frame({keys.AttackKey});
  // Sums the weapon's own time step, which is slowed, while the frame count stands for unslowed
  // time.
  double charging = 0.0;
  int frames = 0;
  bool beamWhileLow = false;
  // The frame limit ends the loop if the charge never fills; the assertion after it then fails
  // instead of the test hanging.
  while (weapon->charge < 1.0f && frames < 600) {
    Frame({keys.AttackKey});
    charging += weapon->lastDt;
    ++frames;
    if (weapon->charge <= 0.2f) {
      beamWhileLow = beamWhileLow || weapon->beam.IsCasting();
    } else {
      EXPECT_TRUE(weapon->beam.IsCasting()) << weapon->charge;
    }
  }
  ASSERT_FLOAT_EQ(weapon->charge, 1.0f);
  // The two bounds pin the filling step: the sum has reached a third of a second, and without its
  // last step it had not. The 1e-5 absorbs rounding in the sum.
  EXPECT_GE(charging, 1.0 / 3.0 - 1e-5);
  EXPECT_LT(charging - weapon->lastDt, 1.0 / 3.0);
  // At full speed a third of a second is 20 frames; at a scale of 0.3 a step is 0.005 s and it
  // takes about 67. The bound of 40 leaves room for the time scale easing in.
  EXPECT_GT(frames, 40) << "slowed: a third of a second of game time takes longer";
  EXPECT_NEAR(space->timeScale, 0.3f, 1e-4f);
  EXPECT_FALSE(beamWhileLow);
  EXPECT_TRUE(weapon->IsCharging());
  EXPECT_GT(space->rendererSettings.interp_cclut, 0.3f) << "the blend rises during the aim";
  EXPECT_LT(controller->stamina, 100.0f) << "drained above a charge of 0.2";
  // Taken just before the release, to show that the release frame itself neither drains nor
  // refills the stamina field.
  const float before = controller->stamina;
  Frame({});
  EXPECT_EQ(weapon->subState, PlayerWeapon::kFlight);
  EXPECT_EQ(weapon->charge, 0.0f);
  EXPECT_FALSE(weapon->beam.IsCasting()) << "stopped in the release frame";
  EXPECT_FLOAT_EQ(controller->stamina, before);
  EXPECT_LT(controller->GetStamina(), 0.0f) << "refilling";
}

// The autoplay spins the weapon whatever it does; a throw is left whole: the
// aim keeps its slowed time and charge until the release, the flight its way.
TEST_F(ThrownWeaponTest, ASpinLeavesAnAimedThrowWhole) {
  weapon->autoplay = true;
  Frame({keys.AttackKey});
  // Time slowed to 0.3: longer than a whole spin takes.
  for (int i = 0; i < 150; ++i) {
    Frame({keys.AttackKey});
    // Called by the test after the frame, so a spin gets its chance to disturb the aim every time
    // round.
    weapon->UpdateMelee();
  }
  EXPECT_EQ(weapon->state, PlayerWeapon::THROWN);
  EXPECT_EQ(weapon->subState, PlayerWeapon::kAim);
  EXPECT_GT(weapon->charge, 0.2f);
  EXPECT_NEAR(space->timeScale, 0.3f, 1e-4f);
  Frame({});
  weapon->UpdateMelee();
  ASSERT_EQ(weapon->subState, PlayerWeapon::kFlight);
  EXPECT_EQ(weapon->charge, 0.0f);
  // Reaching full range shows that the spin calls during the flight neither stopped the weapon nor
  // turned it back early.
  float farthest = 0.0f;
  for (int i = 0; i < 600 && weapon->state != PlayerWeapon::IDLE; ++i) {
    Frame({});
    weapon->UpdateMelee();
    farthest = std::max(farthest, Gap());
  }
  EXPECT_EQ(weapon->state, PlayerWeapon::IDLE) << "caught";
  EXPECT_GT(farthest, 26.5f) << "the flight went its range";
  // Two seconds for the time scale to climb back to 1 after the slowed aim.
  Frames(120);
  EXPECT_NEAR(space->timeScale, 1.0f, 1e-4f);
  EXPECT_FALSE(weapon->beam.IsCasting());
}

TEST_F(ThrownWeaponTest, TheAimTurnsFreeOnlyPastAChargeOfPointThree) {
  Frame({keys.AttackKey, keys.UpKey});
  Frame({keys.AttackKey, keys.UpKey});
  bool sawZero = false, sawUp = false;
  for (int i = 0; i < 200 && weapon->charge < 1.0f; ++i) {
    // The aim follows the charge the update started with.
    const float charge = weapon->charge;
    // Compared with the charge saved before the frame: in the frame that lifts the charge from
    // just under 0.3 to just over it, the aim is still zero.
    Frame({keys.AttackKey, keys.UpKey});
    if (charge <= 0.3f) {
      EXPECT_EQ(weapon->aim, glm::vec2(0.0f, 0.0f)) << charge;
      sawZero = true;
    } else {
      EXPECT_EQ(weapon->aim, glm::vec2(0.0f, 1.0f)) << charge;
      sawUp = true;
    }
  }
  // Both flags are needed because the loop would also pass if the charge skipped one side of 0.3
  // or never left zero.
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawUp);
}

TEST_F(ThrownWeaponTest, AThrowAimedNowhereHangs) {
  weapon->autoplay = true;
  weapon->aimInput = {0.0f, 1.0f};
  // One frame lets the weapon take up the input. Straight up at zero charge gives no aim, in line
  // with the 0.3 threshold above.
  Frame({});
  ASSERT_EQ(weapon->aim, glm::vec2(0.0f, 0.0f));
  TapAttack();
  const glm::vec2 released = WeaponAt();
  Frames(60);
  EXPECT_EQ(weapon->subState, PlayerWeapon::kFlight);
  // Compared exactly, without a tolerance: a flight with a zero direction must not move the weapon
  // at all in 60 frames.
  EXPECT_EQ(WeaponAt(), released);
}

TEST_F(ThrownWeaponTest, AStuckWeaponWaitsForTheReleaseThenDetonates) {
  GiveDetonationCuesSounds();
  // Twelve units out, well within the range of 26.5.
  WeakSpot* spot = MakeSpot(At() + glm::vec2(12.0f, 3.0f));
  Object* spotObject = spot->GetOwner().Get();
  std::vector<GotHitEvent> hits;
  Listen(*spotObject, &hits);
  TapAttack();
  AudioEmitter* sound = weapon->GetOwner()->GetComponent<AudioEmitter>();
  // Pressed again before the hit and held: the weapon stays in the spot.
  ASSERT_TRUE(FramesUntil(PlayerWeapon::kStuck, {keys.AttackKey}, 60));
  Frames(30, {keys.AttackKey});
  EXPECT_EQ(weapon->subState, PlayerWeapon::kStuck);
  EXPECT_EQ(WeaponAt(), spotObject->GetComponent<Transform>()->GetWorldTranslation());
  EXPECT_TRUE(spot->Latched);
  EXPECT_TRUE(hits.empty());
  // Counted before the detonation, so the later check for one more channel holds whatever the
  // emitter was already playing.
  const int weaponChannels = Channels(sound);

  Frame({});  // released: the update still saw it held
  EXPECT_TRUE(hits.empty());
  Frame({});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Damage, 4);
  EXPECT_EQ(hits[0].ContactPoint, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(weapon->subState, PlayerWeapon::kReturn);
  // This flag keeps the returning weapon from sticking again in the spot it has just left; the
  // loop below checks that.
  EXPECT_TRUE(weapon->recatchBlocked);

  // One burst, with one SonicBoom and one SmallExplode.
  const std::vector<Object*> bursts = Named(space, "WeakspotDeathParticles");
  ASSERT_EQ(bursts.size(), 1u);
  const AudioEmitter* boom = bursts[0]->GetComponent<AudioEmitter>();
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->_currentCue, Cue("SonicBoom"));
  EXPECT_EQ(Channels(boom), 1);
  EXPECT_EQ(sound->_currentCue, Cue("SmallExplode"));
  EXPECT_EQ(Channels(sound), weaponChannels + 1);
  EXPECT_EQ(weapon->burstObject.Get(), bursts[0]);
  EXPECT_EQ(bursts[0]->GetComponent<ParticleSystemData>()->GetEmissionRate(), 80u) << "200 s, s = 2 0.2";
  // With s = 2 × 0.2 = 0.4 the rate above is 200 × 0.4 = 80, and the width of 0.8 is twice s.
  EXPECT_FLOAT_EQ(bursts[0]->GetComponent<ParticleEmitter>()->GetEmitterWidth(), 0.8f);

  // The buddy rides the returning weapon; the burst follows it too.
  Object* buddy = weapon->carriedBuddy.Get();
  ASSERT_NE(buddy, nullptr);
  EXPECT_EQ(buddy->name, "HealthBuddy");
  ASSERT_NE(buddy->GetComponent<HealthBuddies>(), nullptr);
  // Both are placed before the weapon's step: where it was at the start of the update.
  int carried = 0;
  while (weapon->state != PlayerWeapon::IDLE && carried < 600) {
    const glm::vec2 from = WeaponAt();
    Frame({});
    // The catch lets go of the buddy, so the frame that ends the throw is left out of the position
    // checks.
    if (weapon->state == PlayerWeapon::IDLE) break;
    EXPECT_EQ(buddy->GetComponent<Transform>()->GetWorldTranslation(), from);
    EXPECT_EQ(bursts[0]->GetComponent<Transform>()->GetWorldTranslation(), from);
    EXPECT_NE(weapon->subState, PlayerWeapon::kStuck) << "no recatch after a detonation";
    ++carried;
  }
  // Guards against an empty loop: without some carried frames the position checks would have
  // proved nothing.
  EXPECT_GT(carried, 2);
  EXPECT_EQ(weapon->state, PlayerWeapon::IDLE);
  EXPECT_EQ(weapon->carriedBuddy.Get(), nullptr);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(ThrownWeaponTest, ATargetDestroyedMeanwhileTakesNoDamage) {
  WeakSpot* spot = MakeSpot(At() + glm::vec2(12.0f, 3.0f));
  std::vector<GotHitEvent> hits;
  Listen(*spot->GetOwner(), &hits);
  TapAttack();
  ASSERT_TRUE(FramesUntil(PlayerWeapon::kStuck, {keys.AttackKey}, 60));
  spot->GetOwner()->Delete();
  // The key is still held, yet the weapon leaves at once: a vanished target ends the wait without
  // a release.
  Frame({keys.AttackKey});
  EXPECT_EQ(weapon->subState, PlayerWeapon::kReturn);
  EXPECT_TRUE(weapon->recatchBlocked);
  // A few more frames, so that a late hit, burst or buddy would show up in the checks below.
  Frames(3);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(Named(space, "WeakspotDeathParticles").empty());
  EXPECT_TRUE(Named(space, "HealthBuddy").empty());
  EXPECT_TRUE(FramesUntilCaught());
}

TEST_F(ThrownWeaponTest, AThrowThatMissedOnTheWayOutSticksOnTheWayBack) {
  // Behind the player: met only after the range turned the weapon round.
  weapon->autoplay = true;
  weapon->aimInput = {1.0f, 0.0f};
  TapAttack();
  ASSERT_TRUE(FramesUntil(PlayerWeapon::kReturn));
  // Made only after the turn, so the outward flight cannot have met it. The weapon was thrown to
  // the right, and 8 units to its left lies on the way back, about 4 frames at 2 units each.
  MakeSpot(WeaponAt() + glm::vec2(-8.0f, 0.0f));
  // The key is held so that the weapon stays stuck once it hits, instead of detonating.
  EXPECT_TRUE(FramesUntil(PlayerWeapon::kStuck, {keys.AttackKey}, 30));
}

}  // namespace
}  // namespace QX::Testing
