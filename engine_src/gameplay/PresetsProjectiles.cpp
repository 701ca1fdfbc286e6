// Presets of the projectiles and health objects whose parts exist.
#include "audio/AudioEmitter.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/level/Explosion.h"
#include "gameplay/level/Feedback.h"
#include "gameplay/level/HazardCollider.h"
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

}  // namespace

void AddSpikeParts(Object& object) {
    SpriteOf(object).SetTexture("Spike.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    object.CreateComponent<ParticleSystemData>();
    object.CreateComponent<ParticleEmitter>();
    auto* cue = object.CreateComponent<AudioEmitter>();
    cue->playOnStart = false;
    cue->CueName = "BirdShoot";
    cue->isFilenameAndNotCue = false;
    cue->_positional = true;
}

void SetUpSpike(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTint({1.0f, 0.0f, 0.0f, 0.0f});
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetZlayer(99);
    auto* collider = object.GetComponent<Collider>();
    collider->setGhost(true);
    AddLayer(*collider, 7);
    object.GetComponent<Transform>()->SetWorldScale(2.0f);
    object.AddTag("Spike");
    SetUpEmitter(*object.GetComponent<ParticleEmitter>(), EmitterShape::POINT_EMITTER);
    ParticleSystemData& p = *object.GetComponent<ParticleSystemData>();
    p.SetLooping(true);
    p.SetDepth(1);
    p.SetMinDuration(0.1f);
    p.SetDuration(0.2f);
    p.SetMinSize(1.2f);
    p.SetMaxSize(1.8f);
    p.SetMinSpin(20.0f);
    p.SetMaxSpin(30.0f);
    p.SetNumParticles(1000);
    p.SetZLayer(1005);  // rebuilds the system with the count above
    p.SetEmissionRate(500);
    p.SetEffectIntensity(2.0f);
    p.SetUseTexture(true);
    p.SetTransparencySorted(true);
    p.SetTextureName("Particle_Arc.png");
    p.SetUseIntColors(true);
    SetColours(p, {1.0f, 0.4f, 0.1f, 0.0f}, {1.0f, 0.5f, 0.1f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.4f},
               {1.0f, 0.3f, 0.1f, 0.1f}, {1.0f, 0.2f, 0.1f, 0.0f});
}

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
    light->SetIntensity(5.0f);
    light->SetRadius(10.0f);
    light->SetDepth(1);
    light->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Ghosted(object);
    SpriteOf(object).SetZlayer(50);
}

void BuildSpearPlayer(Object& object) {
    SpriteOf(object).SetTexture("Spear_Player.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    SetCue(*object.CreateComponent<AudioEmitter>(), kSpookCue, 0.7f);
    Init(object);
    Ghosted(object);
    object.GetComponent<Transform>()->SetWorldScale(glm::vec2(5.0f, 0.5f));
    SpriteOf(object).scale_offset = {1.0f, 2.0f};
}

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
    object.GetComponent<Collider>()->setGhost(true);
}

void BuildExplosion(Object& object) {
    object.CreateComponent<Explosion>();
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    Ghosted(object);
}

void BuildSpike(Object& object) {
    AddSpikeParts(object);
    object.CreateComponent<HazardCollider>();
    Init(object);
    SetUpSpike(object);
    object.GetComponent<RigidBody>()->lock_position();
}

void BuildAirplanePilot(Object& object) {
    SpriteOf(object).SetTexture("Blank.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    Init(object);
    Ghosted(object);
}

}  // namespace QX::ObjectPresets::detail
