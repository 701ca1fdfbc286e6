/*
 * Moves the camera object after the player in eased steps, one per Update. A trigger event fills a
 * "to" side of anchor, weight, zoom and tilt, and the "from" side keeps where the blend started.
 * One blend factor, driven by the player's position or by a timer, mixes the two. The mix shapes
 * the target, and cameraPosition chases it. The order inside Update matters: UpdateTarget reads
 * the goal zoom, anchor and weight that the two steps before it computed.
 */
#include "gameplay/player/CameraController.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/EventSys.h"
#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraTrigger.h"
#include "graphics/Input.h"
#include "graphics/debugRenderer.h"

namespace QX {
namespace {

constexpr float kSoftening = 1.2f;

// Dereferences the handle unchecked, so callers test it first.
glm::vec2 Position(const TransformHandle& t) { return t->GetWorldTranslation(); }

}  // namespace

void CameraController::Initialize() {
    Space* space = GetSpace().Get();
    space->Connect(this, &CameraController::OnCheckPointCollision);
    SessionServices::Events(*GetGameSession()).Connect(this, &CameraController::OnCameraTrigger);
    blendTimer.Reset();
    blendTimer.Pause();
    GoalZoom = zoom = defaultZoom;
    // FindPlayer fills cameraTransform later, so at a first start this handle is normally empty
    // and UpdateAnchorsAndTilt puts the player in its place.
    anchorFrom = cameraTransform;
    space->GetGlobalFeedback()->SetCamera(GetOwner());
    // A reload's camera comes back at the zoom its checkpoint recorded.
    LevelSwitchManager* levels = space->GetLevelSwitchManager();
    if (!levels->GetIsReloading())
        levels->SetReloadCameraZoom(defaultZoom);
}

void CameraController::PlaceAt(glm::vec2 position) {
    // Both must change with the transform: Update writes cameraPosition over it, and Follow would
    // otherwise glide back to the old target.
    target = cameraPosition = position;
    shakeOffset = glm::vec2(0.0f);
    if (Object* self = GetOwner().Get())
        if (Transform* own = self->GetComponent<Transform>())
            own->SetWorldTranslation(position);
}

void CameraController::SetZoomAtOnce(float value) {
    // Changing defaultZoom too makes this the zoom that resets and triggers with a zoom of -1
    // return to.
    defaultZoom = GoalZoom = zoom = value;
    if (Object* self = GetOwner().Get())
        if (Transform* own = self->GetComponent<Transform>())
            own->SetWorldScale(value);
}

void CameraController::OnCheckPointCollision(const CheckpointCollisionEvent*) {
    // Records the default zoom, not the momentary one, so a blend in progress at the checkpoint is
    // not kept.
    if (Space* space = GetSpace().Get())
        space->GetLevelSwitchManager()->SetReloadCameraZoom(defaultZoom);
}

void CameraController::Shake(float frequency, float amplitude, float duration) {
    if (duration <= 0.0f) {
        shakeDuration = shakeRemaining = shakeAmplitude = shakeFrequency = 0.0f;
        shakeOffset = glm::vec2(0.0f);
        return;
    }
    if (shakeRemaining > 0.3f)
        return;
    shakeDuration = shakeRemaining = duration;
    // Used as radians per second in UpdateShake: a frequency of 1 gives 70, about 11 swings a
    // second.
    shakeFrequency = frequency * 70.0f;
    shakeAmplitude = amplitude;
}

void CameraController::ResetToDefaults() {
    anchorTo = playerTransform;
    weightTo = 0.0f;
    zoomTo = defaultZoom;
    GoalZoom = defaultZoom;
    tiltTo = defaultTilt;
    // At 1 the "to" side applies in full, so the old "from" side needs no clearing. GoalZoom is
    // written directly above because UpdateBlend leaves it alone when no blend runs; the zoom and
    // tilt shown still ease over.
    blend = 1.0f;
    triggerActive = false;
    activeTrigger = {};
    blendTimer.Reset();
    blendTimer.Pause();
}

void CameraController::OnCameraTrigger(const CameraTriggerEvent* ev) {
    // Repeated contact with the trigger already driving the blend is dropped, or each one would
    // restart it from a new "from" side.
    if (triggerActive && activeTrigger.Get() == ev->self)
        return;
    if (ev->thisIsAResetTrigger) {
        ResetToDefaults();
        return;
    }
    // Fills the "to" side first and sets blend to 1, so the branches below copy these values to
    // the "from" side as well and the camera does not blend from the earlier trigger's values.
    if (ev->hardSetTrigger) {
        weightTo = ev->newWeight;
        anchorTo = ev->newAnchor;
        zoomTo = ev->newZoom;
        tiltTo = ev->newTilt;
        triggerActive = false;
        blend = 1.0f;
    }
    targetAxis = ev->targetAxis;
    if (anchorFrom && anchorTo) {
        // Past halfway the earlier "to" side counts as reached and becomes the new start. Before
        // that, say at 0.4, the anchor keeps its old start, while zoom and tilt below start from
        // the defaults.
        if (blend > 0.5f) {
            anchorFrom = anchorTo;
            weightFrom = weightTo;
        }
    } else {
        anchorFrom = playerTransform;
        weightFrom = 0.0f;
    }
    if (blend > 0.5f) {
        zoomFrom = zoomTo;
        tiltFrom = tiltTo;
    } else {
        zoomFrom = defaultZoom;
        tiltFrom = defaultTilt;
    }
    anchorTo = ev->newAnchor;
    weightTo = ev->newWeight;
    // Only exactly -1 means the default. A zoom of 0 passes the check below and leaves GoalZoom
    // unchanged, since UpdateBlend needs zoomTo above 0.
    zoomTo = ev->newZoom == -1.0f ? defaultZoom : ev->newZoom;
    if (!std::isfinite(zoomTo) || zoomTo < 0.0f) {
        // Below 0 the leash turns negative and the camera goes to NaN for good.
        const Object* from = ev->self != nullptr ? ev->self->GetOwner().Get() : nullptr;
        const Object* self = GetOwner().Get();
        std::cerr << "Camera \"" << (self != nullptr ? self->name : std::string()) << "\": zoom " << ev->newZoom;
        if (from != nullptr) std::cerr << " from camera trigger \"" << from->name << "\"";
        std::cerr << " is unusable (below 0 only -1, the default, is a zoom); the default zoom " << defaultZoom
                  << " is used" << std::endl;
        zoomTo = defaultZoom;
    }
    tiltTo = ev->newTilt;
    if (ev->changeOverTime) {
        // The running timer is itself the mark of a timed blend: UpdateBlend tests whether it is
        // paused.
        blendTimer.Reset();
        blendTimer.SetEndTime(ev->theTime);
        blendTimer.Start();
    } else {
        triggerActive = true;
        triggerAxis = ev->axis;
        // The range is copied because the trigger may delete itself right after sending the event.
        triggerBegin = ev->triggerBegin;
        triggerEnd = ev->triggerEnd;
        activeTrigger = ev->self != nullptr ? ev->self->GetHandle() : HandleSys<CameraTrigger>::Handle();
    }
}

void CameraController::FindPlayer() {
    Space* space = GetSpace().Get();
    Object* self = GetOwner().Get();
    if (space == nullptr || self == nullptr)
        return;
    Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr)
        return;
    Transform* own = self->GetComponent<Transform>();
    if (own == nullptr)
        return;
    cameraTransform = own->GetHandle();
    if (Transform* t = player->GetComponent<Transform>())
        playerTransform = t->GetHandle();
    cameraPosition = own->GetWorldTranslation();
    own->SetWorldTranslation(cameraPosition);
    own->SetWorldScale(defaultZoom * 1.16f);
    // Ends the search even when the player has no Transform; Update then skips the steps that need
    // one.
    playerFound = true;
}

