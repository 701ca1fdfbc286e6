// Presets of props, level art, utility objects, the player's weapon and the
// particle effects.
#include "audio/AudioEmitter.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/level/TestComponent.h"
#include "gameplay/player/CameraTrigger.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX::ObjectPresets::detail {
namespace {

constexpr const char* kBoulderMaterial = "boulder.json";

// The invisible particle carriers: emitter and system first, the sprite hidden after Init.
std::pair<ParticleEmitter*, ParticleSystemData*> HiddenParticles(Object& object) {
    auto* emitter = object.CreateComponent<ParticleEmitter>();
    auto* system = object.CreateComponent<ParticleSystemData>();
    Init(object);
    SpriteOf(object).SetVisible(false);
    return {emitter, system};
}

}  // namespace

void BuildLatch(Object& object) {
    object.CreateComponent<Collider>();
    object.CreateComponent<Latch>();
    SpriteOf(object).SetTexture("Grapple_temp.png");
    SetCue(*object.CreateComponent<AudioEmitter>(), "FootStepConcrete0.ogg", 0.7f);
    Init(object);
    object.GetComponent<Collider>()->setGhost(true);
    object.AddTag("Latch");
}

void BuildWall(Object& object) {
    object.CreateComponent<Collider>();
    Init(object);
}

void BuildBoulder(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    Init(object);
    collider->setEllipse(true);
    body->vpropSetGravityMult(2.0f);
    body->set_physics_material(kBoulderMaterial);
    // A name no texture has: the sprite shows what it shows for a missing one.
    SpriteOf(object).SetTexture("asdasdasd");
}

void BuildBoulderHexagon(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    Init(object);
    collider->vpropSetColliderByName("hexagon.json");
    body->set_physics_material(kBoulderMaterial);
}

void BuildBoulderEllipse(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    SpriteOf(object).SetTexture("Circle.png");
    Init(object);
    collider->setEllipse(true);
    collider->vpropSetScaleOff({1.5f, 1.0f});
    body->vpropSetGravityMult(2.0f);
    body->set_physics_material(kBoulderMaterial);
}

void BuildJackBody(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    SpriteOf(object).SetTexture("Marble.png");
    Init(object);
    collider->setGhost(true);
}

void BuildJackShirt(Object& object) {
    SpriteOf(object).SetTexture("SpriteSheet_DoctorTorso.png");
    auto* animation = object.CreateComponent<SpriteAnimation>();
    Init(object);
    SpriteOf(object).SetZlayer(100);
    animation->SetAnimation(8, 6, 0.04f, 0, 40);
}

void BuildForeground(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Backdrop_Demo.png");
    sprite.SetZlayer(-2);
    Init(object);
}

void BuildCameraTrigger(Object& object) {
    object.CreateComponent<CameraTrigger>();
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    SpriteOf(object).SetTint({0.0f, 0.0f, 0.0f, 0.0f});
    Ghosted(object);
}

void BuildCameraAnchor(Object& object) {
    Init(object);
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Blank.png");
    sprite.SetTint({0.8f, 0.5f, 1.0f, 0.7f});
}

void BuildCoverUp(Object& object) { Init(object); }

void BuildGenericTrigger(Object& object) {
    object.CreateComponent<RigidBody>();
    object.CreateComponent<Collider>();
    Init(object);
    SpriteOf(object).SetTint({1.0f, 0.0f, 0.0f, 0.5f});
    Ghosted(object);
}

void BuildSerializer(Object& object) {
    object.CreateComponent<TestComponent>();
    Init(object);
}

