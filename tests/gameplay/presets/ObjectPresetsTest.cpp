// Objects built in code: every kind's components, the settings a recipe
// writes after initialisation, and the calls' edges.
#include <set>
#include <string>
#include <vector>

#include "../player/CameraTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/machinery/Parallax.h"
#include "serialization/Material.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

using CT = ComponentType;
using namespace ObjectPresets;

// Assets: one small image under each name a recipe gives, the two physics materials.
class ObjectPresetsTest : public CameraFixture {
 protected:
  // The base set-up comes first because it provides the session. The asset folder is then pointed
  // at the fixtures before the resource manager is set up, so the recipes' texture names are
  // looked up there.
  void SetUp() override {
    CameraFixture::SetUp();
    session->GetConfig()["ASSET_DIR"] = QX_FIXTURES_DIR "/presets";
    session->GetResourceManager().setup();
  }

  // Builds one object through the public call, in the fixture's space. The raw pointer does not
  // own the object, and tests that can meet a failed creation check it for null.
  Object* Make(ObjectType type, glm::vec2 at = {0.0f, 0.0f}, glm::vec2 scale = {1.0f, 1.0f}) {
    GameObjHandle h = CreatePresetObject(type, space->GetHandle(), "Made", at.x, at.y, scale.x, scale.y);
    return h.Get();
  }

  // Asks for each component number from 0 up to COMPONENT_NUM, so a component that a recipe adds
  // unexpectedly shows up as well as one that is lacking.
  static std::set<CT> ComponentsOf(const Object* o) {
    std::set<CT> held;
    for (int t = 0; t < COMPONENT_NUM; ++t)
      if (o->GetComponent(t) != nullptr) held.insert(static_cast<CT>(t));
    return held;
  }

  // Turns a set into text so that a failed comparison prints component names instead of numbers.
  // The set is ordered, so equal sets give equal strings.
  static std::string Names(const std::set<CT>& types) {
    std::string out;
    for (CT t : types) out += std::string(ComponentHelper::GetComponentName(t)) + " ";
    return out;
  }
};

// What one kind is expected to hold. A null texture stands for a kind without a Sprite, so the
// same field decides both whether the component is expected and which image it shows.
struct KindRow {
  ObjectType type;
  std::set<CT> components;  // besides Transform and, but for the player, Sprite
  const char* texture;
};

