// Contacts and hits, health buddies as the player's health, the hurt flash and
// the death sequence, in 1/60 s frames.
#include <cmath>

#include "EventRecorder.h"
#include "PlayerTestSupport.h"
#include "core/Events.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// Contacts and hits are sent straight to the player's object as events, so their effects can be
// checked at once, without the physics having to bring anything together. Frames are run only
// where something needs time: a start, a timer, a deletion or the death stages.
class PlayerDamageTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    // The count is static and outlives each world, so it would otherwise carry over from one test
    // to the next.
    HealthBuddies::buddyCount = 0;
    // The screen feedback of a hit (its stutter among them) runs only with a camera.
    ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f);
  }
  void Difficulty(const char* setting) {
    // The setting takes effect through SetGeneralSettings, which has to follow the change of the
    // config. Here "3" allows seven buddies, "1" one and "0" none.
    session->GetConfig()["DifficultySetting"] = setting;
    session->SetGeneralSettings();
  }
  // A free buddy from the game's preset, far from the player so that only the
  // contacts a test sends reach it.
  HealthBuddies* MakeBuddy(glm::vec2 at = {40.0f, 20.0f}) {
    return ObjectPresets::CreatePresetObject(ObjectPresets::_HealthBuddy, space->GetHandle(), "HealthBuddy", at.x,
                                             at.y, 1.5f, 1.5f)
        .Get()
        ->GetComponent<HealthBuddies>();
  }
  // The object has a Transform but no collider and stands away from the player, so it meets the
  // player only through Touch.
  Object* MakeThing(const char* name) {
    Object* o = space->CreateObject(name).Get();
    o->CreateComponent<Transform>()->SetWorldTranslation({30.0f, 30.0f});
    o->InitializeObject();
    return o;
  }
  // The contact's normal is left at its default. A test that depends on the normal builds its own
  // CollisionEvent.
  void Touch(Object* other, glm::vec2 point = {0.0f, 0.0f}) {
    CollisionEvent contact;
    contact.other_object = other->GetHandle();
    contact.collision_point = point;
    player->Dispatch(&contact);
  }
  void Touch(GameObjHandle other) { Touch(other.Get()); }
  void Hit(glm::vec2 from, int damage = 10) {
    GotHitEvent hit;
    hit.ContactPoint = from;
    hit.Damage = damage;
    player->Dispatch(&hit);
  }
  // A standing player that has picked up `n` buddies (EASY allows 7).
  std::vector<HealthBuddies*> WithBuddies(int n, Parts parts = Parts{}) {
    // The difficulty comes before the player, and `n` must stay within its limit or the health
    // check fails. The returned list runs from oldest to newest, the reverse of
    // controller->Buddies, whose front is the newest.
    Difficulty("3");
    Standing(parts);
    std::vector<HealthBuddies*> buddies;
    for (int i = 0; i < n; ++i) buddies.push_back(MakeBuddy());
    // A buddy is taken only once it has started, so one frame has to pass between making the
    // buddies and touching them.
    Frame({});
    for (HealthBuddies* buddy : buddies) Touch(buddy->GetOwner());
    EXPECT_EQ(controller->GetHealth(), n);
    return buddies;
  }
  void UntilVulnerable() {
    // 200 frames are about 3.3 s, well over the 1.5 s of invincibility after a hit. The cap turns
    // a timer that never ends into a failure instead of an endless loop.
    for (int i = 0; i < 200 && controller->GetInvincible(); ++i) Frame({});
    ASSERT_FALSE(controller->GetInvincible());
  }
  TransformHandle TransformOf(Object* o) const { return o->GetComponent<Transform>()->GetHandle(); }
};
class PlayerDeathTest : public PlayerDamageTest {};

