// The player's aim at latches, the aiming beam and the two grapple lines.
#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/debugRenderer.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/Phys/RayCast.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

// Latches are seen on the default layer only.
constexpr Phys::ColLayerMask kLatchSightLayers = 1;
// The aim's bands, tightest first: a latch counts when its direction's dot
// product with the aim is above the band.
constexpr std::array<float, 5> kAimBands{0.75f, 0.65f, 0.55f, 0.45f, 0.35f};

Object* OwnerOf(const TransformHandle& t) {
    Transform* transform = t.Get();
    return transform != nullptr ? transform->GetOwner().Get() : nullptr;
}

Latch* LatchOf(const TransformHandle& t) {
    Object* object = OwnerOf(t);
    return object != nullptr ? object->GetComponent<Latch>() : nullptr;
}

// Does nothing when the target is gone or has no Latch, so it can be called on an empty handle.
void Deactivate(const TransformHandle& t) {
    if (Latch* latch = LatchOf(t)) latch->Activated = false;
}

// A target that is gone or carries no Latch counts as launching.
bool LaunchesPast(const TransformHandle& t) {
    const Latch* latch = LatchOf(t);
    return latch == nullptr || latch->LaunchPast;
}

// A body with a gravity multiplier of 0 is treated as fixed, and null is returned. This decides
// who moves: a line pulls its target when there is a moving body, and otherwise may pull the
// player.
Phys::RigidBody* MovingBodyOf(const TransformHandle& t) {
    Object* object = OwnerOf(t);
    RigidBody* rigid = object != nullptr ? object->GetComponent<RigidBody>() : nullptr;
    Phys::RigidBody* body = rigid != nullptr ? rigid->GetSimBody() : nullptr;
    return body != nullptr && body->gravityMultiplier != 0.0f ? body : nullptr;
}

// Whether something the ray met between the player and a latch hides it.
bool HidesLatch(const Phys::RayHit& hit) {
    const Object* object = static_cast<const Object*>(hit.object);
    if (object == nullptr || object->name == "Player") return false;
    if (object->HasTag("Wall")) return true;
    const Collider* collider = object->GetComponent<Collider>();
    return collider != nullptr && !collider->getGhost() && !object->HasTag("NOPLAYERCOLLIDE");
}

}  // namespace

// Works in three passes: drop latches that are held, out of range, behind the aim or hidden; take
// the tightest band that has any left; pick the nearest in it. Direction therefore beats distance:
// with dot products of 0.7 at 30 units and 0.6 at 5 units, the band of 0.65 holds only the first,
// and it wins.
TransformHandle PlayerController::FindLatch() {
    // The exact comparison works because a normalised aim can never equal this marker.
    if (aimDirection == glm::vec2(-99.0f, -99.0f) || !transform) return TransformHandle();
    const glm::vec2 p = transform->GetWorldTranslation();
    Phys::PhysicsSimulation* sim = GetSpace()->GetPhysicsSim();
    struct Candidate {
        TransformHandle handle;
        glm::vec2 position;
    };
    std::vector<Candidate> candidates;
    for (const TransformHandle& handle : latches) {
        const Transform* latch = handle.Get();
        // Leaving out what either line holds keeps both lines from ending up on one latch.
        if (latch == nullptr || handle == latchLine.target || handle == tetherLine.target) continue;
        const glm::vec2 d = latch->GetWorldTranslation() - p;
        const float dist = glm::length(d);
        // The zero test comes first because the direction is found by dividing by dist.
        if (!(dist > 0.0f) || dist > maxLatchRange || glm::dot(aimDirection, d / dist) < 0.0f) continue;
        // The ray ends at the latch, so things beyond it cannot hide it.
        const Phys::Ray ray(sim, p, d / dist, true, dist, kLatchSightLayers);
        const Phys::RayCastResult hits = ray.Cast();
        if (std::any_of(hits.begin(), hits.end(), HidesLatch)) continue;
        candidates.push_back({handle, p + d});
    }
    // These point into candidates, which must not grow or be reordered from here on.
    std::vector<const Candidate*> selected;
    // Stops at the first band that catches something. A latch whose dot product is 0.35 or less is
    // never chosen, even when it is the only one.
    for (std::size_t band = 0; band < kAimBands.size() && selected.empty() && !candidates.empty(); ++band) {
        for (const Candidate& c : candidates)
            if (std::abs(1.0f - glm::dot(aimDirection, tnt::normalize(c.position - p))) <
                std::abs(1.0f - kAimBands[band]))
                selected.push_back(&c);
    }
    TransformHandle best;
    // Starts just above the range limit, so a latch at exactly maxLatchRange can still win. On a
    // tie the earlier one in latches stays.
    float nearest = maxLatchRange + 1.0f;
    for (const Candidate* c : selected) {
        const float dist = glm::length(c->position - p);
        if (dist < nearest) {
            nearest = dist;
            best = c->handle;
        }
    }
    return best;
}

