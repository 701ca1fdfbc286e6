// Presets of props, pick-ups, level art, utility objects, the player's
// weapon, the weak spot and the particle effects.
#include "audio/AudioEmitter.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/objects/Book.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/MovingPlatform.h"
#include "gameplay/level/machinery/Parallax.h"
#include "gameplay/level/flow/TestComponent.h"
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

// Shared by the three boulder presets, which each give it to the body after Init; changing it here
// changes all of them together.
constexpr const char* kBoulderMaterial = "boulder.json";

// The invisible particle carriers: emitter and system first, the sprite hidden after Init.
std::pair<ParticleEmitter*, ParticleSystemData*> HiddenParticles(Object& object) {
    // Both components are attached before Init runs. Their pointers are kept so that callers can
    // set the emitter and system up afterwards.
    auto* emitter = object.CreateComponent<ParticleEmitter>();
    auto* system = object.CreateComponent<ParticleSystemData>();
    Init(object);
    SpriteOf(object).SetVisible(false);
    // Callers unpack this pair by position as [emitter, system], so the order here has to match
    // theirs.
    return {emitter, system};
}

// A parallax layer of level art; its scrolling is the Parallax component's.
void ParallaxLayer(Object& object, const char* texture, glm::vec2 speeds) {
    // The texture goes in before Init, while the scroll speeds are written to the component after
    // it. Keep both sides of that split when adding a layer.
    SpriteOf(object).SetTexture(texture);
    auto* parallax = object.CreateComponent<Parallax>();
    Init(object);
    // The axes are independent: the midground passes 0.65 for both, the background 0.2 across and
    // 0.25 up and down.
    parallax->x_scroll_speed = speeds.x;
    parallax->y_scroll_speed = speeds.y;
}

}  // namespace

// A ghost collider without a rigid body, found by other code through its "Latch" tag. The texture
// and sound cue are set before Init, the ghost flag and tag after it.
void BuildLatch(Object& object) {
    object.CreateComponent<Collider>();
    object.CreateComponent<Latch>();
    SpriteOf(object).SetTexture("Grapple_temp.png");
    SetCue(*object.CreateComponent<AudioEmitter>(), "FootStepConcrete0.ogg", 0.7f);
    Init(object);
    // The collider pointer was not kept when the component was created, so it is looked up again
    // here; the lookup is used unchecked because the component was added above.
    object.GetComponent<Collider>()->setGhost(true);
    object.AddTag("Latch");
}

// Only a collider is added, with no rigid body, texture or tag, so whatever else a wall needs has
// to be set on the object by its user.
void BuildWall(Object& object) {
    object.CreateComponent<Collider>();
    Init(object);
}

// The round boulder: an elliptical collider on a rigid body with a gravity multiplier of 2. Shape,
// gravity and material are all applied after Init, through the pointers kept from creation.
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

// Differs from the other two boulders in taking its collider shape from a named file instead of
// setEllipse, and in leaving the gravity multiplier as the body has it.
void BuildBoulderHexagon(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    Init(object);
    collider->vpropSetColliderByName("hexagon.json");
    body->set_physics_material(kBoulderMaterial);
}

// The same body settings as BuildBoulder, but with its own texture and a stretched collider.
void BuildBoulderEllipse(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    SpriteOf(object).SetTexture("Circle.png");
    Init(object);
    collider->setEllipse(true);
    // The collider gets a scale offset of 1.5 on x against 1.0 on y, so its outline is set apart
    // from the sprite's own proportions.
    collider->vpropSetScaleOff({1.5f, 1.0f});
    body->vpropSetGravityMult(2.0f);
    body->set_physics_material(kBoulderMaterial);
}

// The collider is a ghost and there is no rigid body, so this preset has nothing that would make
// it fall or be pushed.
void BuildJackBody(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    SpriteOf(object).SetTexture("Marble.png");
    Init(object);
    collider->setGhost(true);
}

