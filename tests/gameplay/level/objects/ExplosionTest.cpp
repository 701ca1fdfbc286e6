// The explosion volume grows, hits what carries its damage tags and goes.
#include <vector>

#include "../LevelObjectWorld.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/level/objects/Explosion.h"

namespace QX::Testing {
namespace {

class ExplosionTest : public LevelObjectWorld {
 protected:
  // Part flags of 0 give the object neither a body nor a collider, so growth runs undisturbed and
  // contacts come only from Touch. Damage and DamageTags are set later through the returned
  // pointer.
  Explosion* MakeExplosion() {
    Object* o = Make("Explosion", {0.0f, 0.0f}, 0);
    auto* e = o->CreateComponent<Explosion>();
    o->InitializeObject();
    return e;
  }
};

// The scale gains 50 a second: after seven frames it is 1 + 50 x 7/60 = 6.83, still under 7, and
// after eight it would be 7.67. The player is made first because the growth does not start without
// one.
TEST_F(ExplosionTest, GrowsFromOneToSevenInTwelveHundredthsThenGoes) {
  MakePlayer({50.0f, 50.0f});
  Explosion* e = MakeExplosion();
  // The handle turns false when the object is destroyed, so it can still be asked after the last
  // frames, when e must no longer be used.
  GameObjHandle object = e->GetOwner();
  Frames(7);  // 0.117 s
  ASSERT_TRUE(object);
  EXPECT_NEAR(ScaleOf(object.Get()).x, 1.0f + 50.0f * 7.0f * kStep, 1e-4f);
  EXPECT_LT(ScaleOf(object.Get()).y, 7.0f);
  Frames(2);  // past 7 in the eighth; the ninth destroys it
  EXPECT_FALSE(object);
}

TEST_F(ExplosionTest, WaitsForThePlayer) {
  Explosion* e = MakeExplosion();
  Frames(20);
  EXPECT_EQ(ScaleOf(e->GetOwner().Get()), glm::vec2(1.0f, 1.0f));
}

TEST_F(ExplosionTest, EveryReportHitsWhatCarriesADamageTag) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Explosion* e = MakeExplosion();
  e->Damage = 4;
  e->DamageTags = {"Enemy"};
  Frames(1);
  Object* enemy = Place("Enemy", {0.0f, 0.0f}, 0);
  enemy->AddTag("Enemy");
  std::vector<GotHitEvent> onEnemy, onPlayer;
  Listen(*enemy, &onEnemy);
  Listen(*player, &onPlayer);
  // The same contact is reported twice on purpose: two events must arrive, so the explosion keeps
  // no list of what it has already hit. The player lacks the "Enemy" tag and must get none.
  Touch(e->GetOwner().Get(), enemy, {0.5f, 0.0f});
  Touch(e->GetOwner().Get(), enemy, {0.5f, 0.0f});
  Touch(e->GetOwner().Get(), player);
  ASSERT_EQ(onEnemy.size(), 2u);
  EXPECT_EQ(onEnemy[0].Damage, 4);
  EXPECT_EQ(onEnemy[0].ContactPoint, glm::vec2(0.5f, 0.0f));
  EXPECT_TRUE(onPlayer.empty());
}

}  // namespace
}  // namespace QX::Testing

namespace QX::Testing {
namespace {

using BombTest = LevelObjectWorld;

TEST_F(BombTest, IgnoresLatchesThenExplodesWithItsDamageAndTags) {
  MakePlayer({50.0f, 50.0f});
  Object* o = ObjectPresets::CreatePresetObject(ObjectPresets::_Bomb, space->GetHandle(), "Bomb", 3.0f, 4.0f).Get();
  ASSERT_NE(o, nullptr);
  auto* bomb = o->GetComponent<Bomb>();
  ASSERT_NE(bomb, nullptr);
  // These values differ from one another's defaults only through this test, so finding them on the
  // explosion below shows that the bomb handed them over.
  bomb->ExplodeOnCollide = true;
  bomb->Damage = 6;
  bomb->DamageTags = {"Enemy"};
  Frames(1);
  EXPECT_TRUE(o->HasTag("Projectile"));
  EXPECT_TRUE(o->HasTag("Bomb"));
  // The latch touches first, while no explosion exists yet; the wall has no tag and sets the bomb
  // off. No frame runs after that, so o can still be read for its place.
  Object* latch = Place("Latch", {0.0f, 0.0f}, 0);
  latch->AddTag("Latch");
  Touch(o, latch);
  EXPECT_TRUE(space->FindObjectsByName("Explosion").empty());
  Object* wall = Place("Wall", {0.0f, 0.0f}, 0);
  Touch(o, wall);
  std::vector<GameObjHandle> blasts = space->FindObjectsByName("Explosion");
  ASSERT_EQ(blasts.size(), 1u);
  auto* explosion = blasts[0]->GetComponent<Explosion>();
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->Damage, 6);
  EXPECT_EQ(explosion->DamageTags, std::vector<std::string>{"Enemy"});
  EXPECT_NEAR(At(blasts[0].Get()).x, At(o).x, 1e-4f);
}

}  // namespace
}  // namespace QX::Testing