void CameraController::UpdateBlend() {
    // Read before the branches, which may end the blend in this call; its last value must still
    // reach GoalZoom.
    const bool blending = triggerActive || !blendTimer.IsPaused();
    if (triggerActive) {
        if (Transform* player = playerTransform.Get()) {
            const glm::vec2 p = player->GetWorldTranslation();
            const float c = triggerAxis == tnt::X_AXIS ? p.x : p.y;
            const float span = triggerEnd - triggerBegin;
            // From 2 to 6, a player at 5 gives 0.75. Begin may be the larger end: from 6 to 2 the
            // same player gives 0.25.
            blend = (c - triggerBegin) / span;
            // The margin lets the player step a little outside and back without losing the blend.
            // Once it ends, the easing below has settled blend at exactly 1 or 0.
            if (blend > 1.4f || blend < -0.4f)
                triggerActive = false;
            if (span == 0.0f) {
                blend = 1.0f;  // a trigger with no extent has nothing to blend across
            } else if (blend > 0.7f) {
                // A raw 0.9 becomes 0.7 + 0.2 - 0.033 = 0.867, and 1 is reached only at a raw 1.3.
                // Capping d keeps the curve from turning back down beyond its peak.
                const float d = std::min(0.5f * kSoftening, blend - 0.7f);
                blend = std::min(0.7f + d - d * d / kSoftening, blend);
            } else if (blend < 0.3f) {
                const float d = std::min(0.5f * kSoftening, 0.3f - blend);
                blend = std::max(0.3f - d + d * d / kSoftening, blend);
            }
        }
    } else if (!blendTimer.IsPaused()) {
        const float duration = blendTimer.endTime;
        const float elapsed = blendTimer.GetTime();
        // A zero duration blends at once instead of dividing by it.
        blend = duration > 0.0f ? elapsed / duration : 1.0f;
        if (elapsed > duration || duration <= 0.0f) {
            blendTimer.Reset();
            blendTimer.Pause();
        }
    }
    if (blending && zoomTo > 0.0f)
        GoalZoom = zoomFrom + (zoomTo - zoomFrom) * blend;
}