// Kinds whose recipes wait for the parts they centre on are the blank object for now.
const std::vector<KindRow>& Kinds() {
  // Rows stand in the order of the ObjectType numbers, and EveryKindHasItsComponents uses the row
  // index as the kind. A new kind needs its row at its own number, or the rows after it no longer
  // match. The table is static, so the returned reference stays valid.
  static const std::vector<KindRow> rows = {
      {_Player,
       {CT::PlayerController, CT::Collider, CT::Skeleton, CT::PlayerSkeletonController, CT::AudioEmitter,
        CT::CheatsController, CT::Feedback, CT::LightComponent, CT::RigidBody},
       nullptr},
      {_Latch, {CT::Collider, CT::Latch, CT::AudioEmitter}, "Grapple_temp.png"},
      {_Wall, {CT::Collider}, "Blank.png"},
      {_BirdHead, {CT::BirdHead, CT::Collider, CT::RigidBody}, "BirdHead.png"},
      {_BirdNode,
       {CT::Collider, CT::BirdNode, CT::RigidBody, CT::SpriteAnimation, CT::DeathChain, CT::Fracturing,
        CT::EnemyHealth},
       "BirdNodeClear.png"},
      {_Boulder, {CT::Collider, CT::RigidBody}, "dflt.png"},  // "asdasdasd" names no texture
      {_BoulderChild, {}, "Blank.png"},
      {_BoulderHexagon, {CT::Collider, CT::RigidBody}, "Blank.png"},
      {_BoulderEllipse, {CT::Collider, CT::RigidBody}, "Circle.png"},
      {_JackHead,
       {CT::Collider, CT::JackHead, CT::Feedback, CT::SpriteAnimation, CT::AudioEmitter, CT::AudioScatter},
       "SpriteSheet_DoctorHead.png"},
      {_JackBox,
       {CT::Collider, CT::RigidBody, CT::AudioEmitter, CT::Feedback, CT::Fracturing, CT::BossDeath,
        CT::AudioScatter},
       "DoctorBox.png"},
      {_JackHand, {CT::Collider, CT::Feedback}, "DoctorHand_Wave.png"},
      {_JackBody, {CT::Collider}, "Marble.png"},
      {_JackBullet, {CT::Bullet, CT::Collider, CT::Feedback, CT::RigidBody, CT::AudioEmitter}, "Bullet_Art.png"},
      {_JackShirt, {CT::SpriteAnimation}, "SpriteSheet_DoctorTorso.png"},
      {_PrototypeLevel_Foreground, {}, "Backdrop_Demo.png"},
      {_PrototypeLevel_Midground, {CT::Parallax}, "HospitalMidground.png"},
      {_PrototypeLevel_Background, {CT::Parallax}, "HospitalBackground.png"},
      {_CameraControl_Trigger, {CT::CameraTrigger, CT::Collider, CT::RigidBody}, "Blank.png"},
      {_CameraControl_Anchor, {}, "Blank.png"},
      {_Effects_Ring, {CT::Bullet}, "Particle_Ring.png"},
      {_HealthBuddy,
       {CT::Collider, CT::HealthBuddies, CT::Feedback, CT::RigidBody, CT::LightComponent, CT::AudioEmitter},
       "Prop_HealthBuddy.png"},
      {_Spider,
       {CT::Collider, CT::Spider, CT::Feedback, CT::RigidBody, CT::EnemyHealth, CT::Fracturing,
        CT::ApplyFracturedVelocity},
       "Team_Photo.png"},
      {_CoverUp, {}, "Blank.png"},
      {_Book, {CT::RigidBody, CT::Collider, CT::Book}, "Blank.png"},
      {_GenericTrigger, {CT::RigidBody, CT::Collider}, "Blank.png"},
      {_Serializer, {CT::TestComponent}, "Blank.png"},
      {_MovingPlatform, {CT::Collider, CT::MoveObject, CT::MovingPlatform}, "Blank.png"},
      {_Spear,
       {CT::Bullet, CT::Collider, CT::Feedback, CT::RigidBody, CT::Fracturing, CT::LightComponent,
        CT::AudioEmitter},
       "Spear_Enemy.png"},
      {_SpearPlayer, {CT::Collider, CT::Feedback, CT::RigidBody, CT::AudioEmitter}, "Spear_Player.png"},
      {_Bomb, {CT::Bomb, CT::Collider, CT::RigidBody}, "Circle.png"},
      {_Explosion, {CT::Explosion, CT::Collider, CT::RigidBody}, "Circle.png"},
      {_PlayerWeapon,
       {CT::Collider, CT::PlayerWeapon, CT::AudioEmitter, CT::RigidBody, CT::ParticleSystemData,
        CT::ParticleEmitter},
       "Spike.png"},
      {_PlayerWeaponNode, {CT::BirdNode, CT::RigidBody, CT::Collider}, "Spike.png"},
      {_WeakSpot,
       {CT::Collider, CT::Feedback, CT::WeakSpot, CT::RigidBody, CT::ParticleEmitter, CT::ParticleSystemData},
       "Particle.png"},
      {_WeakSpot_OtherParticles, {CT::ParticleEmitter, CT::ParticleSystemData}, "Blank.png"},
      {_HealthPoint, {CT::Feedback}, "Circle.png"},
      {_Beam, {CT::ParticleSystemData, CT::ParticleEmitter}, "Blank.png"},
      {_Spear_Ammo, {CT::AmmoPickUp, CT::Collider, CT::RigidBody}, "Spear_Player.png"},
      {_Airplane_Pilot, {CT::Collider, CT::Feedback, CT::RigidBody}, "Blank.png"},
      {_Missile, {CT::Bullet, CT::Collider, CT::Feedback, CT::RigidBody, CT::AudioEmitter}, "Blank.png"},
      {_StaminaBar, {}, "Blank.png"},
      {_FlyingProjectile,
       {CT::FlyTowardTarget, CT::NodeTrail, CT::Collider, CT::Fracturing, CT::EnemyHealth, CT::DeathChain,
        CT::SpriteAnimation, CT::GenericWeakPoint, CT::RigidBody, CT::AudioEmitter, CT::AudioScatter},
       "SpriteSheet_Flyerenemy.png"},
      {_FlyingProjectile_NoHeart,
       {CT::FlyTowardTarget, CT::NodeTrail, CT::Collider, CT::Fracturing, CT::EnemyHealth, CT::DeathChain,
        CT::SpriteAnimation, CT::RigidBody, CT::AudioEmitter, CT::AudioScatter},
       "SpriteSheet_Flyerenemy.png"},
      {_NodeGeneric,
       {CT::Collider, CT::BirdNode, CT::RigidBody, CT::DeathChain, CT::Fracturing, CT::EnemyHealth},
       "BirdCritterNode.png"},
      {_SpikeImage, {}, "Spike.png"},
      {_SpikeImageWithParticles, {CT::ParticleEmitter, CT::ParticleSystemData}, "Spike.png"},
      {_BubbleParticles, {CT::ParticleEmitter, CT::ParticleSystemData}, "Blank.png"},
      {_GenericParticles, {CT::ParticleEmitter, CT::ParticleSystemData}, "Blank.png"},
      {_GenericParticlesTemporary, {CT::ParticleEmitter, CT::ParticleSystemData}, "Blank.png"},
      {_Spike,
       {CT::Collider, CT::RigidBody, CT::ParticleSystemData, CT::ParticleEmitter, CT::AudioEmitter,
        CT::HazardCollider},
       "Spike.png"},
      {_SpikeBullet,
       {CT::Bullet, CT::Collider, CT::RigidBody, CT::ParticleSystemData, CT::ParticleEmitter, CT::AudioEmitter},
       "Spike.png"},
      {_BreakableObject,
       {CT::Collider, CT::Feedback, CT::Fracturing, CT::FractureOnCollide, CT::Construction, CT::AudioEmitter},
       "Blank.png"},
      {_DashParticles, {CT::ParticleEmitter, CT::ParticleSystemData}, "Blank.png"},
      {_Default, {}, "Blank.png"},
  };
  return rows;
}

