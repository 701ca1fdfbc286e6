// What the player touches, the hits it takes, the buddies it gathers as its
// health, the hurt flash and the death sequence that reloads the checkpoint.
#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"

namespace QX {
namespace {

// Speed given to the player along the line away from the contact point; OnGotHit replaces the
// velocity with it, so a fast approach does not weaken the knock back.
constexpr float kKnockBackSpeed = 30.0f;
constexpr float kFlashStep = 0.1f;  // seconds between the hurt flash's tints

// The object is dereferenced at once, so callers must pass a live one. They check the handle just
// before, or clear gone buddies from the list first.
void Kill(Object* object) {
    KillYourselfEvent kill;
    object->Dispatch(&kill);
}

}  // namespace

// Gathers the sprites from the skeleton's subobjects and skips parts that are gone or carry no
// sprite. Without a skeleton the list is empty, so callers can loop over it unchecked. The
// pointers are raw and gathered afresh for each use; do not keep them across frames.
std::vector<Sprite*> PlayerController::SkeletonSprites() const {
    std::vector<Sprite*> sprites;
    const Skeleton* skeleton = GetOwner()->GetComponent<Skeleton>();
    if (skeleton == nullptr) return sprites;
    for (const GameObjHandle& part : skeleton->GetSubobjectList()) {
        Object* object = part.Get();
        if (Sprite* sprite = object != nullptr ? object->GetComponent<Sprite>() : nullptr) sprites.push_back(sprite);
    }
    return sprites;
}

void PlayerController::TintSkeleton(glm::vec4 colour) {
    for (Sprite* sprite : SkeletonSprites()) sprite->SetTint(colour);
}

// Buddies holds handles, so a buddy destroyed elsewhere leaves a dead entry behind. This must run
// before the list is counted or its front is used, or a dead entry would pass for a point of
// health.
void PlayerController::DropGoneBuddies() {
    Buddies.remove_if([](const GameObjHandle& buddy) { return !buddy; });
}

// The checks run one after another and are not exclusive: one object can match several by name,
// tag or component. Bullets and hazards share the same prepared hit.
void PlayerController::OnCollision(const CollisionEvent* event) {
    GotHitEvent hit;
    hit.ContactPoint = event->collision_point;
    hit.Damage = 10;
    // A handler below may end the other object; it is looked up again after each.
    auto other = [event] { return event->other_object.Get(); };
    if (other() == nullptr) return;
    // The bullet is killed even when OnGotHit ignores the hit because the player is invincible.
    if (other()->name == "Bullet") {
        OnGotHit(&hit);
        if (other() != nullptr) Kill(other());
    }
    // The weapon is looked up only while the other object lives, so a non-null held also proves
    // that other() can be dereferenced inside the block.
    if (PlayerWeapon* held = other() != nullptr ? GetWeapon() : nullptr) {
        AmmoPickUp* ammo = other()->GetComponent<AmmoPickUp>();
        if (ammo != nullptr && ammo->isActive) {
            held->AddAmmo(static_cast<WeaponType>(ammo->weaponType), ammo->amount);
            ammo->PickedUp();
        }
    }
    // Touching a spider without attacking has no effect in this check.
    if (other() != nullptr && other()->name == "Spider" && attacking) Kill(other());
    if (other() != nullptr && bounceOffRatWall && other()->HasTag("Wall") && body != nullptr)
        body->AddVelocity(event->normal * 30.0f);
    // For an object that already hurt the player as a bullet, this second call returns early,
    // since OnGotHit has set invincible by then.
    if (other() != nullptr && other()->GetComponent<HazardCollider>() != nullptr) OnGotHit(&hit);
    if (other() != nullptr && other()->name == "HealthBuddy") PickUpBuddy(other());
}

// Builds a chain: the first buddy is given the player's transform, each later one that of the
// buddy at the front. With A in the list, picking up B hands B the transform of A and the list
// becomes B, A. The next hit takes B, the end of the chain, so A keeps its target.
void PlayerController::PickUpBuddy(Object* buddy) {
    DropGoneBuddies();
    const int n = GetHealth();
    // At full health the buddy gets no event and stays where it is, free to be picked up later.
    if (n >= GetMaxHealth()) return;
    HealthBuddies* follower = buddy->GetComponent<HealthBuddies>();
    // Refusing a buddy that is already on the player keeps it from entering the list twice when it
    // is touched again.
    if (follower == nullptr || follower->IsOnPlayer() || !follower->GetStarted()) return;
    PickUpEvent pickUp;
    // The other branch calls front(), which is undefined on an empty list, so a non-zero
    // GetHealth() has to mean that Buddies has an entry.
    if (n == 0) {
        pickUp.player = transform;
        pickUp.IsActuallyPlayer = true;
    } else {
        Transform* front = Buddies.front()->GetComponent<Transform>();
        if (front != nullptr) pickUp.player = front->GetHandle();
        pickUp.IsActuallyPlayer = false;
    }
    buddy->Dispatch(&pickUp);
    // Added last on purpose: if it were pushed before the lookup above, front() would be this same
    // buddy and it would be given its own transform.
    Buddies.push_front(buddy->GetHandle());
}

// The buddies are the health: a hit removes the front one, and a hit with none left starts the
// death sequence. With two buddies the player survives two hits and the third is fatal.
// Invincibility is set before that choice, so it covers both outcomes.
void PlayerController::OnGotHit(const GotHitEvent* event) {
    if (invincible) return;
    hurt = true;
    invincible = true;
    // UpdateHurt ends the flash after this same gotHitTime, so changing the value alters both
    // spans together.
    invincibleTimer = gotHitTime;
    PlayCue("PlayerDamaged");
    if (body != nullptr && transform)
        body->SetVelocity(tnt::normalize(transform->GetWorldTranslation() - event->ContactPoint) * kKnockBackSpeed);
    GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback();
    // The front buddy may have gone without the player (a level change): it cannot take the hit.
    DropGoneBuddies();
    // The fatal case cancels the knock back set above and turns gravity off, so the body hangs
    // still. Returning here leaves the hurt flash state untouched.
    if (Buddies.empty()) {
        if (feedback != nullptr) feedback->RumbleController(3.0f, 1.5f);
        InputEnabled = false;
        if (body != nullptr) {
            body->ignoreGravity = true;
            body->SetVelocity({0.0f, 0.0f});
        }
        dead = true;
        return;
    }
    if (feedback != nullptr) feedback->RumbleController(2.0f, 0.8f);
    // The handle is copied and removed from the list before the kill, so code that runs in
    // response to the kill no longer finds this buddy in Buddies.
    const GameObjHandle front = Buddies.front();
    Buddies.pop_front();
    Kill(front.Get());
    if (feedback != nullptr) {
        feedback->StutterOnce(0.3f);
        feedback->SetCameraShake(8.0f, 3.0f, 0.5f);
        feedback->PulseVinyette({0.8f, 0.0f}, 0.2f, 0.8f);
        feedback->ChangeVinyetting({0.7f, 0.0f});
    }
    // Rewinds the flash to stage 0, so this hit gets its own sparks and its full length of
    // tinting.
    hurtStage = 0;
    hurtTimer = hurtStepTime = hurtElapsed = 0.0f;
}

// Stage 0 makes the sparks once, then stages 1 and 2 alternate a translucent grey and a dark red.
// When hurtElapsed passes gotHitTime, white restores the normal look, and further calls just
// repeat that white tint.
void PlayerController::UpdateHurt(float dt) {
    hurtElapsed += dt;
    if (hurtElapsed > gotHitTime) {
        TintSkeleton(glm::vec4(1.0f));
        return;
    }
    switch (hurtStage) {
        case 0:
            MakeHurtParticles();
            hurtStage = 1;
            hurtTimer = 0.0f;
            hurtStepTime = kFlashStep;
            break;
        case 1:
        case 2:
            hurtTimer += dt;
            // With dt at 0.04 the timer reads 0.04, 0.08, then 0.12, so the tint changes on the
            // third frame. The overshoot is dropped by the reset to zero.
            if (hurtTimer > hurtStepTime) {
                hurtTimer = 0.0f;
                hurtStepTime = kFlashStep;
                TintSkeleton(hurtStage == 1 ? glm::vec4(0.8f, 0.8f, 0.8f, 0.5f) : glm::vec4(0.5f, 0.0f, 0.0f, 1.0f));
                hurtStage = hurtStage == 1 ? 2 : 1;
            }
            break;
        default: break;
    }
}

void PlayerController::MakeHurtParticles() {
    if (!transform) return;
    Object* sparks = MadeAtRunTime(GetSpace()->CreateObject("HurtParticles")).Get();
    Transform* t = sparks->CreateComponent<Transform>();
    t->SetWorldTranslation(transform->GetWorldTranslation());
    t->SetWorldTranslation(t->GetWorldTranslation() + glm::vec2(0.0f, 1.0f));
    ParticleEmitter* emitter = sparks->CreateComponent<ParticleEmitter>();
    ObjectPresets::detail::SetUpEmitter(*emitter, EmitterShape::POINT_EMITTER);
    emitter->playing = true;
    ParticleSystemData* system = sparks->CreateComponent<ParticleSystemData>();
    system->useRandomValues = true;
    system->minRandVel = {50.0f, 50.0f};
    system->maxRandVel = {70.0f, 70.0f};
    system->maxSize = glm::vec2(10.0f);
    system->minSize = glm::vec2(5.0f);
    system->emissionRate = 10;
    system->numParticles = 10;
    system->zlayer = 0;
    system->depth = 1;
    system->minDuration = 0.05f;
    system->duration = 0.2f;
    system->effectIntensity = 5.0f;
    system->TransparencySorted = true;
    system->useTexture = true;
    system->texture_name = "Particle_Spark.png";
    system->minRandSpeed = 10.0f;
    system->activeIntermediateColors = true;
    ObjectPresets::detail::SetColours(*system, {0.324f, 0.0f, 0.456f, 0.0f}, {0.324f, 0.0f, 0.456f, 0.1f},
                                      {0.828f, 0.0f, 1.0f, 0.1f}, {1.08f, 0.126f, 0.456f, 0.1f},
                                      {1.08f, 0.126f, 0.456f, 0.0f});
    // The object outlives the particle duration of 0.2 set above and then removes itself, so
    // nobody has to keep its handle.
    sparks->CreateComponent<KillAfterTime>()->m_KillLength = 0.5f;
    sparks->InitializeObject();
    GetOwner()->AddChild(sparks->GetHandle());
}

void PlayerController::UpdateDeath(float dt) {
    InputEnabled = false;
    if (body != nullptr) {
        body->ignoreGravity = true;
        body->SetVelocity({0.0f, 0.0f});
    }
    Space* space = GetSpace().Get();
    GlobalFeedback* feedback = space->GetGlobalFeedback();
    const glm::vec2 p = transform ? transform->GetWorldTranslation() : glm::vec2(0.0f);
    // Stages 1 to 5 wait for their step time, then act and start the next.
    auto stepDone = [&](float next) {
        // The argument is the wait of the following stage, not of the current one: stage 1 waits
        // the 0.3 set by stage 0 and passes 0.5 for stage 2.
        deathTimer += dt;
        if (!(deathTimer > deathStepTime)) return false;
        deathTimer = 0.0f;
        deathStepTime = next;
        ++deathStage;
        return true;
    };
    switch (deathStage) {
        case 0:
            if (feedback != nullptr) {
                feedback->FocusVinyetting({0.5f, 0.0f}, 0.3f);
                feedback->FocusCamera(p, 0.3f, 1000.0f);
            }
            deathStage = 1;
            deathStepTime = 0.3f;
            deathTimer = 0.0f;
            break;
        case 1:
            // stepDone stands first in the condition so that the sequence advances even when there
            // is no feedback object.
            if (stepDone(0.5f) && feedback != nullptr) feedback->ShakeChromatic(0.15f, 0.05f, 0.5f);
            break;
        case 2:
            if (stepDone(0.5f) && feedback != nullptr) feedback->ShakeChromatic(0.05f, 0.5f);
            break;
        case 3: {
            LightComponent* light = Light();
            if (light != nullptr) {
                // Closes a share of dt * 6 of the remaining gap each frame. At 60 frames a second
                // that is a tenth, so an intensity of 100 goes to 140, then 176.
                light->SetIntensity(light->GetIntensity() + (500.0f - light->GetIntensity()) * dt * 6.0f);
                light->SetRadius(light->GetRadius() + (100.0f - light->GetRadius()) * dt * 6.0f);
            }
            if (!stepDone(0.6f)) break;
            // Zero alpha hides the living body just as MakeDeathProp puts the breaking pose in its
            // place; the colour channels are kept.
            for (Sprite* sprite : SkeletonSprites()) {
                glm::vec4 tint = sprite->GetTint();
                tint.a *= 0.0f;
                sprite->SetTint(tint);
            }
            if (light != nullptr) {
                light->SetIntensity(0.1f);
                light->SetRadius(0.1f);
            }
            MakeDeathProp();
            PlayCue("Death");
            break;
        }
        case 4:
            if (stepDone(0.8f) && feedback != nullptr)
                feedback->VinyetteInAndOut({0.0001f, 0.0f}, 0.5f, {1.0f, 0.0f}, 1.0f);
            break;
        case 5:
            if (!stepDone(0.0f)) break;
            if (LevelSwitchManager* levels = space->GetLevelSwitchManager()) {
                // Set before ReloadLevel so that the reload can already tell a respawn from an
                // ordinary level load.
                levels->IsRespawn = true;
                levels->ReloadLevel(respawnPosition, respawnHealth);
            }
            // Back to the starting values even when there is no level manager, so a later death
            // begins at stage 0 again.
            dead = false;
            deathStage = 0;
            deathStepTime = 0.0f;
            deathTimer = 0.0f;
            break;
        default: break;
    }
}

// Makes a separate object showing the death pose, which breaks into pieces as it starts. The
// pieces ignore the player but collide with each other.
void PlayerController::MakeDeathProp() {
    if (!transform) return;
    const glm::vec2 p = transform->GetWorldTranslation();
    Object* prop = MadeAtRunTime(GetSpace()->CreateObject("Player_Prop")).Get();
    Sprite* sprite = prop->CreateComponent<Sprite>();
    sprite->SetTexture("PlayerDeathPose.png");
    Transform* t = prop->CreateComponent<Transform>();
    t->SetWorldTranslation({p.x, p.y + 2.0f});
    t->SetWorldScale({5.0f, 5.0f});
    Fracturing* fracturing = prop->CreateComponent<Fracturing>();
    fracturing->SetCollidesWithPlayer(false);
    fracturing->SetCollidesWithSelves(true);
    fracturing->SetHasColliders(true);
    fracturing->SetDestroyAfterFade(true);
    fracturing->SetFadeDebrieFlag(true);
    // Delay and fade add up to 0.6, less than the 1.4 seconds UpdateDeath still waits before
    // reloading the level.
    fracturing->SetFadeDelay(0.2f);
    fracturing->SetFadeTime(0.4f);
    fracturing->SetFractureOnStart(true);
    fracturing->SetGravMull(2.0f);
    fracturing->SetKillOwnerOnFracture(false);
    fracturing->SetSlices(10);
    fracturing->SetVelAngleRange({0.0f, 180.0f});
    fracturing->SetVelMagRange({25.0f, 30.0f});
    // Fracturing on start is configured above, so initialization comes after the texture, the
    // placement and the settings are in place.
    prop->InitializeObject();
    sprite->SetZlayer(1);
}

}  // namespace QX