void CameraController::UpdateAnchorsAndTilt(float dt) {
    // A missing anchor falls back to the player, which makes its pull zero.
    if (!anchorTo)
        anchorTo = playerTransform;
    if (!anchorFrom)
        anchorFrom = playerTransform;
    if (anchorTo && anchorFrom) {
        anchorDelta = Position(anchorTo) - Position(anchorFrom);
        blendedAnchor = Position(anchorFrom) + blend * anchorDelta;
    }
    weight = weightFrom + (weightTo - weightFrom) * blend;
    GoalTilt = tiltFrom + (tiltTo - tiltFrom) * blend;
    // Closes part of the gap per step: with tiltSpeed 0.4 and dt 0.5, a fifth of it. PlayerTilt is
    // added after the easing and so acts at once.
    CurrentTilt += (GoalTilt - CurrentTilt) * dt * tiltSpeed;
    cameraTransform->SetRotation(PlayerTilt + CurrentTilt);
}

void CameraController::UpdateTarget(float dt, glm::vec2 player) {
    target = player;
    // With the stick near rest and no attack, lookAheadGoal keeps its last value, so the lead
    // stays on the side last steered to. At zoom 4 a full push leads by 10 units, or 20 while
    // attacking.
    const glm::vec2 axes(Input::CheckAxis(2), Input::CheckAxis(3));
    const bool attacking = Input::Check(1);
    if (attacking)
        lookAheadGoal = std::sqrt(zoom) * 10.0f * axes;
    else if (glm::length(axes) > 0.3f)
        lookAheadGoal = std::sqrt(zoom) * 5.0f * axes;
    const float gain = attacking ? 10.0f : 4.0f;
    lookAhead += (lookAheadGoal - lookAhead) * dt * gain;
    target += lookAhead;
    glm::vec2 pull = blendedAnchor - player;
    if (targetAxis == tnt::X_AXIS)
        pull.y = 0.0f;
    else if (targetAxis == tnt::Y_AXIS)
        pull.x = 0.0f;
    target += pull * weight;
    DrawDebugPoint(target, glm::vec3(1.0f, 0.0f, 0.0f), GetSpace(), 1.0f);

    glm::vec2 off = target - player;
    // Never below 0, and a zero offset is never normalised: either gives NaN.
    const float leash = std::max(GoalZoom * 15.0f, 0.0f);
    const float reach = glm::length(off);
    if (reach > leash) {
        // The shortened offset is also what the zoom below measures, so the leash limits how far
        // the camera zooms out.
        off *= leash / reach;
        target = player + off;
    }
    DrawDebugPoint(target, glm::vec3(1.0f, 1.0f, 0.0f), GetSpace(), 5.0f);
    // The farther the target is from the player, the wider the view. With GoalZoom 1.25 the leash
    // is 18.75, which asks for at most 1.25 + 1.79 = 3.04.
    zoom += (glm::length(off) / 10.5f + GoalZoom - zoom) * dt * zoomSpeed;
    zoom = std::clamp(zoom, 1.0f, 5.0f);
    cameraTransform->SetWorldScale(zoom);
}

void CameraController::Follow(float dt) {
    const glm::vec2 d = target - cameraPosition;
    const float distance = glm::length(d);
    if (distance <= 0.1f)
        return;
    // The step grows with the square of the distance; far away it would pass
    // the target and swing further out every frame, so it stops there.
    const glm::vec2 step = speed * distance * d * dt;
    // With speed 0.3 and dt 0.02, a distance of 10 moves 0.6, but 200 would move 240 and lands on
    // the target instead.
    if (glm::length(step) >= distance)
        cameraPosition = target;
    else
        cameraPosition += step;
}

void CameraController::UpdateShake(float dt) {
    if (shakeDuration <= 0.0f)
        return;
    shakeRemaining -= dt;
    // The swing fades in a straight line, to half the amplitude at half time, and is horizontal
    // only.
    shakeOffset.x = (shakeRemaining / shakeDuration) * std::cos(shakeRemaining * shakeFrequency) * shakeAmplitude;
    if (shakeRemaining <= 0.0f) {
        shakeDuration = shakeRemaining = shakeAmplitude = shakeFrequency = 0.0f;
        shakeOffset = glm::vec2(0.0f);
    }
}

void CameraController::Update(float dt) {
    if (!playerFound) {
        FindPlayer();
        if (!playerFound)
            return;
    }
    if (!cameraTransform)
        return;
    UpdateBlend();
    UpdateAnchorsAndTilt(dt);
    // Without the player's transform (a death, a reload) the last target stands.
    if (Transform* player = playerTransform.Get())
        UpdateTarget(dt, player->GetWorldTranslation());
    // Disabling holds only the position; the zoom and tilt written above carry on.
    if (disabled)
        return;
    Follow(dt);
    UpdateShake(dt);
    // The shake is added only to what is written. Inside cameraPosition it would build up and
    // Follow would chase it.
    cameraTransform->SetWorldTranslation(cameraPosition + shakeOffset);
}

}  // namespace QX
