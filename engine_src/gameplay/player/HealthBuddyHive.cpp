/*
 * Gives a touching player a new buddy when there is room for one, and shows by tint and size
 * whether there is. Update copies the player's maximum health into HealthBuddyCount and runs down
 * the delay; OnCollision checks both before it calls SpawnBuddy, which starts the delay again.
 * Until Update has found a player the limit stays at its initial 0, so a collision spawns nothing.
 */
#include "gameplay/player/HealthBuddyHive.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace QX {

void HealthBuddyHive::Initialize() { GetOwner()->Connect(this, &HealthBuddyHive::OnCollision); }

void HealthBuddyHive::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    if (other == nullptr) return;
    PlayerController* player = other->GetComponent<PlayerController>();
    if (player == nullptr || spawnDelayTimer > 0.0f) return;
    if (static_cast<int>(player->Buddies.size()) >= HealthBuddyCount) return;
    // The buddy is created at the player's position, while the flash in SpawnBuddy appears at the
    // hive.
    if (Transform* t = other->GetComponent<Transform>()) SpawnBuddy(t->GetWorldTranslation());
}

void HealthBuddyHive::SpawnBuddy(glm::vec2 position) {
    Space* space = GetSpace().Get();
    MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_HealthBuddy, GetSpace(), "HealthBuddy", position.x,
                                                    position.y, 1.5f, 1.5f));

    Object* owner = GetOwner().Get();
    Transform* own = owner->GetComponent<Transform>();
    Sprite* sprite = owner->GetComponent<Sprite>();
    Object* flash = MadeAtRunTime(space->CreateObject("SpawnFlash")).Get();
    if (flash != nullptr) {
        Transform* t = flash->CreateComponent<Transform>();
        t->SetLocalTranslation(own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f));
        t->SetLocalScale(glm::vec2(10.0f, 10.0f));
        LightComponent* light = flash->CreateComponent<LightComponent>();
        light->SetRadius(15.0f);
        light->SetIntensity(300.0f);
        // One layer above the hive's sprite, or layer 1 when it has none.
        light->SetDepth((sprite != nullptr ? sprite->GetZlayer() : 0) + 1);
        FadeInEffect* fadeIn = flash->CreateComponent<FadeInEffect>();
        fadeIn->goalAlpha = 100.0f;
        fadeIn->fadeTime = 0.3f;
        fadeIn->fadeDelay = 0.0f;
        fadeIn->IsLightFade = true;
        FadeOutEffect* fadeOut = flash->CreateComponent<FadeOutEffect>();
        fadeOut->goalAlpha = 0.0f;
        fadeOut->fadeTime = 1.5f;
        // This delay equals the fade-in time, so the light starts to fade as it reaches its peak;
        // with 1.5 s of fading the flash lasts about 1.8 s.
        fadeOut->fadeDelay = 0.3f;
        fadeOut->killWhenFadedOut = true;
        fadeOut->IsLightFade = true;
        flash->InitializeObject();
        light->SetColor(glm::vec4(0.0f, 1.0f, 0.0f, 230.0f / 255.0f));
        fadeIn->StartFadeIn();
    }
    // SpawnSpeed is a wait in seconds, so a larger value means fewer buddies.
    spawnDelayTimer = SpawnSpeed;
}

void HealthBuddyHive::Update(float dt) {
    Object* playerObject = GetSpace()->GetObjectByName("Player").Get();
    PlayerController* player = playerObject != nullptr ? playerObject->GetComponent<PlayerController>() : nullptr;
    if (player == nullptr) return;
    HealthBuddyCount = player->GetMaxHealth();
    if (spawnDelayTimer > 0.0f) spawnDelayTimer -= dt;
    isActive = static_cast<int>(player->Buddies.size()) < HealthBuddyCount;

    Object* owner = GetOwner().Get();
    Sprite* sprite = owner->GetComponent<Sprite>();
    float floor = 7.0f;
    if (sprite != nullptr) {
        glm::vec4 tint = sprite->GetColor();
        if (isActive) {
            sprite->SetTexture("Prop_Hive.png");
            // The tint moves by 1.0 per second, taking 0.3 s between 0.7 and 1.0. Red alone is
            // tested, and once it reaches the limit all three colour channels are set to it
            // exactly, which removes any overshoot; alpha is kept.
            if (tint.r < 1.0f) tint += glm::vec4(dt, dt, dt, 0.0f);
            else tint = glm::vec4(1.0f, 1.0f, 1.0f, tint.a);
        } else {
            sprite->SetTexture("Prop_Hive_Empty.png");
            if (tint.r > 0.7f) tint -= glm::vec4(dt, dt, dt, 0.0f);
            else tint = glm::vec4(0.7f, 0.7f, 0.7f, tint.a);
        }
        sprite->SetTint(tint);
    }
    // An active hive pulses between 8.2 and 8.5. An inactive one has the downward direction forced
    // on it every update, so it sinks at 0.35 per second to 7.0 and stays there; from 8.5 that
    // takes about 4.3 s.
    if (isActive) floor = 8.2f;
    else isPulsingDown = true;

    Transform* own = owner->GetComponent<Transform>();
    if (own == nullptr) return;
    float s = own->GetWorldScale().x;
    if (isPulsingDown) {
        s -= 0.35f * dt;
        if (s < floor) {
            s = floor;
            isPulsingDown = false;
        }
    } else {
        s += 1.4f * dt;
        if (s > 8.5f) {
            s = 8.5f;
            isPulsingDown = true;
        }
    }
    own->SetWorldScale(s);
}

}  // namespace QX
