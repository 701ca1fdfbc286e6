// Weak spots: hit points, the hit interval, the glow's charge and the death
// they hand to their owner through a generic weak point.
#include "EnemyTestSupport.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/ParticleSystemData.h"
#include "physics/Collider.h"

namespace QX::Testing {
namespace {

class WeakSpotTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    controller = MakeCamera({0.0f, 0.0f});
  }

  WeakSpot* Spot(int health) {
    Object* o = MakeObject("Spot", {4.0f, 0.0f}, {2.0f, 2.0f});
    o->CreateComponent<Sprite>();
    o->CreateComponent<Collider>();
    o->CreateComponent<Feedback>();
    o->CreateComponent<ParticleSystemData>();
    auto* spot = o->CreateComponent<WeakSpot>();
    spot->MaxHealth = health;
    o->InitializeObject();
    return spot;
  }

  static void Hit(WeakSpot* spot, int damage) {
    GotHitEvent event;
    event.Damage = damage;
    spot->GetOwner()->Dispatch(&event);
  }

  CameraController* controller = nullptr;
};

using GenericWeakPointTest = WeakSpotTest;

TEST_F(WeakSpotTest, HitsInsideTheIntervalCountOnce) {
  WeakSpot* spot = Spot(3);
  Frames(20);  // started, and the interval has passed since it was made
  ASSERT_TRUE(spot->started);
  EXPECT_EQ(spot->GetCurrentHealth(), 3);
  EXPECT_GT(spot->GetOwner()->GetComponent<ParticleSystemData>()->GetEmissionRate(), 0u);  // it glows
  Hit(spot, 1);
  Frames(17);  // 0.28 s
  Hit(spot, 1);
  EXPECT_EQ(spot->GetCurrentHealth(), 2);
  Frames(2);  // 0.31 s after the first
  Hit(spot, 1);
  EXPECT_EQ(spot->GetCurrentHealth(), 1);
  EXPECT_TRUE(spot->IsDamaged());
  EXPECT_FALSE(spot->IsDead());
  // The hit flashed the spot and shook the camera.
  EXPECT_TRUE(spot->GetOwner()->GetComponent<Feedback>()->flash.active);
  EXPECT_GT(controller->shakeRemaining, 0.0f);
}

TEST_F(WeakSpotTest, DamageIsNotClampedBelowZero) {
  WeakSpot* spot = Spot(1);
  Frames(20);
  Hit(spot, 5);
  EXPECT_EQ(spot->GetCurrentHealth(), -4);
  EXPECT_TRUE(spot->IsDead());
  EXPECT_TRUE(spot->IsDeadFlag);
  Frames(1);
  EXPECT_EQ(spot->GetCurrentHealth(), -4);
  EXPECT_EQ(spot->GetOwner()->GetComponent<ParticleSystemData>()->GetEmissionRate(), 0u);
  // Dead, its collider is out of reach.
  EXPECT_EQ(spot->GetOwner()->GetComponent<Collider>()->vpropGetTlateOff(), glm::vec2(9999.0f, 9999.0f));
  spot->SetMaxHealth(2, true);
  Frames(1);
  EXPECT_FALSE(spot->IsDead());
  EXPECT_EQ(spot->GetOwner()->GetComponent<Collider>()->vpropGetTlateOff(), glm::vec2(0.0f, 0.0f));
}

