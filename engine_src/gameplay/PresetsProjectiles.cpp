// Presets of the projectiles (bullets, spears, bombs, missiles, spikes, the
// feedback ring), the health objects and the spider that spits spikes.
#include "audio/AudioEmitter.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/level/breaking/ApplyFracturedVelocity.h"
#include "gameplay/level/objects/Explosion.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/player/HealthBuddies.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::ObjectPresets::detail {
namespace {

// The asset directory joined to "sound/spookd.mp3" without a separator never
// names a file; the sound folder is where cues look, so the plain name plays.
constexpr const char* kSpookCue = "spookd.mp3";

// A positional cue by name that the recipe's owner plays when it wants.
void SetNamedCue(AudioEmitter& emitter, const char* cue) {
    emitter.CueName = cue;
    emitter.isFilenameAndNotCue = false;
    emitter._positional = true;
    emitter.playOnStart = false;
}

// Valid only after the recipe has added a Bullet, because the pointer isn't checked.
Bullet& BulletOf(Object& object) { return *object.GetComponent<Bullet>(); }

// The textured, ghosted body with feedback that the boss's bullet, the
// player's spear and the pilot share; the first two with the spook cue.
void GhostedFeedbackBody(Object& object, const char* texture, bool spookCue) {
    SpriteOf(object).SetTexture(texture);
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    if (spookCue) SetCue(*object.CreateComponent<AudioEmitter>(), kSpookCue, 0.7f);
    Init(object);
    // Follows Init so that ghosting acts on the initialised collider and body.
    Ghosted(object);
}

}  // namespace

// A pick-up that announces itself: playOnStart is set before Init, so the cue plays when the
// object starts.
void BuildHealthBuddy(Object& object) {
    object.CreateComponent<Collider>();
    object.CreateComponent<HealthBuddies>();
    object.CreateComponent<Feedback>();
    SpriteOf(object).SetTexture("Prop_HealthBuddy.png");
    object.CreateComponent<RigidBody>();
    auto* light = object.CreateComponent<LightComponent>();
    auto* emitter = object.CreateComponent<AudioEmitter>();
    emitter->_positional = true;
    emitter->CueName = "HealthBuddyObtain";
    emitter->playOnStart = true;
    Init(object);
    // The light is set up after Init because its colour setter needs the light that Init attaches.
    light->SetIntensity(5.0f);
    light->SetRadius(10.0f);
    light->SetDepth(1);
    light->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Ghosted(object);
    SpriteOf(object).SetZlayer(50);
}

// Carries no Bullet, so its flight and hits must be driven from elsewhere.
void BuildSpearPlayer(Object& object) {
    GhostedFeedbackBody(object, "Spear_Player.png", true);
    // Overrides the scale given at creation with a long, flat shape; the sprite's own offset then
    // makes the picture taller without changing the Transform.
    object.GetComponent<Transform>()->SetWorldScale(glm::vec2(5.0f, 0.5f));
    SpriteOf(object).scale_offset = {1.0f, 2.0f};
}

// Purely a marker to look at: it has neither collider nor body, and code finds it by its tag.
void BuildHealthPoint(Object& object) {
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Feedback>();
    Init(object);
    object.AddTag("HealthPoint");
    SpriteOf(object).SetZlayer(99);
}

void BuildBomb(Object& object) {
    object.CreateComponent<Bomb>();
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    // Only the collider becomes a ghost. Ghosted would also lock the body in place, which the
    // bomb's recipe doesn't do.
    object.GetComponent<Collider>()->setGhost(true);
}

// Differs from the bomb in using Ghosted, so the blast stays where it appears.
void BuildExplosion(Object& object) {
    object.CreateComponent<Explosion>();
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    Ghosted(object);
}

void BuildAirplanePilot(Object& object) { GhostedFeedbackBody(object, "Blank.png", false); }

// The Bullet comes first because the shared step initialises the object. The ellipse and the
// stopper tag are set on the finished object.
void BuildJackBullet(Object& object) {
    object.CreateComponent<Bullet>();
    GhostedFeedbackBody(object, "Bullet_Art.png", true);
    object.GetComponent<Collider>()->setEllipse(true);
    BulletOf(object).StopperTags.push_back("Wall");
}