TEST_F(PlayerDamageTest, AHitCostsTheNewestBuddyWhateverItsDamage) {
  for (int damage : {10, 0}) {
    SCOPED_TRACE(damage);
    std::vector<HealthBuddies*> buddies = WithBuddies(2);
    // The contact is 3 units to the left, so the knock-back goes right, at a speed of 30 whatever
    // the distance or damage.
    Hit(At() - glm::vec2(3.0f, 0.0f), damage);
    EXPECT_EQ(controller->GetHealth(), 1);
    EXPECT_TRUE(buddies[1]->isDying) << "the newest";
    EXPECT_FALSE(buddies[0]->isDying);
    EXPECT_TRUE(controller->Buddies.front() == buddies[0]->GetOwner());
    EXPECT_TRUE(controller->hurt);
    EXPECT_TRUE(controller->GetInvincible());
    EXPECT_FLOAT_EQ(controller->invincibleTimer, 1.5f);
    EXPECT_NEAR(V().x, 30.0f, 1e-4f) << "knocked away from the contact";
    EXPECT_NEAR(V().y, 0.0f, 1e-4f);
    EXPECT_FALSE(controller->dead);
    // Each row needs a new world. The pair keeps the calls balanced with the SetUp before the test
    // and the TearDown after it.
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerDamageTest, WhileInvincibleAHitChangesNothingNotEvenTheKnockBack) {
  WithBuddies(1);
  controller->attackingOn = true;
  Frame({keys.DashKey});
  Frame({keys.DashKey});
  ASSERT_TRUE(controller->attacking);
  const glm::vec2 dashing = V();
  Hit(At() - glm::vec2(3.0f, 0.0f));
  EXPECT_EQ(V(), dashing);
  EXPECT_EQ(controller->GetHealth(), 1);
  EXPECT_FALSE(controller->hurt);
  while (controller->attacking) Frame({});
  Frames(12);  // 0.2 s after the dash
  ASSERT_TRUE(controller->GetInvincible());
  Hit(At() - glm::vec2(3.0f, 0.0f));
  EXPECT_EQ(controller->GetHealth(), 1);
  EXPECT_FALSE(controller->hurt);
  // The same hit now costs the buddy, which shows that invincibility alone stopped the two before.
  // Losing the last buddy leaves health at 0; it takes one more hit to kill.
  UntilVulnerable();
  Hit(At() - glm::vec2(3.0f, 0.0f));
  EXPECT_EQ(controller->GetHealth(), 0);
  EXPECT_TRUE(controller->hurt);
}

TEST_F(PlayerDamageTest, ABulletDiesEvenWhileThePlayerIsInvincible) {
  Standing();
  for (bool invincible : {false, true}) {
    SCOPED_TRACE(invincible);
    // The first row's hit leaves its marks on the player, so they are cleared here, or the second
    // row would find `hurt` already set. SetInvincible likewise replaces whatever that hit
    // started.
    controller->hurt = controller->dead = false;
    controller->SetInvincible(invincible);
    Object* bullet = MakeThing("Bullet");
    std::vector<KillYourselfEvent> kills;
    Listen(*bullet, &kills);
    Touch(bullet);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(controller->hurt, !invincible);
  }
}

TEST_F(PlayerDamageTest, ASpiderDiesOnlyToADashAndHazardsHurt) {
  Standing();
  for (bool attacking : {false, true}) {
    SCOPED_TRACE(attacking);
    // Set by hand, so the contact sees a dash without the movement of a real one.
    controller->attacking = attacking;
    Object* spider = MakeThing("Spider");
    std::vector<KillYourselfEvent> kills;
    Listen(*spider, &kills);
    Touch(spider);
    EXPECT_EQ(kills.size(), attacking ? 1u : 0u);
    EXPECT_FALSE(controller->hurt) << "a spider hurts through its own hits";
  }
  controller->attacking = false;
  Object* hazard = space->CreateObject("Spikes").Get();
  hazard->CreateComponent<Transform>();
  // Built here and not by MakeThing, so that the HazardCollider is already present when
  // InitializeObject runs.
  hazard->CreateComponent<HazardCollider>();
  hazard->InitializeObject();
  Touch(hazard);
  EXPECT_TRUE(controller->hurt);
}

// With bounceOffRatWall a touch of anything tagged "Wall" adds 30 times the
// contact normal to the player's velocity.
TEST_F(PlayerDamageTest, ARatWallPushesThePlayerThirtyTimesTheNormal) {
  Standing();
  struct Row {
    bool bounce, tagged;
    glm::vec2 added;
  };
  // 30 * (-0.6, 0.8) = (-18, 24), so (1, 2) becomes (-17, 26). The other two rows take away the
  // setting and then the tag, and either one missing leaves the velocity as it was. The name
  // "RatWall" alone does nothing.
  const Row rows[] = {{true, true, {-18.0f, 24.0f}}, {false, true, {0.0f, 0.0f}}, {true, false, {0.0f, 0.0f}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.bounce << row.tagged);
    Object* wall = MakeThing("RatWall");
    if (row.tagged) wall->AddTag("Wall");
    controller->bounceOffRatWall = row.bounce;
    // Set anew in each row, since the push is added to whatever speed the player already has.
    body->velocity = {1.0f, 2.0f};
    CollisionEvent contact;
    contact.other_object = wall->GetHandle();
    contact.normal = {-0.6f, 0.8f};
    player->Dispatch(&contact);
    EXPECT_NEAR(V().x, 1.0f + row.added.x, 1e-4f);
    EXPECT_NEAR(V().y, 2.0f + row.added.y, 1e-4f);
    wall->Delete();
    Frame({});
  }
}

TEST_F(PlayerDamageTest, AnActivePickUpGivesItsAmmunitionOnce) {
  Standing();
  ASSERT_NE(controller->GetWeapon(), nullptr);
  // The maximum is set above the 3 that one pick-up gives, so a second helping from the second
  // touch would show in the count.
  controller->GetWeapon()->maxAmmo[WT_Bomb] = 5;
  // The inactive row comes first because the ammunition carries over: the active row has to start
  // from 0 to end at 3.
  for (bool active : {false, true}) {
    SCOPED_TRACE(active);
    Object* o = MakeThing("Ammo");
    AmmoPickUp* pickUp = o->CreateComponent<AmmoPickUp>();
    pickUp->weaponType = WT_Bomb;
    pickUp->amount = 3;
    pickUp->isActive = active;
    Touch(o);
    Touch(o);
    EXPECT_EQ(controller->GetWeapon()->ammo[WT_Bomb], active ? 3 : 0);
    EXPECT_FALSE(pickUp->isActive);
  }
}

TEST_F(PlayerDamageTest, TwoBuddiesTouchedInOneFrameChain) {
  std::vector<HealthBuddies*> buddies = WithBuddies(2);
  EXPECT_TRUE(buddies[0]->IsOnPlayer());
  EXPECT_TRUE(buddies[1]->IsOnPlayer());
  EXPECT_TRUE(buddies[0]->followTransform == TransformOf(player)) << "the first follows the player";
  EXPECT_TRUE(buddies[1]->followTransform == TransformOf(buddies[0]->GetOwner().Get())) << "the second the first";
  EXPECT_TRUE(controller->Buddies.front() == buddies[1]->GetOwner()) << "newest first";
  // Touching a buddy that already follows the player must not add it to the list again.
  Touch(buddies[0]->GetOwner());
  EXPECT_EQ(controller->GetHealth(), 2) << "a buddy joins once";
}

TEST_F(PlayerDamageTest, AFullListTakesNoneAndExtremeCollectsNone) {
  struct Row {
    const char* difficulty;
    int limit;
  };
  for (Row row : {Row{"1", 1}, Row{"0", 0}}) {
    SCOPED_TRACE(row.difficulty);
    Difficulty(row.difficulty);
    Standing();
    HealthBuddies* first = MakeBuddy();
    HealthBuddies* second = MakeBuddy();
    // Lets both buddies start, so that a refusal below comes from the limit and not from a buddy
    // that is not ready.
    Frame({});
    Touch(first->GetOwner());
    Touch(second->GetOwner());
    EXPECT_EQ(controller->GetHealth(), row.limit);
    EXPECT_EQ(first->IsOnPlayer(), row.limit > 0);
    EXPECT_FALSE(second->IsOnPlayer());
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerDamageTest, ABuddyNotStartedYetIsNotTaken) {
  Difficulty("3");
  Standing();
  HealthBuddies* buddy = MakeBuddy();
  Touch(buddy->GetOwner());
  EXPECT_EQ(controller->GetHealth(), 0);
  // One frame is enough to start the buddy. The early touch did not shut it out for good, since
  // the same buddy is taken on the second try.
  Frame({});
  Touch(buddy->GetOwner());
  EXPECT_EQ(controller->GetHealth(), 1);
}

TEST_F(PlayerDamageTest, ABuddyAlreadyGoneCannotTakeTheHit) {
  std::vector<HealthBuddies*> buddies = WithBuddies(2);
  // The newest buddy is at the front of the list. Once the frame has run, its handle there is
  // empty but still in the list, and buddies[1] must not be used any more.
  buddies[1]->GetOwner()->Delete();
  Frame({});
  ASSERT_FALSE(controller->Buddies.front());
  // The hit passes over the empty handle and takes the next living buddy, so a single hit brings
  // the health to 0 without killing.
  Hit(At() - glm::vec2(3.0f, 0.0f));
  EXPECT_TRUE(buddies[0]->isDying) << "the one still there";
  EXPECT_EQ(controller->GetHealth(), 0);
  EXPECT_FALSE(controller->dead);
  // With only a gone buddy left, the hit kills.
  TearDown();
  SetUp();
  // The old pointers ended with the torn-down world, so the list is replaced before it is used
  // again.
  buddies = WithBuddies(1);
  buddies[0]->GetOwner()->Delete();
  Frame({});
  Hit(At() - glm::vec2(3.0f, 0.0f));
  EXPECT_TRUE(controller->dead);
  EXPECT_EQ(controller->GetHealth(), 0);
}

TEST_F(PlayerDamageTest, TheFlashAlternatesEveryTenthOfASecondForOneAndAHalfSeconds) {
  WithBuddies(1, Parts{.skeleton = true});
  Skeleton* skeleton = player->GetComponent<Skeleton>();
  ASSERT_FALSE(skeleton->GetSubobjectList().empty());
  Sprite* part = skeleton->GetSubobjectList().front()->GetComponent<Sprite>();
  const glm::vec4 grey(0.8f, 0.8f, 0.8f, 0.5f), red(0.5f, 0.0f, 0.0f, 1.0f), white(1.0f);
  Hit(At() - glm::vec2(3.0f, 0.0f));
  // The flash runs on the space's time, which the hit's stutter slows at first.
  std::vector<float> changes;
  std::vector<glm::vec4> tints;
  glm::vec4 last = part->GetTint();
  // 150 frames are 2.5 s, which leaves room for a flash of 1.5 s that runs slowly at first.
  for (int frame = 1; frame <= 150; ++frame) {
    Frame({});
    if (frame == 1) {
      Object* sparks = space->GetObjectByName("HurtParticles").Get();
      ASSERT_NE(sparks, nullptr);
      EXPECT_TRUE(sparks->GetParent() == player->GetHandle());
    }
    if (part->GetTint() != last) {
      last = part->GetTint();
      // The flash's own clock is recorded and not the frame number, so the gaps can be compared
      // with 0.1 s even while the stutter slows the space.
      changes.push_back(controller->hurtElapsed);
      tints.push_back(last);
    }
  }
  // 1.5 / 0.117 is about 12.8, so at least 12 changes fit in even when each one comes a frame
  // late.
  ASSERT_GE(changes.size(), 12u) << "a tint each 0.1 to 0.117 s, then white";
  for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
    SCOPED_TRACE(i);
    if (tints[i] == white) break;
    EXPECT_EQ(tints[i], i % 2 == 0 ? grey : red);
    // The last gap, up to white, is left out, because the end of the flash can cut it short. The
    // others may run over 0.1 s by up to one frame, as a tint changes only on an update.
    if (tints[i + 1] != white) {
      const float gap = changes[i + 1] - changes[i];
      EXPECT_GT(gap, 0.1f - 1e-4f);
      EXPECT_LT(gap, 0.1f + kStep + 1e-4f);
    }
  }
  EXPECT_EQ(tints.back(), white);
  EXPECT_GT(changes.back(), 1.5f) << "white once the flash is over";
  EXPECT_LT(changes.back(), 1.5f + kStep + 1e-4f);
  EXPECT_FALSE(controller->hurt);
}

// The hurt sparks: a short purple-to-pink burst a unit above the player,
// riding with it, gone after half a second.
TEST_F(PlayerDamageTest, AHitThrowsItsSparksAsTheyAreMeantToLook) {
  WithBuddies(1);
  Hit(At() - glm::vec2(3.0f, 0.0f));
  const glm::vec2 at = At();
  Frame({});
  Object* sparks = space->GetObjectByName("HurtParticles").Get();
  ASSERT_NE(sparks, nullptr);
  EXPECT_TRUE(sparks->GetParent() == player->GetHandle());
  // The position was taken before the frame. At the knock-back's speed of 30 the player moves at
  // most about 0.5 in 1/60 s, which is the tolerance.
  EXPECT_NEAR(glm::distance(sparks->GetComponent<Transform>()->GetWorldTranslation(), at + glm::vec2(0.0f, 1.0f)), 0.0f,
              0.5f);
  const ParticleEmitter* emitter = sparks->GetComponent<ParticleEmitter>();
  EXPECT_EQ(emitter->GetEmitterShape(), EmitterShape::POINT_EMITTER);
  EXPECT_EQ(emitter->emission, EmissionBehavior::EXPLOSION);
  const ParticleSystemData* p = sparks->GetComponent<ParticleSystemData>();
  EXPECT_TRUE(p->useRandomValues);
  EXPECT_EQ(p->minRandVel, glm::vec2(50.0f, 50.0f));
  EXPECT_EQ(p->maxRandVel, glm::vec2(70.0f, 70.0f));
  EXPECT_EQ(p->maxSize, glm::vec2(10.0f));
  EXPECT_EQ(p->minSize, glm::vec2(5.0f));
  EXPECT_EQ(p->emissionRate, 10u);
  EXPECT_EQ(p->numParticles, 10);
  EXPECT_EQ(p->zlayer, 0);
  EXPECT_EQ(p->depth, 1);
  EXPECT_FLOAT_EQ(p->minDuration, 0.05f);
  EXPECT_FLOAT_EQ(p->duration, 0.2f);
  EXPECT_FLOAT_EQ(p->effectIntensity, 5.0f);
  EXPECT_TRUE(p->TransparencySorted);
  EXPECT_TRUE(p->useTexture);
  EXPECT_EQ(p->texture_name, "Particle_Spark.png");
  EXPECT_FLOAT_EQ(p->minRandSpeed, 10.0f);
  EXPECT_TRUE(p->activeIntermediateColors);
  // Over the five colors the alpha goes 0, 0.1, 0.1, 0.1, 0, so a spark fades in and out again
  // while its color shifts.
  EXPECT_EQ(p->startColor, glm::vec4(0.324f, 0.0f, 0.456f, 0.0f));
  EXPECT_EQ(p->intColor1, glm::vec4(0.324f, 0.0f, 0.456f, 0.1f));
  EXPECT_EQ(p->intColor2, glm::vec4(0.828f, 0.0f, 1.0f, 0.1f));
  EXPECT_EQ(p->intColor3, glm::vec4(1.08f, 0.126f, 0.456f, 0.1f));
  EXPECT_EQ(p->endColor, glm::vec4(1.08f, 0.126f, 0.456f, 0.0f));
  // Longer than the 0.2 s a spark lasts at most, so the object outlives its burst.
  EXPECT_FLOAT_EQ(sparks->GetComponent<KillAfterTime>()->m_KillLength, 0.5f);
}

// The death pose two units above the player, shattered at once into a hundred
// falling, fading shards that ignore the player.
TEST_F(PlayerDeathTest, TheDeathPoseIsBuiltToShatterAtOnce) {
  WithBuddies(1);
  Hit(At() - glm::vec2(3.0f, 0.0f));
  // The first hit only cost the buddy. A second one during the invincibility would be ignored, so
  // the wait is needed for the killing hit to count.
  UntilVulnerable();
  Hit(At() - glm::vec2(3.0f, 0.0f));
  ASSERT_TRUE(controller->dead);
  Object* prop = nullptr;
  glm::vec2 at{0.0f};
  for (int frame = 0; frame < 300 && prop == nullptr; ++frame) {
    // Taken before each frame, so when the loop ends this is where the player stood as the pose
    // was made.
    at = At();
    Frame({});
    prop = space->GetObjectByName("Player_Prop").Get();
  }
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->GetComponent<Sprite>()->getTexName(), "PlayerDeathPose.png");
  EXPECT_EQ(prop->GetComponent<Sprite>()->GetZlayer(), 1);
  EXPECT_EQ(prop->GetComponent<Transform>()->GetWorldScale(), glm::vec2(5.0f, 5.0f));
  const Fracturing* f = prop->GetComponent<Fracturing>();
  EXPECT_FALSE(f->_CollidesWithPlayer);
  EXPECT_TRUE(f->_CollidesWithSelves);
  EXPECT_TRUE(f->_HasColliders);
  EXPECT_TRUE(f->_DestroyAfterFade);
  EXPECT_TRUE(f->_FadeDebrie);
  EXPECT_FLOAT_EQ(f->_FadeDelay, 0.2f);
  EXPECT_FLOAT_EQ(f->_FadeTime, 0.4f);
  EXPECT_TRUE(f->_FractureOnStart);
  EXPECT_FLOAT_EQ(f->_GravityMull, 2.0f);
  EXPECT_FALSE(f->_KillOwnerOnDestruct);
  // Ten by ten slices make the hundred shards.
  EXPECT_EQ(f->_NumSlices, glm::vec2(10.0f, 10.0f));
  EXPECT_EQ(f->_VelAngleRange, glm::vec2(0.0f, 180.0f));
  EXPECT_EQ(f->_VelMagRange, glm::vec2(25.0f, 30.0f));
  // Where the pose stood: the shards' middle, before they fall far.
  Frame({});
  ASSERT_FALSE(f->GetFragments().empty()) << "shattered at once";
  glm::vec2 middle{0.0f};
  // The shards fly apart in different directions, so their average stays near the pose. At up to
  // 30 units a second each moves about 0.5 in a frame, within the tolerance of 1. The check above
  // keeps the division from being by zero.
  for (const GameObjHandle& shard : f->GetFragments()) middle += shard->GetComponent<Transform>()->GetWorldTranslation();
  middle /= static_cast<float>(f->GetFragments().size());
  EXPECT_NEAR(middle.x, at.x, 1.0f);
  EXPECT_NEAR(middle.y, at.y + 2.0f, 1.0f);
}