// A sprite with an animation and no collider. The sheet is assigned before Init; the layer and the
// animation settings follow it, with the component pointer kept for that purpose.
void BuildJackShirt(Object& object) {
    SpriteOf(object).SetTexture("SpriteSheet_DoctorTorso.png");
    auto* animation = object.CreateComponent<SpriteAnimation>();
    Init(object);
    SpriteOf(object).SetZlayer(100);
    animation->SetAnimation(8, 6, 0.04f, 0, 40);
}

// Despite the name, it sits at z layer -2, a lower number than the 5, 10 and 100 given to other
// presets here. Unlike those, its layer is set before Init.
void BuildForeground(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Backdrop_Demo.png");
    sprite.SetZlayer(-2);
    Init(object);
}

// Both layers come from ParallaxLayer and differ only in texture and speeds. Neither sets a z
// layer here.
void BuildMidground(Object& object) { ParallaxLayer(object, "HospitalMidground.png", {0.65f, 0.65f}); }

void BuildBackground(Object& object) { ParallaxLayer(object, "HospitalBackground.png", {0.2f, 0.25f}); }

// All three components are attached before Init and none is configured, so a platform starts with
// their default values until its user changes them.
void BuildMovingPlatform(Object& object) {
    object.CreateComponent<Collider>();
    object.CreateComponent<MoveObject>();
    object.CreateComponent<MovingPlatform>();
    Init(object);
}

// The sprite is hidden through a tint with alpha 0 rather than SetVisible(false), so raising the
// alpha is enough to see the trigger area. Each preset here that calls Ghosted has both a Collider
// and a RigidBody.
void BuildCameraTrigger(Object& object) {
    object.CreateComponent<CameraTrigger>();
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    SpriteOf(object).SetTint({0.0f, 0.0f, 0.0f, 0.0f});
    Ghosted(object);
}

// A marker with no collider or body. Texture and tint are both applied after Init, and the alpha
// of 0.7 leaves it partly see-through.
void BuildCameraAnchor(Object& object) {
    Init(object);
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Blank.png");
    sprite.SetTint({0.8f, 0.5f, 1.0f, 0.7f});
}

// Adds no component and sets no value of its own, so the object is exactly what Init leaves.
void BuildCoverUp(Object& object) { Init(object); }

// Built like the camera trigger but without a behaviour component, and left visible in
// half-transparent red.
void BuildGenericTrigger(Object& object) {
    object.CreateComponent<RigidBody>();
    object.CreateComponent<Collider>();
    Init(object);
    SpriteOf(object).SetTint({1.0f, 0.0f, 0.0f, 0.5f});
    Ghosted(object);
}

// No texture is chosen here; the preset supplies just the components and the ghost setting.
void BuildBook(Object& object) {
    object.CreateComponent<RigidBody>();
    object.CreateComponent<Collider>();
    object.CreateComponent<Book>();
    Init(object);
    Ghosted(object);
}

void BuildSpearAmmo(Object& object) {
    auto* ammo = object.CreateComponent<AmmoPickUp>();
    // This reference is taken before more components are added and is used again after Init, so it
    // relies on the sprite staying where it is in memory meanwhile.
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Spear_Player.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    // The pick-up's kind and amount are written after Init: one spear for each object made from
    // this preset.
    ammo->weaponType = 0;  // the spear
    ammo->amount = 1;
    // Ten times as long as it is high, 5.0 against 0.5, to give the pick-up the long shape of a
    // spear.
    object.GetComponent<Transform>()->SetWorldScale(glm::vec2(5.0f, 0.5f));
    sprite.SetTint({1.0f, 1.0f, 1.0f, 0.7f});
    sprite.scale_offset = {1.0f, 2.0f};
    Ghosted(object);
}

// The object carries just a TestComponent beyond what Init provides; all of its behaviour comes
// from there.
void BuildSerializer(Object& object) {
    object.CreateComponent<TestComponent>();
    Init(object);
}