TEST_F(WeakSpotTest, AnInactiveSpotIgnoresHitsAndIsOutOfReach) {
  WeakSpot* spot = Spot(2);
  spot->Active = false;
  spot->Latched = true;  // held by the weapon, it still takes hits
  Frames(20);
  Hit(spot, 1);
  EXPECT_EQ(spot->GetCurrentHealth(), 1);
  spot->Latched = false;
  Frames(20);
  Hit(spot, 1);
  EXPECT_EQ(spot->GetCurrentHealth(), 1);
  EXPECT_EQ(spot->GetOwner()->GetComponent<Collider>()->vpropGetTlateOff(), glm::vec2(9999.0f, 9999.0f));
  // Dead, a latched spot lets go.
  spot->Latched = true;
  spot->currentHealth = 0;
  Frames(1);
  EXPECT_FALSE(spot->Latched);
  EXPECT_EQ(spot->GetOwner()->GetComponent<Sprite>()->GetColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F(WeakSpotTest, GlowsWhileTheWeaponChargesAndWithoutOneIsDark) {
  WeakSpot* spot = Spot(2);
  Frames(5);
  EXPECT_EQ(spot->glow, 0.0f);  // no "PlayerWeapon": no charge
  Object* holder = MakeObject("PlayerWeapon", {0.0f, 0.0f});
  auto* weapon = holder->CreateComponent<PlayerWeapon>();
  holder->InitializeObject();
  weapon->charge = 0.5f;
  Frames(3);
  EXPECT_NEAR(spot->glow, 0.5f, 1e-4f);
  Frames(5);
  EXPECT_EQ(spot->glow, 1.0f);
  weapon->charge = 0.25f;  // not above 0.25
  Frames(3);
  EXPECT_NEAR(spot->glow, 0.5f, 1e-4f);
}

TEST_F(WeakSpotTest, WaitsForTheCameraAndCopesWithoutItsController) {
  controller->GetOwner()->Delete();
  Frames(1);
  WeakSpot* spot = Spot(2);
  Frames(20);
  EXPECT_FALSE(spot->started);
  Object* camera = MakeObject("Camera", {0.0f, 0.0f});  // no controller
  camera->InitializeObject();
  Frames(20);
  ASSERT_TRUE(spot->started);
  Hit(spot, 1);  // no controller: no shake, no crash
  EXPECT_EQ(spot->GetCurrentHealth(), 1);
  EXPECT_TRUE(space->GetObjectByName("OtherParticles").Get() != nullptr);
}

TEST_F(GenericWeakPointTest, PlacesItsSpotAndKillsItsOwnerEveryFrameItIsDead) {
  Object* enemy = MakeObject("Enemy", {10.0f, 2.0f});
  auto* point = enemy->CreateComponent<GenericWeakPoint>();
  point->offset = {1.0f, -1.0f};
  point->weakPointSize = {3.0f, 3.0f};
  enemy->InitializeObject();
  std::vector<KillYourselfEvent> deaths;
  Listen(*enemy, &deaths);
  Frames(1);
  Object* spot = point->myWeakPoint.Get();
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->name, "WeakSpot");
  EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldScale(), glm::vec2(3.0f, 3.0f));
  EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(11.0f, 1.0f));
  enemy->GetComponent<Transform>()->SetWorldTranslation({20.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(21.0f, -1.0f));
  EXPECT_TRUE(deaths.empty());
  // The weak-spot preset's own WeakSpot, hit through its ghost collider, dead.
  auto* weak = spot->GetComponent<WeakSpot>();
  ASSERT_NE(weak, nullptr);
  const Collider* collider = spot->GetComponent<Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->getGhost());
  EXPECT_TRUE(spot->HasTag("WeakSpot"));
  Frames(20);  // the spot starts with its full health, past its hit interval
  ASSERT_TRUE(weak->started);
  EXPECT_TRUE(deaths.empty());
  EXPECT_EQ(collider->vpropGetTlateOff(), glm::vec2(0.0f, 0.0f));  // alive: within reach
  GotHitEvent hit;
  hit.Damage = 1;
  spot->Dispatch(&hit);
  EXPECT_TRUE(weak->IsDead());
  Frames(1);
  EXPECT_EQ(collider->vpropGetTlateOff(), glm::vec2(9999.0f, 9999.0f));  // dead: out of reach
  deaths.clear();
  Frames(3);
  EXPECT_EQ(deaths.size(), 3u);
  point->DeleteObjectOnHit = true;
  const GameObjHandle handle = enemy->GetHandle();
  Frames(2);
  EXPECT_TRUE(handle.Get() == nullptr);
}

}  // namespace
}  // namespace QX::Testing
