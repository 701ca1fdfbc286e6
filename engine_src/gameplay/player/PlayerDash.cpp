// The player's dash and the stamina it burns, shown by the player's light.
#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "core/Tnt.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "graphics/LightComponent.h"
#include "graphics/Skeleton.h"
#include "physics/Phys/Body.h"

namespace QX {

// Succeeds if there was anything to take, even less than asked: with 5 left, a drain of 20 leaves
// 0 and returns true, and the next call returns false. It leaves staminaReady alone, so refilling
// starts only after StopDrainingStamina or the end of a dash.
bool PlayerController::DrainStamina(float amount) {
    if (!staminaReady || !(stamina > 0.0f)) return false;
    stamina = std::max(0.0f, stamina - amount);
    return true;
}

// A dash takes two stages. The call that starts it only fixes dashDirection and sets attacking;
// later calls spend stamina and write the velocity until the dash ends.
void PlayerController::UpdateDash() {
    if (!attackingOn) return;
    PlayerSkeletonController* animation = SkeletonController();
    const bool wanted = dashInput != 0 && staminaReady && stamina > 0.0f;
    // From a full pool a dash spends at least 40 points.
    if (!wanted && !(attacking && stamina > maxStamina - 40.0f)) {
        // Ending a dash locks stamina until it is full again. A tap from 100 runs down to about 60
        // at 120 points per second, roughly a third of a second, and the refill then takes about
        // 0.4 seconds.
        if (attacking) staminaReady = false;
        RedirectedDash = false;
        attacking = false;
        if (animation != nullptr) animation->Dash(false);
        return;
    }
    if (animation != nullptr) animation->Dash(true);
    if (attacking) {
        if (staminaReady && stamina > 0.0f) stamina = std::max(0.0f, stamina - lastDt * staminaUsage);
        // Written on each frame, so gravity and friction do not build up during the dash, and
        // steering cannot bend it.
        if (body != nullptr) body->SetVelocity(dashDirection * attackSpeed);
        return;
    }
    PlayCue("PlayerHoldFire");
    if (!staminaReady || !(stamina > 0.0f)) return;
    Skeleton* skeleton = GetOwner()->GetComponent<Skeleton>();
    // Up and down leave the skeleton's flip as it was, since they have no side to face.
    if (RedirectedDash) {
        switch (RedirectedDashDirection) {
            case Direction::UP: dashDirection = {0.0f, 1.0f}; break;
            case Direction::DOWN: dashDirection = {0.0f, -1.0f}; break;
            case Direction::LEFT:
                dashDirection = {-1.0f, 0.0f};
                if (skeleton != nullptr) skeleton->SetFlip(true);
                break;
            case Direction::RIGHT:
                dashDirection = {1.0f, 0.0f};
                if (skeleton != nullptr) skeleton->SetFlip(false);
                break;
        }
    } else {
        // Only the horizontal side of the aim counts, so an aim of (0.6, 0.8) dashes straight
        // right.
        dashDirection = {static_cast<float>(tnt::GetSign(aimDirection.x)), 0.0f};
        if (skeleton != nullptr) skeleton->SetFlip(aimDirection.x < 0.0f);
    }
    attacking = true;
}

LightComponent* PlayerController::Light() const { return GetOwner()->GetComponent<LightComponent>(); }

void PlayerController::SetLight(glm::vec4 colour, float intensity, float radius) {
    LightComponent* light = Light();
    if (light == nullptr) return;
    light->SetColor(colour);
    light->SetIntensity(intensity);
    light->SetRadius(radius);
}

void PlayerController::StartLightPulse(glm::vec4 a, glm::vec4 b, float intensityA, float intensityB, float radiusA,
                                       float radiusB) {
    // Starting from what the light shows now keeps a pulse that interrupts another from jumping.
    // Without a light, the last pulse's start is reused.
    LightLook from = staminaLight.start;
    if (const LightComponent* light = Light()) from = {light->GetColor(), light->GetIntensity(), light->GetRadius()};
    staminaLight.Begin(from, {a, intensityA, radiusA}, {b, intensityB, radiusB}, 0.25f, 0.05f);
    active = true;
}

void PlayerController::StaminaUpdate(float dt) {
    if (active) StaminaUsableEffect(dt);
    // Comparing with the previous value makes this fire once on running out, not on each frame
    // spent at zero.
    if (stamina < 0.01f && previousStamina > 0.01f)
        StartLightPulse({1.0f, 0.0f, 0.0f, 0.8f}, {1.0f, 0.0f, 0.0f, 0.8f}, 10.0f, 2.0f, 1000.0f, 25.0f);
    if (stamina >= maxStamina) {
        if (!staminaReady)
            StartLightPulse({0.25f, 1.0f, 0.25f, 0.8f}, {1.0f, 1.0f, 1.0f, 1.0f}, 10.0f, 0.5f, 500.0f, 25.0f);
        staminaReady = true;
        stamina = maxStamina;
        if (LightComponent* light = Light()) light->SetIntensity(0.0f);
    } else {
        // Refills only while stamina is locked, at 100 points per second. A partly drained pool
        // that is still ready stays where it is.
        if (!staminaReady) stamina += 100.0f * dt;
        // A running pulse owns the light, so this is skipped then. The colour goes from white to
        // red as stamina falls: at 50 it is (1, 0.5, 0.5) with an intensity of about 18.7 and a
        // radius of 75.
        if (!active) SetLight({1.0f, stamina / 100.0f, stamina / 100.0f, 1.0f}, stamina / 3.0f + 2.0f, stamina + 25.0f);
    }
    // Saved last, so stamina spent later in the frame shows up as a change on the next call.
    previousStamina = stamina;
}

void PlayerController::StaminaUsableEffect(float dt) {
    using Step = StaminaLightEffect::Step;
    const auto show = [this](const LightLook& look) { SetLight(look.colour, look.intensity, look.radius); };
    const Step step = staminaLight.Advance(dt, show);
    // Each leg ends exactly on its look.
    if (step == Step::Arrived || step == Step::Finished) show(staminaLight.target);
    // Hands the light back to StaminaUpdate, which can colour it by stamina again within the same
    // call.
    if (step == Step::Finished) active = false;
}

}  // namespace QX