// Builds the kinds one after another in the same space and compares the whole component set, then
// the texture, then whether physics parts reached the simulation.
TEST_F(ObjectPresetsTest, EveryKindHasItsComponents) {
  // Fails as soon as a kind is added without a row, before the loop can pass over it.
  ASSERT_EQ(Kinds().size(), static_cast<std::size_t>(kObjectTypeCount));
  for (std::size_t i = 0; i < Kinds().size(); ++i) {
    const KindRow& row = Kinds()[i];
    // A row out of place stops the test here, since otherwise it would be reported as wrong
    // components of the wrong kind.
    ASSERT_EQ(row.type, static_cast<ObjectType>(i));
    SCOPED_TRACE("kind " + std::to_string(i));
    Object* o = Make(row.type);
    ASSERT_NE(o, nullptr);
    // The row leaves out what is common: Transform is added for all kinds, Sprite for those with a
    // texture. For _Wall, {Collider} becomes {Transform, Collider, Sprite}.
    std::set<CT> expected = row.components;
    expected.insert(CT::Transform);
    if (row.texture != nullptr) expected.insert(CT::Sprite);
    EXPECT_EQ(Names(ComponentsOf(o)), Names(expected));
    if (row.texture != nullptr) {
      // The name is read back from the sprite, so it is the texture in use: _Boulder, whose recipe
      // names none that exists, reports dflt.png.
      EXPECT_EQ(o->GetComponent<Sprite>()->getTexName(), row.texture);
    }
    // Initialised: colliders and bodies live in the simulation.
    if (auto* c = o->GetComponent<Collider>()) {
      // The component alone is not enough: a collider without its simulation part would be present
      // in the set above and still take no part in physics.
      EXPECT_NE(c->GetSimCollider(), nullptr);
    }
    if (auto* b = o->GetComponent<RigidBody>()) {
      EXPECT_NE(b->GetSimBody(), nullptr);
    }
  }
}

TEST_F(ObjectPresetsTest, OutOfRangeNumbersAreTheBlankObject) {
  // The table has 55 rows, numbered 0 to 54, so 55 is the first number past the end; 200 is far
  // past it and -1 lies below the start.
  for (int n : {55, 200, -1}) {
    Object* o = Make(static_cast<ObjectType>(n));
    ASSERT_NE(o, nullptr);
    // The same result as the _Default row: an unknown number still gives a usable object instead
    // of a null one.
    EXPECT_EQ(Names(ComponentsOf(o)), Names({CT::Transform, CT::Sprite}));
    EXPECT_EQ(o->GetComponent<Sprite>()->getTexName(), "Blank.png");
  }
}

