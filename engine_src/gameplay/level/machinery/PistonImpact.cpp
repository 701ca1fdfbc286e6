/*
 * Treats contact with an object that has a HazardCollider as a piston strike. The start of a touch
 * sends a fracture event to the break object, restarts the rubble emitter and shakes the camera if
 * the player is near; Update sends the construct event after a delay. The two touched flags carry
 * contact from the collision callback to Update, which shifts them at its end.
 */
#include "gameplay/level/machinery/PistonImpact.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "graphics/ParticleEmitter.h"

namespace QX {

namespace {

constexpr float kShakeRange = 40.0f;  // world units

}  // namespace

void PistonImpact::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &PistonImpact::OnCollision);
}

// Runs once, from the first Update; a name not found then is not looked up again.
void PistonImpact::Start() {
    Space* space = GetSpace().Get();
    breakObject = space->GetObjectByName(_BreakSprite);
    rubbleObject = space->GetObjectByName(_RubbleParticle);
    playerObject = space->GetObjectByName("Player");
}

void PistonImpact::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (other == nullptr || other->GetComponent<HazardCollider>() == nullptr) return;
    // Several contacts in one frame are one touch: a touch starts once.
    const bool starts = !touchedLastFrame && !touchedThisFrame;
    touchedThisFrame = true;
    if (!starts) return;
    OnPistonDown();
    const Object* player = playerObject.Get();
    const Transform* playerAt = player != nullptr ? player->GetComponent<Transform>() : nullptr;
    const Transform* own = GetOwner()->GetComponent<Transform>();
    if (playerAt == nullptr || own == nullptr) return;
    const float d = glm::distance(playerAt->GetWorldTranslation(), own->GetWorldTranslation());
    // The second shake value falls with distance: 5 / d gives 0.25 at 20 units, and from 10 units
    // inwards the cap holds it at 0.5.
    if (d < kShakeRange)
        if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback())
            feedback->AddCameraShake(0.1f, std::min(0.5f, 5.0f / d), 0.2f);
}

void PistonImpact::OnPistonDown() {
    // A new strike while a rebuild is pending starts the delay over.
    rebuildTimer = 0.0f;
    rebuildPending = true;
    if (Object* target = breakObject.Get()) {
        FractureObjectEvent fracture;
        target->Dispatch(&fracture);
    }
    if (Object* rubble = rubbleObject.Get())
        if (ParticleEmitter* emitter = rubble->GetComponent<ParticleEmitter>()) emitter->RestartEmitter();
}

void PistonImpact::Update(float dt) {
    if (!started) {
        Start();
        started = true;
        return;
    }
    if (rebuildPending) {
        rebuildTimer += dt;
        // The timer keeps running during contact, so a rebuild held back by a touch happens on the
        // first update without one after the delay.
        if (rebuildTimer > _ConstructDelay && !touchedThisFrame) {
            if (Object* target = breakObject.Get()) {
                ConstructObjectEvent construct;
                target->Dispatch(&construct);
            }
            rebuildPending = false;
        }
    }
    // The copy must come before the reset, or each frame of a lasting contact would count as a new
    // strike.
    touchedLastFrame = touchedThisFrame;
    touchedThisFrame = false;
}

}  // namespace QX
