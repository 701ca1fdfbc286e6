// The recipes of the Jack boss's head, box and hands, and of the swarming
// bird.
#include "audio/AudioEmitter.h"
#include "audio/AudioScatter.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/machinery/NodeTrail.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::ObjectPresets::detail {
namespace {

// The scatter the Jack boss's pieces repeat their emitter's cue with, silent until enabled.
void SetUpQuietScatter(AudioScatter& scatter) {
    scatter.constDuration = 0.3f;
    scatter.randDuration = 0.0f;
    scatter.SetEnabled(false);
}

}  // namespace

// A ghost with an elliptical collider and no rigid body. The scatter is disabled twice: at
// creation, so it is already off while Init runs, and again by SetUpQuietScatter after it.
void BuildJackHead(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    object.CreateComponent<JackHead>();
    object.CreateComponent<Feedback>();
    SpriteOf(object).SetTexture("SpriteSheet_DoctorHead.png");
    auto* animation = object.CreateComponent<SpriteAnimation>();
    SetCue(*object.CreateComponent<AudioEmitter>(), "FootStepConcrete0.ogg", 0.7f);
    object.CreateComponent<AudioScatter>()->SetEnabled(false);
    Init(object);
    SetUpQuietScatter(*object.GetComponent<AudioScatter>());
    collider->setGhost(true);
    collider->setEllipse(true);
    // These numbers describe the layout of the sheet set above, so a new texture needs them
    // changed along with it.
    animation->SetAnimation(8, 6, 0.04f, 0, 40);
}

// The solid part of the boss: unlike the head and the hand it isn't made a ghost, and it has a
// body with a high-friction material.
void BuildJackBox(Object& object) {
    object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    SpriteOf(object).SetTexture("DoctorBox.png");
    SetCue(*object.CreateComponent<AudioEmitter>(), "FootStepConcrete0.ogg", 0.7f);
    object.CreateComponent<Feedback>();
    auto* fracturing = object.CreateComponent<Fracturing>();
    // The fracture is set up before Init here, while the flying bird's is set up after it.
    fracturing->SetSlices(20, 20);
    fracturing->SetVelAngleRange({0.0f, 360.0f});
    fracturing->SetVelMagRange({60.0f, 120.0f});
    // The owner is neither killed nor hidden when it breaks, so the BossDeath component on the
    // same object isn't removed by the fracture.
    fracturing->SetKillOwnerOnFadeDone(false);
    fracturing->SetKillOwnerOnFracture(false);
    fracturing->SetHideOwnerOnDestruct(false);
    fracturing->SetMoveOwnerOnDestruct(true);
    fracturing->SetGravMull(0.5f);
    auto* death = object.CreateComponent<BossDeath>();
    object.CreateComponent<AudioScatter>()->SetEnabled(false);
    Init(object);
    SetUpQuietScatter(*object.GetComponent<AudioScatter>());
    // Without gravity the box stays up unless something else moves it.
    body->vpropSetGravityMult(0.0f);
    body->set_physics_material("high_friction.json");
    death->m_DeathType = BossType::DOCTOR;
    SpriteOf(object).vprop_SetTransparencySorted(true);
}

// Has no body and no sound of its own; the texture is just the starting picture.
void BuildJackHand(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    SpriteOf(object).SetTexture("DoctorHand_Wave.png");
    Init(object);
    collider->setGhost(true);
    collider->setEllipse(true);
}

// A complete recipe for the swarming bird, and also the second half of BuildFlyingProjectile,
// which adds a weak point first. A change here therefore alters both kinds, and Init must stay in
// this function alone.
void BuildFlyingProjectileNoHeart(Object& object) {
    auto* fly = object.CreateComponent<FlyTowardTarget>();
    auto* trail = object.CreateComponent<NodeTrail>();
    auto* collider = object.CreateComponent<Collider>();
    auto* fracturing = object.CreateComponent<Fracturing>();
    // The type is NONE during Init and becomes DEFAULT further down, as with the crow's nodes.
    auto* health = object.CreateComponent<EnemyHealth>(EnemyType::NONE, 1);
    object.CreateComponent<DeathChain>();
    auto* animation = object.CreateComponent<SpriteAnimation>();
    auto* body = object.CreateComponent<RigidBody>();
    auto* emitter = object.CreateComponent<AudioEmitter>();
    SpriteOf(object).SetTexture("SpriteSheet_Flyerenemy.png");
    emitter->CueName = "AlienCreature";
    emitter->isFilenameAndNotCue = false;
    emitter->_positional = true;
    auto* scatter = object.CreateComponent<AudioScatter>();
    // The scatter has its own cue, separate from the emitter's "AlienCreature". Its constant part
    // is 3.0 and its random part 15.0, so the cries of a swarm don't fall into step.
    scatter->CueName = "TinyAlienCreature";
    scatter->IsCueNotFilename = true;
    scatter->SetEnabled(true);
    scatter->constDuration = 3.0f;
    scatter->randDuration = 15.0f;
    Init(object);
    fracturing->SetVelAngleRange({0.0f, 360.0f});
    fracturing->SetVelMagRange({10.0f, 20.0f});
    // The bird goes away once its pieces have faded, which starts without delay and takes 2.0.
    fracturing->SetDestroyAfterFade(true);
    fracturing->SetSlices(2, 2);
    fracturing->SetGravMull(10.0f);
    fracturing->SetFadeDebrieFlag(true);
    fracturing->SetFadeTime(2.0f);
    fracturing->SetFadeDelay(0.0f);
    fracturing->SetHasColliders(false);
    health->m_MyEnemyType = EnemyType::DEFAULT;
    collider->setGhost(true);
    trail->nodeScale = {2.0f, 0.7f};
    fly->acceleration = 20.0f;
    fly->MaximumSpeed = 20.0f;
    animation->SetAnimation(8, 4, 0.025f, 0, 30);
    SpriteOf(object).vprop_SetTransparencySorted(true);
    // Replaces the scale passed to CreatePresetObject: whatever sx and sy were, the bird ends at a
    // world scale of 4. A caller wanting another size must set it after creation.
    object.GetComponent<Transform>()->SetWorldScale(4.0f);
    body->vpropSetGravityMult(0.0f);
}

}  // namespace QX::ObjectPresets::detail