// Some recipes set a scale of their own, which wins over the caller's; the others leave the
// caller's as it was. The position is kept in both cases.
TEST_F(ObjectPresetsTest, RecipeScalesReplaceTheCallersOthersKeepIt) {
  struct Case {
    ObjectType type;
    glm::vec2 scale;
  };
  // Rows expecting (2, 4) are the kinds that keep the caller's scale; the rest carry the recipe's
  // own.
  const Case cases[] = {
      {_PlayerWeapon, {3.0f, 3.0f}},
      {_SpearPlayer, {5.0f, 0.5f}},
      {_Spike, {2.0f, 2.0f}},
      {_Spear, {5.0f, 0.5f}},
      {_Missile, {3.0f, 1.0f}},
      {_SpikeBullet, {2.0f, 2.0f}},
      {_JackBullet, {2.0f, 4.0f}},
      {_Effects_Ring, {2.0f, 4.0f}},
      {_Spear_Ammo, {5.0f, 0.5f}},
      {_Wall, {2.0f, 4.0f}},
      {_Default, {2.0f, 4.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The position (1, 2) and the scale (2, 4) differ from the defaults and from each other, so
    // swapped or dropped arguments would show. _Spear asked for at (2, 4) comes out at (5, 0.5),
    // while _Wall stays at (2, 4).
    Object* o = Make(c.type, {1.0f, 2.0f}, {2.0f, 4.0f});
    EXPECT_EQ(o->GetComponent<Transform>()->GetWorldScale(), c.scale);
    EXPECT_EQ(o->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(1.0f, 2.0f));
  }
}

TEST_F(ObjectPresetsTest, BasicObjectAndCamera) {
  // With false as the last argument the object holds nothing but a Transform, at the origin and at
  // scale 1.
  GameObjHandle basic = CreateBasicObject("Thing", space->GetHandle(), false);
  EXPECT_EQ(Names(ComponentsOf(basic.Get())), Names({CT::Transform}));
  EXPECT_EQ(basic->GetComponent<Transform>()->GetLocalTranslation(), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(basic->GetComponent<Transform>()->GetLocalScale(), glm::vec2(1.0f, 1.0f));

  GameObjHandle camera = CreateCamera(space->GetHandle(), 4.0f, -2.0f);
  EXPECT_EQ(camera->name, "Camera");
  EXPECT_TRUE(camera->HasTag("Camera"));
  EXPECT_EQ(camera->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(4.0f, -2.0f));
  // The exact set also shows that a camera gets no Sprite, and that it brings the audio listener
  // with it.
  EXPECT_EQ(Names(ComponentsOf(camera.Get())),
            Names({CT::Transform, CT::Camera, CT::CameraController, CT::AudioListener}));
}

// The property and the simulation disagree on purpose of this check: the component reports mode 3
// while the body in the simulation runs in mode 1. Code that reads one must not take it for the
// other.
TEST_F(ObjectPresetsTest, PlayerWeaponReportsBodyModeThree) {
  Object* o = Make(_PlayerWeapon);
  auto* body = o->GetComponent<RigidBody>();
  EXPECT_EQ(body->vpropGetBodyMode(), 3u);
  EXPECT_EQ(body->GetSimBody()->mode, 1);
  Phys::PhysCollider* sim = o->GetComponent<Collider>()->GetSimCollider();
  // Both masks are compared whole, so an extra layer fails as well as a lacking one. A mask of 1
  // has just its lowest bit set.
  EXPECT_EQ(sim->ignoreLayers, Phys::LayerBit(10));
  EXPECT_EQ(sim->selfLayers, Phys::ColLayerMask{1});
  EXPECT_TRUE(sim->ghost);
  const Sprite* sprite = o->GetComponent<Sprite>();
  EXPECT_TRUE(sprite->transparent_layer);
  EXPECT_EQ(sprite->zlayer, 5);
  EXPECT_EQ(sprite->tintColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(o->GetComponent<ParticleSystemData>()->texture_name, "Particle_Lamp.png");
}

// A ghost kind must also be locked in position. The kinds in the list have both a Collider and a
// RigidBody, which the loop relies on when it reads them without a null check.
TEST_F(ObjectPresetsTest, GhostedKindsAreLockedGhosts) {
  for (ObjectType type : {_CameraControl_Trigger, _GenericTrigger, _HealthBuddy, _SpearPlayer, _Airplane_Pilot,
                          _JackBullet, _Spear, _Missile, _Book, _Spear_Ammo}) {
    SCOPED_TRACE(static_cast<int>(type));
    Object* o = Make(type);
    EXPECT_TRUE(o->GetComponent<Collider>()->getGhost());
    EXPECT_TRUE(o->GetComponent<RigidBody>()->is_positionally_locked());
  }
  // A latch has no RigidBody, so it is checked outside the loop, for the ghost flag and its tag
  // alone.
  EXPECT_TRUE(Make(_Latch)->GetComponent<Collider>()->getGhost());
  EXPECT_TRUE(Make(_Latch)->HasTag("Latch"));
  // The counterexample: a wall stays solid, so the ghost flag is not simply set on whatever has a
  // collider.
  EXPECT_FALSE(Make(_Wall)->GetComponent<Collider>()->getGhost());
}

TEST_F(ObjectPresetsTest, BulletKindsCarryTheirTagsAndSteering) {
  using Tags = std::vector<std::string>;
  // What sets the bullet kinds apart; they share the Bullet component and differ in these values.
  struct Case {
    ObjectType type;
    Tags damage, stopper;
    float lifetime;
    bool spear;
  };
  // An empty list means that the recipe names no tag: _JackBullet has no damage tag of its own,
  // and _Effects_Ring has neither damage nor stopper tags.
  const Case cases[] = {
      {_JackBullet, {}, {"Wall"}, 10.0f, false},
      {_Spear, {"Breakable"}, {"Wall"}, 10.0f, true},
      {_Missile, {"Breakable"}, {"Wall"}, 10.0f, false},
      {_SpikeBullet, {"Player"}, {"Wall", "Player"}, 5.0f, false},
      {_Effects_Ring, {}, {}, 10.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const Bullet* bullet = Make(c.type)->GetComponent<Bullet>();
    // Vectors are compared with their order, so {"Wall", "Player"} and {"Player", "Wall"} would
    // count as different.
    EXPECT_EQ(bullet->DamageTags, c.damage);
    EXPECT_EQ(bullet->StopperTags, c.stopper);
    EXPECT_EQ(bullet->lifetime, c.lifetime);
    EXPECT_EQ(bullet->IsSpear, c.spear);
  }
  EXPECT_TRUE(Make(_JackBullet)->GetComponent<Collider>()->getIsEllipse());
  EXPECT_EQ(Make(_JackBullet)->GetComponent<AudioEmitter>()->_currentCue != nullptr, true);

  Object* spear = Make(_Spear);
  // A reference into the spear's own Bullet, so the spear has to stay alive while it is read.
  const Bullet::ChangeDirection& steer = spear->GetComponent<Bullet>()->changeDirection;
  EXPECT_TRUE(steer.active);
  // Steering is active with a direction of straight down, so the settings bend the spear downwards
  // at a rate of 0.8.
  EXPECT_EQ(steer.vector, glm::vec2(0.0f, -1.0f));
  EXPECT_FLOAT_EQ(steer.rate, 0.8f);
  EXPECT_EQ(spear->GetComponent<Sprite>()->scale_offset, glm::vec2(1.0f, 2.0f));
  EXPECT_TRUE(spear->GetComponent<Sprite>()->transparent_layer);
  const Fracturing* fracturing = spear->GetComponent<Fracturing>();
  EXPECT_EQ(fracturing->_NumSlices, glm::vec2(6.0f, 2.0f));
  EXPECT_EQ(fracturing->_GravityMull, 10.0f);
  EXPECT_EQ(fracturing->_VelAngleRange, glm::vec2(0.0f, 360.0f));
  EXPECT_EQ(fracturing->_VelMagRange, glm::vec2(10.0f, 15.0f));
  // Three flags in one check: a failure tells that one of them is unset, but not which.
  EXPECT_TRUE(fracturing->_HasColliders && fracturing->_FadeDebrie && fracturing->_DestroyAfterFade);
  EXPECT_EQ(fracturing->_FadeDelay, 2.0f);
  EXPECT_EQ(fracturing->_FadeTime, 2.0f);
  // Goes with the flag below: the owner is not removed when it breaks up but when the fade is
  // done, so it has to outlive its own destruction.
  EXPECT_FALSE(fracturing->_KillOwnerOnDestruct);
  EXPECT_TRUE(fracturing->_KillOwnerOnFadeDone && fracturing->_MoveOwnerOnDestruct);
  const LightComponent* light = spear->GetComponent<LightComponent>();
  EXPECT_FLOAT_EQ(light->GetIntensity(), 30.0f);
  EXPECT_FLOAT_EQ(light->GetRadius(), 4.0f);
  EXPECT_EQ(light->GetDepth(), 2);
  const AudioEmitter* spearCue = spear->GetComponent<AudioEmitter>();
  EXPECT_EQ(spearCue->CueName, "BirdShoot");
  EXPECT_TRUE(spearCue->_positional);
  // The spear's cue is named but not started on its own, unlike the missile's loop further down.
  EXPECT_FALSE(spearCue->playOnStart);

  Object* missile = Make(_Missile);
  const Bullet::ItemSpawn& spawn = missile->GetComponent<Bullet>()->itemSpawn;
  // The spawn is set for both ends of a missile, its death and its hit, so either of them brings
  // the object named below.
  EXPECT_TRUE(spawn.spawnOnDeath && spawn.spawnOnHit);
  // The kind is stored as a plain int, hence the cast. Renumbering ObjectType changes what a
  // stored number means.
  EXPECT_EQ(spawn.objectType, static_cast<int>(_Explosion));
  const AudioEmitter* loop = missile->GetComponent<AudioEmitter>();
  EXPECT_EQ(loop->CueName, "MissileLoop");
  // Loop and playOnStart belong together here: the sound begins with the missile and goes on
  // without a further call.
  EXPECT_TRUE(loop->loop && loop->playOnStart && loop->_positional);

  const Sprite* ring = Make(_Effects_Ring)->GetComponent<Sprite>();
  EXPECT_EQ(ring->tintColor, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(ring->zlayer, 99);
}

// The hazard spike and the spike bullet: one look, their own locks.
TEST_F(ObjectPresetsTest, SpikesAreInvisibleGhostsOnLayerSevenThatSpark) {
  // The one value in which the two kinds differ; the rest of the loop holds for both.
  struct Case {
    ObjectType type;
    bool rotationLocked;
  };
  // Both kinds run through the same checks, so a change to the look of one that leaves out the
  // other fails here.
  for (const Case& c : {Case{_Spike, false}, Case{_SpikeBullet, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Object* o = Make(c.type, {1.0f, 2.0f});
    EXPECT_TRUE(o->HasTag("Spike"));
    const RigidBody* body = o->GetComponent<RigidBody>();
    EXPECT_TRUE(body->is_positionally_locked());
    EXPECT_EQ(body->is_rotationally_locked(), c.rotationLocked);
    Phys::PhysCollider* sim = o->GetComponent<Collider>()->GetSimCollider();
    EXPECT_TRUE(sim->ghost);
    // Tested by bit and not by equality, so other layers may be set too. Bit 7 is in both masks: a
    // spike is on layer 7 and also ignores it.
    EXPECT_TRUE(sim->selfLayers & Phys::LayerBit(7));
    EXPECT_TRUE(sim->ignoreLayers & Phys::LayerBit(7));
    const Sprite* sprite = o->GetComponent<Sprite>();
    // The alpha of 0 is what hides the sprite; the red has no visible effect.
    EXPECT_EQ(sprite->tintColor, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(sprite->zlayer, 99);
    EXPECT_TRUE(sprite->transparent_layer);
    const AudioEmitter* cue = o->GetComponent<AudioEmitter>();
    EXPECT_EQ(cue->CueName, "BirdShoot");
    EXPECT_FALSE(cue->playOnStart);
    const ParticleEmitter* emitter = o->GetComponent<ParticleEmitter>();
    EXPECT_EQ(emitter->shape, EmitterShape::POINT_EMITTER);
    EXPECT_TRUE(emitter->IsPlaying());
    const ParticleSystemData* system = o->GetComponent<ParticleSystemData>();
    EXPECT_TRUE(system->looping);
    // Far above the sprite's own layer of 99.
    EXPECT_EQ(system->zlayer, 1005);
    EXPECT_EQ(system->depth, 1);
    EXPECT_FLOAT_EQ(system->duration, 0.2f);
    EXPECT_EQ(system->minSize, glm::vec2(1.2f, 1.2f));
    EXPECT_EQ(system->maxSize, glm::vec2(1.8f, 1.8f));
    EXPECT_EQ(system->numParticles, 1000);
    EXPECT_EQ(system->emissionRate, 500u);
    EXPECT_EQ(system->texture_name, "Particle_Arc.png");
    EXPECT_TRUE(system->activeIntermediateColors && system->useTexture && system->TransparencySorted);
    // The middle colour is opaque orange and the end colour has an alpha of 0, so a particle fades
    // out instead of vanishing at full strength.
    EXPECT_EQ(system->intColor1, glm::vec4(1.0f, 0.5f, 0.1f, 1.0f));
    EXPECT_EQ(system->endColor, glm::vec4(1.0f, 0.2f, 0.1f, 0.0f));
  }
}

// Checks the preset itself. The throw tests build their spots by hand in MakeSpot, so they would
// not notice a change to this recipe.
TEST_F(ObjectPresetsTest, TheWeakSpotIsAWeightlessGhostWithStarParticles) {
  Object* o = Make(_WeakSpot);
  EXPECT_TRUE(o->HasTag("WeakSpot"));
  EXPECT_TRUE(o->GetComponent<Collider>()->getGhost());
  EXPECT_TRUE(o->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
  const Sprite* sprite = o->GetComponent<Sprite>();
  // Asserted before the name is read, because the next line goes through the pointer.
  ASSERT_NE(sprite->GetMaterial(), nullptr);
  EXPECT_EQ(sprite->GetMaterial()->filename_or_path, "UI_Triangle.mat");
  EXPECT_TRUE(sprite->transparent_layer);
  EXPECT_EQ(sprite->zlayer, 10);
  EXPECT_EQ(sprite->scale_offset, glm::vec2(3.2f, 3.2f));
  // Half transparent, which goes with the sprite being on the transparent layer.
  EXPECT_EQ(sprite->tintColor, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
  EXPECT_TRUE(o->GetComponent<ParticleEmitter>()->IsPlaying());
  const ParticleSystemData* system = o->GetComponent<ParticleSystemData>();
  // The object ignores gravity, but its particles have a strong downward acceleration of their
  // own.
  EXPECT_EQ(system->acceleration, glm::vec2(0.0f, -150.0f));
  EXPECT_EQ(system->zlayer, 99);
  EXPECT_FLOAT_EQ(system->duration, 0.4f);
  EXPECT_EQ(system->maxSize, glm::vec2(2.5f, 2.5f));
  EXPECT_EQ(system->minSpinIntensity, 100.0f);
  EXPECT_EQ(system->maxSpinIntensity, 200.0f);
  EXPECT_EQ(system->texture_name, "Particle_Star.png");
}

// Two small recipes in one test: the values of the ammo pick-up, and the scroll speeds that tell
// the parallax layers apart.
TEST_F(ObjectPresetsTest, PickUpsAndParallaxLayers) {
  Object* ammo = Make(_Spear_Ammo);
  const AmmoPickUp* pickUp = ammo->GetComponent<AmmoPickUp>();
  EXPECT_EQ(pickUp->weaponType, 0);
  EXPECT_EQ(pickUp->amount, 1);
  EXPECT_EQ(ammo->GetComponent<Sprite>()->tintColor, glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
  EXPECT_EQ(ammo->GetComponent<Sprite>()->scale_offset, glm::vec2(1.0f, 2.0f));
  // The midground has the same speed on both axes; the background is slower and differs between x
  // and y, so swapped axes would show there.
  struct Layer {
    ObjectType type;
    glm::vec2 speeds;
  };
  for (const Layer& layer : {Layer{_PrototypeLevel_Midground, {0.65f, 0.65f}},
                             Layer{_PrototypeLevel_Background, {0.2f, 0.25f}}}) {
    const Parallax* parallax = Make(layer.type)->GetComponent<Parallax>();
    // Exact comparison works because the speeds are plain constants that no arithmetic has
    // touched.
    EXPECT_EQ(glm::vec2(parallax->x_scroll_speed, parallax->y_scroll_speed), layer.speeds) << layer.type;
  }
}

// The presets share the emission behaviour and play at once; they differ in shape, in looping and
// in whether the object's own sprite is shown.
TEST_F(ObjectPresetsTest, ParticlePresetsLoopButTheTemporaryBurst) {
  struct Case {
    ObjectType type;
    EmitterShape shape;
    bool looping;
    bool visible;
  };
  // Just one row does not loop, the temporary burst, and just one shows its sprite, the spike
  // image, where the particles are an addition to the picture.
  const Case cases[] = {
      {_WeakSpot_OtherParticles, EmitterShape::POINT_EMITTER, true, false},
      {_SpikeImageWithParticles, EmitterShape::LINE_EMITTER, true, true},
      {_BubbleParticles, EmitterShape::LINE_EMITTER, true, false},
      {_GenericParticles, EmitterShape::POINT_EMITTER, true, false},
      {_GenericParticlesTemporary, EmitterShape::POINT_EMITTER, false, false},
      {_DashParticles, EmitterShape::CIRCLE_EMITTER, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Object* o = Make(c.type);
    EXPECT_EQ(o->GetComponent<ParticleEmitter>()->shape, c.shape);
    EXPECT_EQ(o->GetComponent<ParticleEmitter>()->emission, EmissionBehavior::EXPLOSION);
    // Playing is expected of the temporary burst too: not looping means that it ends, not that it
    // waits for a start.
    EXPECT_TRUE(o->GetComponent<ParticleEmitter>()->IsPlaying());
    EXPECT_EQ(o->GetComponent<ParticleSystemData>()->looping, c.looping);
    EXPECT_EQ(o->GetComponent<Sprite>()->GetVisible(), c.visible);
  }
  // A fresh object, since the ones from the loop are not kept.
  const ParticleSystemData* burst = Make(_GenericParticlesTemporary)->GetComponent<ParticleSystemData>();
  EXPECT_EQ(burst->numParticles, 1000);
  EXPECT_EQ(burst->emissionRate, 100u);
  EXPECT_FLOAT_EQ(Make(_BubbleParticles)->GetComponent<ParticleEmitter>()->width, 5.0f);
  EXPECT_EQ(Make(_DashParticles)->GetComponent<ParticleSystemData>()->texture_name, "Smoke.png");
}

// The buddy's cue plays on start, so creating the object is enough to sound it; a caller need not
// play it as well.
TEST_F(ObjectPresetsTest, HealthBuddyLightAndCue) {
  Object* o = Make(_HealthBuddy);
  const LightComponent* light = o->GetComponent<LightComponent>();
  EXPECT_FLOAT_EQ(light->GetIntensity(), 5.0f);
  EXPECT_FLOAT_EQ(light->GetRadius(), 10.0f);
  EXPECT_EQ(light->GetDepth(), 1);
  // The colour takes only on an attached light: a space without a renderer has none.
  if (light->GetLight() != nullptr) {
    EXPECT_EQ(light->GetColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  }
  const AudioEmitter* emitter = o->GetComponent<AudioEmitter>();
  EXPECT_EQ(emitter->CueName, "HealthBuddyObtain");
  EXPECT_TRUE(emitter->playOnStart);
  EXPECT_EQ(o->GetComponent<Sprite>()->zlayer, 50);
  // A health point is a separate kind, checked here for the tag by which it can be found.
  EXPECT_TRUE(Make(_HealthPoint)->HasTag("HealthPoint"));
}

// Two edges of the calls: a null name is accepted and becomes an empty one, while a space handle
// that leads nowhere gives an empty handle instead of a crash.
TEST_F(ObjectPresetsTest, ANullNameIsEmptyADeadSpaceGivesNoObject) {
  GameObjHandle unnamed = CreatePresetObject(_Wall, space->GetHandle(), nullptr);
  // Asserted because the next line goes through the handle.
  ASSERT_TRUE(unnamed);
  EXPECT_EQ(unnamed->name, "");
  // Has to start before the failing calls, or their messages would go to the console and the
  // search below would find nothing.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CreatePresetObject(_Wall, SpaceHandle(), "Lost"));
  EXPECT_FALSE(CreateBasicObject("Lost", SpaceHandle(), true));
  EXPECT_FALSE(CreateCamera(SpaceHandle(), 0.0f, 0.0f));
  // One message with the quoted name is enough to pass, so this does not tell which of the two
  // calls that were given "Lost" wrote it. CreateCamera takes no name and is checked by its result
  // alone.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("\"Lost\""), std::string::npos);
}

// Adds nothing to the fixture; it gives the player's test a suite name of its own with the same
// assets and set-up.
class PlayerPresetTest : public ObjectPresetsTest {};

TEST_F(PlayerPresetTest, EllipseColliderOffsetsMaterialAndSkeleton) {
  Object* o = Make(_Player, {2.0f, 3.0f});
  // The player is drawn through its skeleton, so code that handles presets in general must not
  // count on a Sprite being there.
  EXPECT_EQ(o->GetComponent<Sprite>(), nullptr);
  EXPECT_TRUE(o->HasTag("Player"));
  const Collider* collider = o->GetComponent<Collider>();
  EXPECT_TRUE(collider->getIsEllipse());
  // The ellipse is taller than wide and, with the offset below, moved up by 1.1 from the object's
  // position.
  EXPECT_EQ(collider->vpropGetScaleOff(), glm::vec2(1.2f, 2.5f));
  EXPECT_EQ(collider->vpropGetTlateOff(), glm::vec2(0.0f, 1.1f));
  EXPECT_EQ(o->GetComponent<RigidBody>()->vpropGetPhysMatName(), "player.json");
  const LightComponent* light = o->GetComponent<LightComponent>();
  EXPECT_FLOAT_EQ(light->GetIntensity(), 0.5f);
  EXPECT_FLOAT_EQ(light->GetRadius(), 25.0f);
  EXPECT_EQ(light->GetDepth(), 1);
  EXPECT_EQ(o->GetComponent<AudioEmitter>()->_currentCue != nullptr, true);
  const Skeleton* skeleton = o->GetComponent<Skeleton>();
  EXPECT_EQ(skeleton->atlas_name, "Skeleton_Player.atlas");
  EXPECT_EQ(skeleton->json_name, "Skeleton_Player.json");
  // Compared with a float tolerance, since 0.0015 has no exact binary form.
  EXPECT_FLOAT_EQ(skeleton->texture_scale, 0.0015f);
}

}  // namespace
}  // namespace QX::Testing