// Everything the weapon uses is attached first, then Init runs, then the values are set through
// the kept pointers. The particle system is set up last and ends switched off.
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
        // These two fields are written directly on the simulation body, which exists only if
        // GetSimBody returns one. With a null result both are skipped and the rest of the setup
        // carries on.
        simBody->mode = 1;
        simBody->staticPairing = true;
    }
    AddIgnoreLayer(*collider, 10);
    object.GetComponent<Transform>()->SetWorldScale(3.0f);
    sprite.SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    sprite.SetZlayer(5);
    // As a ghost, the collider is set apart from solid ones; the static pairing above is still
    // needed for it to meet static bodies.
    collider->setGhost(true);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    // No emissionRate is named, so this look leaves it at the struct's default. The rate of 0 must
    // therefore be set after this call, not before.
    SetSystem(*system, {.acceleration = glm::vec2(0.0f, 0.0f),
                        .looping = true,
                        .zlayer = 5,
                        .depth = 1,
                        .effectIntensity = 4.0f,
                        .useTexture = true,
                        .transparencySorted = true,
                        .texture = "Particle_Lamp.png"});
    // Off until the weapon's Start: in the frames before it the system would
    // emit at the class defaults, so the change goes to the system at once.
    system->SetEmissionRate(0);
    // The step is zero seconds, so the new rate is taken up without any frame time passing.
    system->Update(0.0f);
}

// A ghost target with its own sprite, feedback and star particles. Sprite material and sorting are
// set before Init; layer, tint, tag and particle look come after.
void BuildWeakSpot(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Particle.png");
    sprite.vpropSetMat("UI_Triangle.mat");  // kept by name: initialising reloads the stored material
    sprite.vprop_SetTransparencySorted(true);
    auto* collider = object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<WeakSpot>();
    auto* body = object.CreateComponent<RigidBody>();
    auto* emitter = object.CreateComponent<ParticleEmitter>();
    auto* system = object.CreateComponent<ParticleSystemData>();
    Init(object);
    collider->setGhost(true);
    sprite.SetZlayer(10);
    sprite.scale_offset = {3.2f, 3.2f};
    sprite.SetTint({1.0f, 1.0f, 1.0f, 0.5f});
    // The aiming beam in Beam.cpp lists this tag among its stoppers, so renaming it here would let
    // that beam pass through weak spots.
    object.AddTag("WeakSpot");
    // The body is dynamic enough to need this: without it, gravity would act on the weak spot.
    body->vpropSetIgnoreGravity(true);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    // Lifetimes span 0.1 to 0.4 and sizes 0.4 to 2.5, so the particles vary widely. Fields not
    // named keep the struct's defaults.
    SetSystem(*system, {.acceleration = glm::vec2(0.0f, -150.0f),
                        .velocity = glm::vec2(0.0f, 0.0f),
                        .looping = true,
                        .zlayer = 99,
                        .depth = 1,
                        .minDuration = 0.1f,
                        .duration = 0.4f,
                        .minSize = 0.4f,
                        .maxSize = 2.5f,
                        .minSpinIntensity = 100.0f,
                        .maxSpinIntensity = 200.0f,
                        .effectIntensity = 4.0f,
                        .useTexture = true,
                        .transparencySorted = true,
                        .texture = "Particle_Star.png"});
}