void BuildSpear(Object& object) {
    object.CreateComponent<Bullet>();
    // The reference is used again at the end, after many more components were added, so it relies
    // on a component staying at its address.
    Sprite& sprite = SpriteOf(object);
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetTexture("Spear_Enemy.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    auto* fracturing = object.CreateComponent<Fracturing>();
    auto* light = object.CreateComponent<LightComponent>();
    auto* emitter = object.CreateComponent<AudioEmitter>();
    // Named here but silent at the start; the recipe plays it once as its last step, when the
    // spear is fully set up.
    SetNamedCue(*emitter, "BirdShoot");
    Init(object);
    fracturing->SetSlices(6, 2);
    fracturing->SetGravMull(10.0f);
    fracturing->SetVelAngleRange({0.0f, 360.0f});
    fracturing->SetVelMagRange({10.0f, 15.0f});
    fracturing->SetHasColliders(true);
    fracturing->SetFadeDebrieFlag(true);
    fracturing->SetFadeDelay(2.0f);
    fracturing->SetFadeTime(2.0f);
    fracturing->SetDestroyAfterFade(true);
    // The spear survives the break itself and is killed when the fade ends. The pieces wait 2.0
    // and fade over 2.0, so the owner lasts about 4.0 beyond the break.
    fracturing->SetKillOwnerOnFracture(false);
    fracturing->SetKillOwnerOnFadeDone(true);
    fracturing->SetMoveOwnerOnDestruct(true);
    light->SetColor({1.0f, 0.5f, 0.1f, 1.0f});
    light->SetIntensity(30.0f);
    light->SetRadius(4.0f);
    light->SetDepth(2);
    Bullet& bullet = BulletOf(object);
    bullet.StopperTags.push_back("Wall");
    bullet.DamageTags.push_back("Breakable");
    bullet.IsSpear = true;
    // Steers the flight toward the negative y direction at a rate of 0.8. All three fields belong
    // together: the vector and rate are meant for the active state.
    bullet.changeDirection.active = true;
    bullet.changeDirection.vector = {0.0f, -1.0f};
    bullet.changeDirection.rate = 0.8f;
    Ghosted(object);
    object.GetComponent<Transform>()->SetWorldScale(glm::vec2(5.0f, 0.5f));
    sprite.scale_offset = {1.0f, 2.0f};
    emitter->Play();
}

// Its cue loops and starts with the object, so these emitter fields are filled in before Init.
void BuildMissile(Object& object) {
    object.CreateComponent<Bullet>();
    SpriteOf(object).SetTexture("Blank.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    auto* emitter = object.CreateComponent<AudioEmitter>();
    emitter->CueName = "MissileLoop";
    emitter->_positional = true;
    emitter->loop = true;
    emitter->playOnStart = true;
    Init(object);
    Bullet& bullet = BulletOf(object);
    // Both triggers are on, so the missile leaves an explosion whether it dies or hits. The kind
    // is an ObjectType, whose table row leads to BuildExplosion.
    bullet.itemSpawn.spawnOnDeath = true;
    bullet.itemSpawn.spawnOnHit = true;
    bullet.itemSpawn.objectType = _Explosion;
    // Walls stop the missile, while the second list names what it damages; a tag may appear in
    // either list or in both.
    bullet.StopperTags.push_back("Wall");
    bullet.DamageTags.push_back("Breakable");
    Ghosted(object);
    object.GetComponent<Transform>()->SetWorldScale(glm::vec2(3.0f, 1.0f));
}

// First half of a spike. The caller adds what sets its kind apart, runs Init, then calls
// SetUpSpike, which fetches these components unchecked and so depends on this step.
void AddSpikeParts(Object& object) {
    SpriteOf(object).SetTexture("Spike.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    object.CreateComponent<ParticleSystemData>();
    object.CreateComponent<ParticleEmitter>();
    SetNamedCue(*object.CreateComponent<AudioEmitter>(), "BirdShoot");
}

void SetUpSpike(Object& object) {
    Sprite& sprite = SpriteOf(object);
    // An alpha of 0 hides the sprite; what the player sees of the spike is its particles.
    sprite.SetTint({1.0f, 0.0f, 0.0f, 0.0f});
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetZlayer(99);
    auto* collider = object.GetComponent<Collider>();
    collider->setGhost(true);
    // All spikes share layer 7 and ignore it, so they don't collide with one another.
    AddLayer(*collider, 7);
    object.GetComponent<Transform>()->SetWorldScale(2.0f);
    object.AddTag("Spike");
    // Width and height are left out and default to 0, so the emitter keeps its own size.
    SetUpEmitter(*object.GetComponent<ParticleEmitter>(), EmitterShape::POINT_EMITTER);
    // Designated initialisers must follow the order in which SystemLook declares its fields. The z
    // layer of 1005 differs from the sprite's 99, and the colours' alpha goes 0, 1, 0.4, 0.1, 0,
    // so a spark appears quickly and fades out.
    SetSystem(*object.GetComponent<ParticleSystemData>(),
              {.looping = true,
               .zlayer = 1005,
               .depth = 1,
               .minDuration = 0.1f,
               .duration = 0.2f,
               .minSize = 1.2f,
               .maxSize = 1.8f,
               .minSpinIntensity = 20.0f,
               .maxSpinIntensity = 30.0f,
               .numParticles = 1000,
               .emissionRate = 500,
               .effectIntensity = 2.0f,
               .useTexture = true,
               .transparencySorted = true,
               .texture = "Particle_Arc.png",
               .colours = {{glm::vec4(1.0f, 0.4f, 0.1f, 0.0f), glm::vec4(1.0f, 0.5f, 0.1f, 1.0f),
                            glm::vec4(1.0f, 0.4f, 0.1f, 0.4f), glm::vec4(1.0f, 0.3f, 0.1f, 0.1f),
                            glm::vec4(1.0f, 0.2f, 0.1f, 0.0f)}}});
}

// The stationary spike: HazardCollider does the harm, and the position is locked once the body is
// initialised.
void BuildSpike(Object& object) {
    AddSpikeParts(object);
    object.CreateComponent<HazardCollider>();
    Init(object);
    SetUpSpike(object);
    object.GetComponent<RigidBody>()->lock_position();
}

// The same spike as a projectile, with a Bullet in place of the HazardCollider.
void BuildSpikeBullet(Object& object) {
    AddSpikeParts(object);
    object.CreateComponent<Bullet>();
    Init(object);
    SetUpSpike(object);
    Bullet& bullet = BulletOf(object);
    // Assignment replaces whatever the lists held, where the other bullets append with push_back.
    // "Player" is in both, so the player is hurt and also stops the spike.
    bullet.DamageTags = {"Player"};
    bullet.StopperTags = {"Wall", "Player"};
    bullet.lifetime = 5.0f;
    auto* body = object.GetComponent<RigidBody>();
    body->lock_position();
    // The rotation is locked too, which BuildSpike leaves free.
    body->lock_rotation();
}

// The enemy type is given directly at creation, so Init already sees SPIDER, unlike the birds,
// whose type is changed afterwards.
void BuildSpider(Object& object) {
    object.CreateComponent<Collider>();
    object.CreateComponent<Spider>();
    object.CreateComponent<Feedback>();
    SpriteOf(object).SetTexture("Team_Photo.png");
    object.CreateComponent<RigidBody>();
    object.CreateComponent<EnemyHealth>(EnemyType::SPIDER, 1);
    object.CreateComponent<Fracturing>();
    object.CreateComponent<ApplyFracturedVelocity>();
    Init(object);
    Ghosted(object);
}

// A Bullet without collider or body: the ring is only a picture, so it can't touch anything
// through physics.
void BuildRing(Object& object) {
    object.CreateComponent<Bullet>();
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Particle_Ring.png");
    Init(object);
    sprite.SetTint({1.0f, 1.0f, 1.0f, 1.0f});
    sprite.SetZlayer(99);
}

}  // namespace QX::ObjectPresets::detail