// Keeps at most one latch marked as the current target and points the aiming beam at it. While the
// latch line is attached no target is offered, which also stops the tether from attaching to a new
// latch.
void PlayerController::UpdateLatchTarget() {
    if (!grappleEnabled) return;
    UpdateLatchVector();
    const TransformHandle candidate = FindLatch();
    if (!candidate || latchLine.attached) {
        Deactivate(currentLatch);
        currentLatch = TransformHandle();
    } else {
        // The old latch is switched off before the new one is switched on. When both are the same,
        // the reverse order would leave it off.
        Deactivate(currentLatch);
        if (Latch* latch = LatchOf(candidate)) latch->Activated = true;
        currentLatch = candidate;
    }
    if (!latchBeam.IsConstructed()) return;
    const Transform* latch = currentLatch.Get();
    if (latch == nullptr || !transform) {
        latchBeam.StopCasting();
        return;
    }
    const glm::vec2 from = transform->GetWorldTranslation() + glm::vec2(0.0f, 2.5f);
    const glm::vec2 to = latch->GetWorldTranslation() - from;
    latchBeam.SetCastDirection(to);
    latchBeam.SetCastPosition(from);
    // Cut to the distance of the latch, so the beam's range ends there. It starts 2.5 units above
    // the player's position.
    latchBeam.Range = glm::length(to);
    latchBeam.Cast(lastDt);
}

