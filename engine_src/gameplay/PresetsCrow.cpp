// The recipes of the crow boss's head and body nodes, the bird trails' nodes,
// the player's weapon node and the flying bird with a weak point.
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::ObjectPresets::detail {

// The head is a ghost with an elliptical collider and no gravity, so physics neither pulls it down
// nor makes it block others. The red tint multiplies nothing in the recipe's texture choice and
// can be changed on its own.
void BuildBirdHead(Object& object) {
    object.CreateComponent<BirdHead>();
    auto* collider = object.CreateComponent<Collider>();
    auto* body = object.CreateComponent<RigidBody>();
    SpriteOf(object).SetTexture("BirdHead.png");
    Init(object);
    SpriteOf(object).SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    collider->setGhost(true);
    collider->setEllipse(true);
    body->vpropSetGravityMult(0.0f);
}

// A body segment that outlives its own breaking: the fracture may neither kill nor hide the owner,
// so the node stays available after its pieces are gone.
void BuildBirdNode(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    object.CreateComponent<BirdNode>();
    auto* body = object.CreateComponent<RigidBody>();
    object.CreateComponent<SpriteAnimation>();
    object.CreateComponent<DeathChain>();
    auto* fracturing = object.CreateComponent<Fracturing>();
    // Created with type NONE and switched to DEFAULT after Init, so initialisation runs while the
    // type is still NONE. Passing DEFAULT here would change what Init sees.
    auto* health = object.CreateComponent<EnemyHealth>(EnemyType::NONE, 1);
    SpriteOf(object).SetTexture("BirdNodeClear.png");
    Init(object);
    fracturing->SetSlices(5, 5);
    fracturing->SetVelAngleRange({0.0f, 360.0f});
    fracturing->SetVelMagRange({10.0f, 20.0f});
    fracturing->SetFadeDebrieFlag(true);
    // The pieces wait 3.0 and then fade over 1.0, so they are gone 4.0 after the fade countdown
    // starts.
    fracturing->SetFadeDelay(3.0f);
    fracturing->SetFadeTime(1.0f);
    fracturing->SetKillOwnerOnFadeDone(false);
    fracturing->SetKillOwnerOnFracture(false);
    fracturing->SetHideOwnerOnDestruct(false);
    fracturing->SetMoveOwnerOnDestruct(true);
    fracturing->SetGravMull(10.0f);
    health->m_MyEnemyType = EnemyType::DEFAULT;
    collider->setGhost(true);
    // Puts the node on layer 4 and makes it ignore that layer, so nodes sharing it don't collide
    // with each other. It needs the simulation collider, hence after Init.
    AddLayer(*collider, 4);
    collider->setEllipse(true);
    body->vpropSetGravityMult(0.0f);
    SpriteOf(object).SetZlayer(10);
    object.AddTag("BirdNode");
}

// Uses BirdNode like the crow's segments, but has no health, fracturing or death chain, so this
// recipe gives it no way to be broken.
void BuildPlayerWeaponNode(Object& object) {
    SpriteOf(object).SetTexture("Spike.png");
    object.CreateComponent<BirdNode>();
    auto* body = object.CreateComponent<RigidBody>();
    auto* collider = object.CreateComponent<Collider>();
    Init(object);
    body->vpropSetIgnoreGravity(true);
    Sprite& sprite = SpriteOf(object);
    sprite.vprop_SetTransparencySorted(true);
    sprite.SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    // Enlarges the sprite through its own offset and leaves the Transform's scale, given by the
    // caller, untouched.
    sprite.scale_offset = {2.0f, 1.3f};
    sprite.SetZlayer(5);
    collider->setGhost(true);
}

// The lighter relative of BuildBirdNode: 2 by 2 slices without colliders, fading at once over 2.0,
// and destroyed after the fade instead of being kept.
void BuildNodeGeneric(Object& object) {
    auto* collider = object.CreateComponent<Collider>();
    object.CreateComponent<BirdNode>();
    auto* body = object.CreateComponent<RigidBody>();
    object.CreateComponent<DeathChain>();
    auto* fracturing = object.CreateComponent<Fracturing>();
    auto* health = object.CreateComponent<EnemyHealth>(EnemyType::NONE, 1);
    SpriteOf(object).SetTexture("BirdCritterNode.png");
    Init(object);
    fracturing->SetVelAngleRange({0.0f, 360.0f});
    fracturing->SetVelMagRange({10.0f, 15.0f});
    fracturing->SetDestroyAfterFade(true);
    fracturing->SetSlices(2, 2);
    fracturing->SetFadeDebrieFlag(true);
    fracturing->SetFadeTime(2.0f);
    fracturing->SetFadeDelay(0.0f);
    fracturing->SetHasColliders(false);
    fracturing->SetGravMull(10.0f);
    health->m_MyEnemyType = EnemyType::DEFAULT;
    collider->setGhost(true);
    // Layer 0 is a valid layer here, not "none": its bit is set in both masks, apart from layer 4
    // of the crow's nodes.
    AddLayer(*collider, 0);
    body->vpropSetGravityMult(0.0f);
    SpriteOf(object).SetZlayer(10);
}

void BuildFlyingProjectile(Object& object) {
    // The bird without a heart, then its weak point.
    object.CreateComponent<GenericWeakPoint>();
    // This call runs Init, so the weak point has to be created before it to take part in the
    // object's single initialisation. Adding it afterwards would leave it out.
    BuildFlyingProjectileNoHeart(object);
    if (auto* point = object.GetComponent<GenericWeakPoint>()) point->weakPointSize = {1.5f, 1.5f};
}

}  // namespace QX::ObjectPresets::detail