void BuildPlayerWeapon(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Spike.png");
    auto* collider = object.CreateComponent<Collider>();
    object.CreateComponent<PlayerWeapon>();
    object.CreateComponent<AudioEmitter>();
    auto* body = object.CreateComponent<RigidBody>();
    auto* system = object.CreateComponent<ParticleSystemData>();
    auto* emitter = object.CreateComponent<ParticleEmitter>();
    Init(object);
    sprite.vprop_SetTransparencySorted(true);
    // Static, yet paired with static bodies: the weapon touches the level's walls.
    if (Phys::RigidBody* simBody = body->GetSimBody()) {
        simBody->mode = 1;
        simBody->staticPairing = true;
    }
    AddIgnoreLayer(*collider, 10);
    object.GetComponent<Transform>()->SetWorldScale(3.0f);
    sprite.SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    sprite.SetZlayer(5);
    collider->setGhost(true);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    system->acceleration = {0.0f, 0.0f};
    system->looping = true;
    system->zlayer = 5;
    system->depth = 1;
    system->effectIntensity = 4.0f;
    system->useTexture = true;
    system->TransparencySorted = true;
    system->texture_name = "Particle_Lamp.png";
}

void BuildWeakSpotOtherParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    system->acceleration = {0.0f, -500.0f};
    system->velocity = {0.0f, 0.5f};
    system->looping = true;
    system->zlayer = 99;
    system->depth = 1;
    system->minDuration = 0.5f;
    system->duration = 1.0f;
    system->effectIntensity = 30.0f;
    system->TransparencySorted = true;
    system->useTexture = true;
    system->texture_name = "Particle_Lamp.png";
    system->activeIntermediateColors = true;
    SetColours(*system, {0.9f, 0.8f, 1.0f, 0.0f}, {1.0f, 0.9f, 1.0f, 0.3f}, {1.0f, 0.9f, 1.0f, 0.2f},
               {0.9f, 0.9f, 1.0f, 0.1f}, {0.5f, 0.9f, 0.9f, 0.0f});
}

void BuildBeam(Object& object) {
    object.CreateComponent<ParticleSystemData>();
    object.CreateComponent<ParticleEmitter>();
    Init(object);
    SpriteOf(object).SetVisible(false);
}

void BuildStaminaBar(Object& object) {
    SpriteOf(object).SetTexture("Blank.png");
    Init(object);
    SpriteOf(object).SetTint({0.0f, 1.0f, 0.0f, 1.0f});
}

void BuildSpikeImage(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Spike.png");
    Init(object);
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    sprite.SetZlayer(-4);
}

void BuildSpikeImageWithParticles(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Spike.png");
    auto* emitter = object.CreateComponent<ParticleEmitter>();
    auto* system = object.CreateComponent<ParticleSystemData>();
    Init(object);
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetVisible(true);
    sprite.SetZlayer(-4);
    SetUpEmitter(*emitter, EmitterShape::LINE_EMITTER, 3.0f);
    SetLampSystem(*system, true);
}

void BuildBubbleParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::LINE_EMITTER, 5.0f);
    SetLampSystem(*system, true);
}

void BuildGenericParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    SetLampSystem(*system, true);
}

void BuildGenericParticlesTemporary(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    SetLampSystem(*system, false);
    system->numParticles = 1000;
    system->emissionRate = 100;
}

void BuildDashParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::CIRCLE_EMITTER, 2.0f, 2.0f);
    system->looping = true;
    system->zlayer = 1005;
    system->depth = 1;
    system->minDuration = 0.1f;
    system->duration = 0.25f;
    system->minSize = {1.0f, 1.0f};
    system->maxSize = {2.0f, 2.0f};
    system->minSpinIntensity = 20.0f;
    system->maxSpinIntensity = 30.0f;
    system->emissionRate = 200;
    system->effectIntensity = 1.0f;
    system->useTexture = true;
    system->TransparencySorted = true;
    system->texture_name = "Smoke.png";
    system->activeIntermediateColors = true;
    SetColours(*system, {0.5f, 0.2f, 0.7f, 0.0f}, {0.7f, 0.5f, 1.0f, 0.4f}, {0.75f, 0.5f, 0.9f, 0.3f},
               {0.65f, 0.5f, 0.9f, 0.1f}, {0.5f, 0.3f, 0.5f, 0.0f});
}

}  // namespace QX::ObjectPresets::detail