// A separate carrier for a second effect, since one system holds one look: lamp particles with a
// stronger acceleration than the stars of BuildWeakSpot, -500 against -150.
void BuildWeakSpotOtherParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    // The alphas of the five colours run 0, 0.3, 0.2, 0.1, 0. With zero at both ends, the
    // particles fade in and out instead of popping.
    SetSystem(*system, {.acceleration = glm::vec2(0.0f, -500.0f),
                        .velocity = glm::vec2(0.0f, 0.5f),
                        .looping = true,
                        .zlayer = 99,
                        .depth = 1,
                        .minDuration = 0.5f,
                        .duration = 1.0f,
                        .effectIntensity = 30.0f,
                        .useTexture = true,
                        .transparencySorted = true,
                        .texture = "Particle_Lamp.png",
                        .colours = {{glm::vec4(0.9f, 0.8f, 1.0f, 0.0f), glm::vec4(1.0f, 0.9f, 1.0f, 0.3f),
                                     glm::vec4(1.0f, 0.9f, 1.0f, 0.2f), glm::vec4(0.9f, 0.9f, 1.0f, 0.1f),
                                     glm::vec4(0.5f, 0.9f, 0.9f, 0.0f)}}});
}

// The one particle preset here that never calls SetUpEmitter: shape and behaviour are left to the
// code that asks for the carrier.
void BuildBeam(Object& object) {
    auto* system = object.CreateComponent<ParticleSystemData>();
    object.CreateComponent<ParticleEmitter>();
    Init(object);
    SpriteOf(object).SetVisible(false);
    // The carrier emits nothing until its user gives it a look and a rate (a
    // beam its particles, a sprite laser none). After Init: the system keeps
    // the room the rates a beam raises it to need.
    system->SetEmissionRate(0);
}

// A blank texture coloured by its tint, so the bar's colour can be changed without another image.
void BuildStaminaBar(Object& object) {
    SpriteOf(object).SetTexture("Blank.png");
    Init(object);
    SpriteOf(object).SetTint({0.0f, 1.0f, 0.0f, 1.0f});
}

// Uses the weapon's texture and red tint, but at layer -4 and without collider, body or weapon
// component: a picture only.
void BuildSpikeImage(Object& object) {
    Sprite& sprite = SpriteOf(object);
    sprite.SetTexture("Spike.png");
    Init(object);
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    sprite.SetZlayer(-4);
}

// HiddenParticles is not used because the spike itself must stay visible. Unlike BuildSpikeImage,
// no tint is applied.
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
    SetSystem(*system, LampSystem(true));
}

void BuildBubbleParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::LINE_EMITTER, 5.0f);
    SetSystem(*system, LampSystem(true));
}

void BuildGenericParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    SetSystem(*system, LampSystem(true));
}

// Starts from the lamp look made with false instead of true, then changes two fields. Both must be
// changed before SetSystem, which is what passes the look on.
void BuildGenericParticlesTemporary(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    SystemLook look = LampSystem(false);
    look.numParticles = 1000;
    look.emissionRate = 100;
    SetSystem(*system, look);
}

// Short-lived smoke from a circle emitter: lifetimes of 0.1 to 0.25 and a rate of 200 make a dense
// trail that clears quickly. The colour alphas start and end at 0, peaking at 0.4.
void BuildDashParticles(Object& object) {
    auto [emitter, system] = HiddenParticles(object);
    SetUpEmitter(*emitter, EmitterShape::CIRCLE_EMITTER, 2.0f, 2.0f);
    SetSystem(*system, {.looping = true,
                        .zlayer = 1005,
                        .depth = 1,
                        .minDuration = 0.1f,
                        .duration = 0.25f,
                        .minSize = 1.0f,
                        .maxSize = 2.0f,
                        .minSpinIntensity = 20.0f,
                        .maxSpinIntensity = 30.0f,
                        .emissionRate = 200,
                        .effectIntensity = 1.0f,
                        .useTexture = true,
                        .transparencySorted = true,
                        .texture = "Smoke.png",
                        .colours = {{glm::vec4(0.5f, 0.2f, 0.7f, 0.0f), glm::vec4(0.7f, 0.5f, 1.0f, 0.4f),
                                     glm::vec4(0.75f, 0.5f, 0.9f, 0.3f), glm::vec4(0.65f, 0.5f, 0.9f, 0.1f),
                                     glm::vec4(0.5f, 0.3f, 0.5f, 0.0f)}}});
}

}  // namespace QX::ObjectPresets::detail