// Runs one line through attach, hold, break and pointing within a single call. The direction is
// written at the end, so the pull uses the one from the previous call, while the length is
// measured again before the break tests.
void PlayerController::UpdateGrappleLine(GrappleLine& line, float input) {
    if (body == nullptr || !transform) return;
    const float a = std::abs(input);
    const glm::vec2 p = transform->GetWorldTranslation();
    // 1. Attach to the current latch.
    if (a > 0.1f && !line.attached && currentLatch && !line.mustRelease) {
        if (CameraController* view = GetCamera()) view->Shake(1.0f, 0.2f, 0.2f);
        line.target = currentLatch;
        line.launchPast = LaunchesPast(line.target);
        line.attached = true;
        // A placeholder below minLatchRange. The hold step measures the real length before the
        // launch test reads it, so the line does not break at once. It does keep a moving target
        // from being pulled on this first frame.
        line.length = 2.0f;
        line.pullsTarget = MovingBodyOf(line.target) != nullptr;
        if (line.launchPast) PlayCue(OwnerOf(line.target), "Grapple");
    }
    // 2. Hold: rings, the latch told it is held, the pull.
    if (a > 0.1f && line.target) {
        const glm::vec2 at = line.target->GetWorldTranslation();
        if (Feedback* feedback = GetOwner()->GetComponent<Feedback>())
            feedback->CreateRings(10.0f, 20.0f, 20.0f, 0.35f, 0.1f, 0.0f, false, at, true);
        PickUpEvent held;
        held.player = transform;
        held.IsActuallyPlayer = false;
        OwnerOf(line.target)->Dispatch(&held);
        if (!line.pullsTarget && line.launchPast) {
            // Scaled by trigger and frame time: a full trigger for 0.01 seconds adds a speed of 5
            // at the default force. The stick bends the direction of the pull but not its
            // strength.
            const float k = grappleForce * input * lastDt;
            body->AddVelocity(
                tnt::normalize(glm::vec2(line.direction.x + 0.7f * moveX, line.direction.y + 0.7f * moveY)) * k);
            float f = 0.9f;
            // With two lines pulling, damping follows the angle between them: about 0.72 when
            // parallel, 0.55 at a right angle and 0.38 when opposite, against 0.9 for one line.
            if (latchLine.attached && tetherLine.attached && !latchLine.pullsTarget && !tetherLine.pullsTarget)
                f = glm::dot(latchLine.direction, tetherLine.direction) / 6.0f + 0.55f;
            body->velocity *= 1.0f - frictionWithInput * f * lastDt * input;
        }
        if (line.pullsTarget) {
            if (Phys::RigidBody* moving = MovingBodyOf(line.target)) {
                const float m = 1.5f * minLatchRange;
                // The strength grows with distance beyond m, which is 5.25 at the default: 1 at
                // 8.25 units and capped at 2 from 11.25. Inside m the factor would turn negative
                // and push away, which the length test below is there to hold off.
                const float s = std::min((glm::length(p - at) - m) / 3.0f, 2.0f);
                if (line.length > m) {
                    moving->ApplyImpulse(-glm::vec2(line.direction) * grappleForce * input * lastDt * s);
                    moving->velocity *= 1.0f - 2.0f * lastDt * input;
                }
            }
        }
        const glm::vec2 d = at - p;
        line.length = std::sqrt((d.x + 0.25f) * (d.x + 0.25f) + (d.y + 0.25f) * (d.y + 0.25f));
    }
    // 3. A released trigger may attach again.
    if (line.mustRelease && input < 0.1f) line.mustRelease = false;
    // 4, 5. Break: released, opposed, too long, or a launching latch reached.
    const bool opposed = latchLine.attached && tetherLine.attached && !latchLine.pullsTarget &&
                         !tetherLine.pullsTarget && tetherLine.launchPast &&
                         glm::dot(latchLine.direction, tetherLine.direction) < -0.8f;
    // Breaking sets mustRelease, so a trigger still held does not attach again until it drops
    // below 0.1.
    const bool tooLong = line.length > maxLatchRange;
    const bool launch = line.length < minLatchRange && !line.pullsTarget && LaunchesPast(line.target);
    // A tether on a thrown weapon is exempt from all four causes; TieTetherToWeapon decides when
    // that one ends.
    if (line.attached && !line.weaponTether && (a < 0.1f || opposed || tooLong || launch)) {
        if (tooLong) line.mustRelease = true;
        if (launch && line.launchPast) {
            line.mustRelease = true;
            if (CameraController* view = GetCamera()) view->Shake(1.0f, 0.3f, 0.3f);
            body->velocity *= latchLaunchBoost;
            PlayCue(OwnerOf(line.target), "GrappleExit");
        }
        if (opposed) {
            // Both lines must go, as either one left alone would pull the player to its side.
            // Clearing the targets here also means ReleaseGrappleLine finds none and plays no exit
            // cue.
            for (GrappleLine* both : {&latchLine, &tetherLine}) {
                both->attached = false;
                both->mustRelease = true;
                both->direction = glm::vec3(0.0f);
                Deactivate(both->target);
                both->target = TransformHandle();
            }
            body->velocity *= latchLaunchBoost;
        }
        ReleaseGrappleLine(line);
    }
    // 6. Point the line, and a tentacle, at what it holds.
    const Transform* target = line.target.Get();
    // Reached after a normal release as well, so an idle line rests with the direction (1, 0, 0)
    // instead of the zero that ReleaseGrappleLine wrote.
    if (target == nullptr) {
        line.target = TransformHandle();  // a latch deleted while held lets go
        line.direction = glm::vec3(1.0f, 0.0f, 0.0f);
        line.attached = false;
        return;
    }
    const glm::vec2 at = target->GetWorldTranslation();
    const glm::vec2 toTarget = at - p;
    line.direction = glm::vec3(tnt::normalize(toTarget), 0.0f);
    DrawDebugLine(p, at, glm::vec3(0.0f, 0.0f, 1.0f), GetSpace());
    if (PlayerSkeletonController* skeleton = SkeletonController()) {
        if (line.weaponTether)
            skeleton->SetRightTentacleTarget(at);
        else
            skeleton->SetLeftTentacleTarget(at);
    }
}

// Overwrites whatever the tether held, as a thrown weapon takes priority. With pullsTarget and
// launchPast both false, the hold step applies no force to either end.
void PlayerController::TieTetherToWeapon() {
    PlayerWeapon* held = GetWeapon();
    if (held != nullptr && held->IsThrowing()) {
        tetherLine.attached = true;
        tetherLine.pullsTarget = false;
        tetherLine.weaponTether = true;
        tetherLine.launchPast = false;
        tetherLine.length = 10.0f;
        if (Transform* t = held->GetOwner()->GetComponent<Transform>()) tetherLine.target = t->GetHandle();
    } else if (tetherLine.weaponTether) {
        // Only the mark and the target are cleared here. The UpdateGrappleLine call that follows
        // in the same frame finds no target and detaches the line.
        tetherLine.weaponTether = false;
        tetherLine.target = TransformHandle();
    }
}

// Safe to call with no target: the state is reset and the latch part skipped. mustRelease is left
// alone, so a block set by the caller survives.
void PlayerController::ReleaseGrappleLine(GrappleLine& line) {
    line.attached = false;
    line.direction = glm::vec3(0.0f);
    line.length = 0.0f;
    line.pullsTarget = false;
    if (!line.target) return;
    if (Latch* latch = LatchOf(line.target)) {
        if (latch->LaunchPast) PlayCue(OwnerOf(line.target), "GrappleExit");
        latch->Activated = false;
    }
    line.target = TransformHandle();
}

}  // namespace QX
