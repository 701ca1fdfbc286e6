// The weapon beside the player: its set-up, following, idle aim, spin, hits
// and ammunition.
#include <cmath>

#include "WeaponTestSupport.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// The tests write the weapon's fields directly and then run a frame, a single UpdateMelee or a
// hand-made collision, so each rule is seen without steering the weapon there by keys.
class PlayerWeaponTest : public WeaponWorld {
 protected:
  // What a collision with `other` does to a weapon that may hit.
  void Touch(Object* other) {
    // The collision handler ignores everything while canHit is false, so it is raised first. The
    // event is dispatched straight to the owner and needs no real overlap.
    weapon->canHit = true;
    CollisionEvent event;
    event.other_object = other->GetHandle();
    weapon->GetOwner()->Dispatch(&event);
  }
};

TEST_F(PlayerWeaponTest, StartSetsTheWeaponUpBesideThePlayer) {
  ASSERT_TRUE(weapon->started);
  Object* owner = weapon->GetOwner().Get();
  EXPECT_EQ(owner->name, "PlayerWeapon");
  EXPECT_TRUE(owner->HasTag("PlayerWeapon"));
  EXPECT_FALSE(owner->GetComponent<Sprite>()->GetVisible());
  EXPECT_EQ(owner->GetComponent<Sprite>()->GetColor(), glm::vec4(0.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(owner->GetComponent<ParticleSystemData>()->GetEmissionRate(), 0u);
  EXPECT_FLOAT_EQ(weapon->throwRange, 22.0f);
  // The beam reaches nine tenths of the throw range: 22 * 0.9 = 19.8.
  EXPECT_FLOAT_EQ(weapon->beam.Range, 19.8f);
  EXPECT_EQ(weapon->beam.Type, Beam::BT_Aiming);
  EXPECT_EQ(weapon->weakSpotTags, std::vector<std::string>{"WeakSpot"});
  EXPECT_EQ(weapon->playerTransform.Get(), player->GetComponent<Transform>());
  EXPECT_EQ(weapon->aim, glm::vec2(1.0f, 0.0f));
  EXPECT_EQ(weapon->state, PlayerWeapon::IDLE);
  // Settled at (4.5, 3) from the standing player, turned along the aim.
  const glm::vec2 off = WeaponAt() - At();
  EXPECT_NEAR(off.x, 4.5f, 1e-3f);
  EXPECT_NEAR(off.y, 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(WeaponTransform()->GetWorldRotation(), 0.0f);
}

// The spare is created while the player still has its name, but no frame runs before the rename,
// so its first update already finds no "Player". The held left key would show in aimInput if the
// axes were read, and lastDt stays 0 because the update stops before recording it.
TEST_F(PlayerWeaponTest, WithoutAPlayerNothingRunsNotEvenTheAxes) {
  Object* o = ObjectPresets::CreatePresetObject(ObjectPresets::_PlayerWeapon, space->GetHandle(), "Spare").Get();
  auto* spare = o->GetComponent<PlayerWeapon>();
  player->SetName("Hero");
  Frames(5, {keys.LeftKey});
  EXPECT_FALSE(spare->started);
  EXPECT_EQ(spare->aimInput, glm::vec2(0.0f));
  EXPECT_FLOAT_EQ(spare->lastDt, 0.0f);
}

TEST_F(PlayerWeaponTest, TheFollowHalvesTheGapEachUpdate) {
  const glm::vec2 target = At() + glm::vec2(4.5f, 3.0f);
  WeaponTransform()->SetWorldTranslation(target + glm::vec2(8.0f, -4.0f));
  // Expected gaps are in units of the square root of 5. The start offset (8, -4) is 4 units long,
  // and one update halves it to (4, -2), which is 2 units.
  for (float expected : {2.0f, 1.0f, 0.5f, 0.25f}) {
    Frame({});
    const glm::vec2 now = At() + glm::vec2(4.5f, 3.0f);
    EXPECT_NEAR(glm::length(WeaponAt() - now), expected * std::sqrt(5.0f), 1e-3f);
  }
}

TEST_F(PlayerWeaponTest, TheIdleAimPointsOnlySideways) {
  weapon->autoplay = true;  // aimInput stays as written
  struct Case {
    glm::vec2 input, aim;
  };
  // The dead zone ends somewhere between lengths 0.283 and 0.354. Beyond it only the sign of x
  // matters: (0.25, -0.25) gives (1, 0), and y is dropped.
  const Case cases[] = {
      {{0.2f, 0.2f}, {-1.0f, 0.0f}},    // length 0.283: ignored
      {{0.25f, -0.25f}, {1.0f, 0.0f}},  // length 0.354
      {{0.0f, 1.0f}, {0.0f, 0.0f}},     // straight up: no side, the zero aim
      {{-0.9f, 0.4f}, {-1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // Starting each case facing left tells an ignored input, which keeps this aim, from one that
    // turns the weapon right or zeroes the aim.
    weapon->aim = {-1.0f, 0.0f};
    weapon->aimInput = c.input;
    Frame({});
    EXPECT_EQ(weapon->aim, c.aim) << c.input.x << ", " << c.input.y;
    EXPECT_EQ(weapon->aimInput, c.input);
  }
  // The zero aim parks the weapon 3 straight above the player.
  weapon->aimInput = {0.0f, 1.0f};
  // The gap halves on every update, so 40 of them shrink a few units far below the tolerance.
  Frames(40);
  EXPECT_NEAR(glm::length(WeaponAt() - (At() + glm::vec2(0.0f, 3.0f))), 0.0f, 1e-3f);
}

TEST_F(PlayerWeaponTest, TheAxesTurnItWhenTheAutoplayDoesNotDrive) {
  Frame({keys.LeftKey});
  EXPECT_EQ(weapon->aimInput, glm::vec2(-1.0f, 0.0f));
  EXPECT_EQ(weapon->aim, glm::vec2(-1.0f, 0.0f));
  EXPECT_NEAR(WeaponTransform()->GetWorldRotation(), 3.14159265f, 1e-5f);
}

TEST_F(PlayerWeaponTest, ABlockedPlayerNeitherThrowsNorTurnsTheWeapon) {
  struct Case {
    const char* what;
    void (*block)(PlayerController&);
  };
  // The lambdas capture nothing, so they convert to plain function pointers. Each row switches off
  // one condition, and the loop first restores all three so that no row inherits the block before
  // it.
  const Case cases[] = {
      {"weapon off", [](PlayerController& c) { c.weaponOn = false; }},
      {"input off", [](PlayerController& c) { c.InputEnabled = false; }},
      {"dead", [](PlayerController& c) { c.dead = true; }},
  };
  for (const Case& c : cases) {
    controller->weaponOn = true;
    controller->InputEnabled = true;
    controller->dead = false;
    c.block(*controller);
    weapon->autoplay = true;
    weapon->aimInput = {-1.0f, 0.0f};
    weapon->aim = {1.0f, 0.0f};
    // The aim stays (1, 0), so the follow target is 4.5 to the right. One update halves the gap of
    // 5.5 and brings the weapon from 10 to about 7.25.
    WeaponTransform()->SetWorldTranslation(At() + glm::vec2(10.0f, 3.0f));
    Frame({keys.AttackKey});
    EXPECT_EQ(weapon->state, PlayerWeapon::IDLE) << c.what;
    EXPECT_EQ(weapon->aim, glm::vec2(1.0f, 0.0f)) << c.what;
    EXPECT_LT(WeaponAt().x - At().x, 10.0f) << c.what << ": it still follows";
    // IsThrowing reports the held attack key even though the state stays IDLE.
    EXPECT_TRUE(weapon->IsThrowing()) << c.what << ": the attack is held";
    // Releasing the key also makes the attack a fresh press in the next case.
    Frame({});
    EXPECT_FALSE(weapon->IsThrowing());
  }
}

// Calls UpdateMelee directly, without frames, so lastDt has to be written by hand. The first call
// only sets the spin up: aim straight up and the hold distance doubled from 4.5 to 9. The 31
// counted updates come after it.
TEST_F(PlayerWeaponTest, TheSpinSweepsTwiceIn31Updates) {
  struct Case {
    glm::vec2 aim;
    int direction;
  };
  // The zero aim has no side and spins like a weapon facing right.
  for (const Case& c : {Case{{1.0f, 0.0f}, -1}, Case{{-1.0f, 0.0f}, 1}, Case{{0.0f, 0.0f}, -1}}) {
    weapon->aim = c.aim;
    weapon->lastDt = 1.0f / 60.0f;
    weapon->UpdateMelee();
    EXPECT_EQ(weapon->subState, 1);
    EXPECT_EQ(weapon->spinDirection, c.direction);
    EXPECT_EQ(weapon->aim, glm::vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(weapon->holdDistance, 9.0f);
    EXPECT_TRUE(weapon->canHit);
    weapon->UpdateMelee();
    // From (0, 1) a clockwise turn moves x above zero, which is direction -1.
    EXPECT_EQ(weapon->aim.x > 0.0f, c.direction < 0) << "a weapon facing right turns clockwise";
    int updates = 1;
    // The count starts at 1 for the call above, and the limit of 100 keeps a spin that never ends
    // from hanging the test.
    while (weapon->subState == 1 && updates < 100) {
      weapon->UpdateMelee();
      ++updates;
    }
    EXPECT_EQ(updates, 31);
    EXPECT_EQ(weapon->state, PlayerWeapon::IDLE);
    EXPECT_FLOAT_EQ(weapon->holdDistance, 4.5f);
    EXPECT_FALSE(weapon->canHit);
  }
}

TEST_F(PlayerWeaponTest, OnlyALiveActiveTaggedWeakSpotCountsAsAHit) {
  GlobalFeedback* feedback = space->GetGlobalFeedback();
  struct Case {
    const char* what;
    bool tagged, active, dead, hits;
  };
  // Each failing row breaks a single condition, so every condition must be enough to reject the
  // hit by itself.
  const Case cases[] = {
      {"a live active spot", true, true, false, true},
      {"inactive", true, false, false, false},
      {"dead", true, true, true, false},
      {"untagged", false, true, false, false},
  };
  for (const Case& c : cases) {
    // The spot stands far from the weapon, so Touch is what delivers the collision.
    WeakSpot* spot = MakeSpot({-30.0f, 30.0f}, 3);
    Frames(1);
    if (!c.tagged) spot->GetOwner()->RemoveTag("WeakSpot");
    spot->Active = c.active;
    if (c.dead) spot->SetMaxHealth(0, true);
    // The target and the shake are reset because a hit in an earlier row would otherwise pass for
    // one in this row.
    weapon->stuckTarget = GameObjHandle();
    feedback->CancelShakeEffect();
    Touch(spot->GetOwner().Get());
    EXPECT_EQ(weapon->weakSpotHit, c.hits) << c.what;
    EXPECT_EQ(weapon->stuckTarget.Get() == spot->GetOwner().Get(), c.hits) << c.what;
    EXPECT_EQ(feedback->IsShaking(), c.hits) << c.what;
    EXPECT_EQ(weapon->GetOwner()->GetComponent<AudioEmitter>()->_currentCue == Cue("Grapple"), c.hits) << c.what;
    // The first row leaves the "Grapple" cue behind, and the rows after it expect not to find it.
    weapon->GetOwner()->GetComponent<AudioEmitter>()->_currentCue = nullptr;
    spot->GetOwner()->Delete();
    Frames(1);
    EXPECT_FALSE(weapon->weakSpotHit) << "cleared by every update";
  }
  // A weapon that may not hit ignores even a good spot.
  WeakSpot* spot = MakeSpot({-30.0f, 30.0f}, 3);
  Frames(1);
  weapon->canHit = false;
  CollisionEvent event;
  event.other_object = spot->GetOwner();
  weapon->GetOwner()->Dispatch(&event);
  EXPECT_FALSE(weapon->weakSpotHit);
}

TEST_F(PlayerWeaponTest, AmmunitionGrowsToItsCapWithNoFloor) {
  struct Case {
    WeaponType type;
    int amount;
    std::vector<int> ammo;
  };
  // The rows build on one another. Adding 5 spears stops at the cap of 1, and taking 3 leaves -2.
  // Bombs have a cap of 0, so 3 more add nothing. WT_None and -1 match no slot and change nothing.
  const Case cases[] = {
      {WT_Spear, 5, {1, 0, 0, 0, 0}},
      {WT_Spear, -3, {-2, 0, 0, 0, 0}},
      {WT_Bomb, 3, {-2, 0, 0, 0, 0}},
      {WT_None, -7, {-2, 0, 0, 0, 0}},
      {static_cast<WeaponType>(-1), 1, {-2, 0, 0, 0, 0}},
      {WT_Eye, -1, {-2, 0, 0, 0, -1}},
  };
  for (const Case& c : cases) {
    weapon->AddAmmo(c.type, c.amount);
    EXPECT_EQ(weapon->ammo, c.ammo) << static_cast<int>(c.type) << " " << c.amount;
  }
  EXPECT_EQ(weapon->maxAmmo, (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(PlayerWeaponTest, ChargingMeansAboveAQuarter) {
  // The limit itself does not count: exactly 0.25 is not charging.
  const std::pair<float, bool> cases[] = {{0.0f, false}, {0.25f, false}, {0.2501f, true}, {1.0f, true}};
  for (auto [charge, charging] : cases) {
    weapon->charge = charge;
    EXPECT_EQ(weapon->IsCharging(), charging) << charge;
  }
  weapon->charge = 0.0f;
  EXPECT_FALSE(weapon->IsThrown());
  weapon->state = PlayerWeapon::MELEE;
  EXPECT_TRUE(weapon->IsThrowing());
  weapon->state = PlayerWeapon::THROWN;
  // Throwing covers the whole THROWN state, but the weapon counts as thrown only from sub-state 2
  // on.
  for (int sub : {0, 1, 2, 3, 4}) {
    weapon->subState = sub;
    EXPECT_EQ(weapon->IsThrown(), sub >= 2) << sub;
    EXPECT_TRUE(weapon->IsThrowing());
  }
}

}  // namespace
}  // namespace QX::Testing