TEST_F(PlayerDeathTest, TheLastHitRunsTheStagesShowsThePropAndReloadsTheCheckpoint) {
  WithBuddies(1);
  CheckpointCollisionEvent checkpoint;
  checkpoint.SpawnPos = {7.0f, 3.0f};
  // Sent while the player still has a buddy, so the checkpoint keeps a health of 1. The reload
  // must give that back, and not the 0 the player dies with.
  space->Dispatch(&checkpoint);
  Hit(At() - glm::vec2(3.0f, 0.0f));
  UntilVulnerable();
  // Set by hand to show at the end that dying leaves an attached line and its length alone.
  controller->latchLine.attached = true;
  controller->latchLine.length = 5.0f;
  Hit(At() - glm::vec2(3.0f, 0.0f));
  ASSERT_TRUE(controller->dead);
  LevelSwitchManager* levels = space->GetLevelSwitchManager();
  std::vector<int> stageStarts;  // frame on which each stage 1..5 began
  int propFrame = 0, reloadFrame = 0, stage = 0;
  for (int frame = 1; frame <= 300 && reloadFrame == 0; ++frame) {
    // The keys are held throughout the death, so the zero velocity and the disabled input below
    // show that they are ignored.
    Frame({keys.RightKey, keys.JumpKey});
    // Without the test for `dead`, the reset of deathStage to 0 at the reload would be recorded as
    // one more stage.
    if (controller->dead && controller->deathStage != stage) {
      stage = controller->deathStage;
      stageStarts.push_back(frame);
    }
    if (propFrame == 0 && space->GetObjectByName("Player_Prop")) {
      propFrame = frame;
      EXPECT_FLOAT_EQ(light->GetIntensity(), 0.1f);
      EXPECT_FLOAT_EQ(light->GetRadius(), 0.1f);
    }
    if (levels->GetIsReloading()) reloadFrame = frame;
    if (reloadFrame == 0) {
      EXPECT_EQ(V(), glm::vec2(0.0f)) << frame;
      EXPECT_TRUE(body->ignoreGravity);
      EXPECT_FALSE(controller->InputEnabled);
    }
  }
  ASSERT_EQ(stageStarts.size(), 5u);
  EXPECT_EQ(stageStarts[0], 1) << "stage 0 acts on the first update";
  // The reload ends stage 5, so with it the list has six entries and gives five lengths.
  stageStarts.push_back(reloadFrame);
  const float lengths[] = {0.3f, 0.5f, 0.5f, 0.6f, 0.8f};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    const int frames = stageStarts[i + 1] - stageStarts[i];
    const int exact = static_cast<int>(std::lround(lengths[i] * 60.0f));
    // A stage of 0.3 s takes 18 frames, or 19 when the summed steps fall just short of its length.
    EXPECT_TRUE(frames == exact || frames == exact + 1) << frames << " frames";
  }
  // Index 3 is the start of stage 4.
  EXPECT_EQ(propFrame, stageStarts[3]);
  // The pose shows once stage 3 is over: 0.3 + 0.5 + 0.5 s after the first update.
  EXPECT_GE((propFrame - 1) * kStep, 1.3f - 1e-4f);
  // Frame 1 is the first update, hence the - 1. Each of the three stages may run one frame over,
  // and half a frame more is left for rounding.
  EXPECT_LE((propFrame - 1) * kStep, 1.3f + 3.5f * kStep);
  EXPECT_GE((reloadFrame - 1) * kStep, 2.7f - 1e-4f);
  // The five lengths add up to 2.7 s, and each stage may again run one frame over, so the
  // allowance grows to 5.5 frames.
  EXPECT_LE((reloadFrame - 1) * kStep, 2.7f + 5.5f * kStep);
  EXPECT_TRUE(levels->IsRespawn);
  EXPECT_EQ(levels->GetReloadPosition(), glm::vec2(7.0f, 3.0f));
  EXPECT_EQ(levels->GetReloadHealth(), 1) << "the checkpoint's buddies";
  EXPECT_FALSE(controller->dead);
  EXPECT_EQ(controller->deathStage, 0);
  EXPECT_TRUE(controller->latchLine.attached) << "the lines wait for the reload";
  EXPECT_FLOAT_EQ(controller->latchLine.length, 5.0f);
}

}  // namespace
}  // namespace QX::Testing
