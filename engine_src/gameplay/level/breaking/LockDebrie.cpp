/*
 * Lets the pieces of a break move for a while, then deactivates their bodies. PostFracturing takes
 * the list and arms the countdown, Update finishes it, and OnConstructObject cancels it if a
 * rebuild is requested first.
 */
#include "gameplay/level/breaking/LockDebrie.h"

#include "core/Events.h"
#include "core/Object.h"
#include "gameplay/level/breaking/Construction.h"
#include "physics/RigidBody.h"

namespace QX {

void LockDebrie::Initialize() {
    Object* owner = GetOwner().Get();
    owner->Connect(this, &LockDebrie::PostFracturing);
    owner->Connect(this, &LockDebrie::OnConstructObject);
}

// Neither handler resets the timer.
void LockDebrie::PostFracturing(const PostDestructionEvent* event) {
    fragments = event->m_FragmentList;
    active = true;
}

void LockDebrie::OnConstructObject(const ConstructObjectEvent*) {
    fragments.clear();
    active = false;
}

void LockDebrie::Update(float dt) {
    if (!active) return;
    timer += dt;
    if (timer <= m_TimeToLock) return;
    // A countdown cancelled by a rebuild keeps its time: stopped at 2 s, it leaves 3 s of the
    // default 5 for the next break.
    timer = 0.0f;
    active = false;
    for (const GameObjHandle& fragment : fragments)
        if (const Object* o = fragment.Get())
            if (auto* body = o->GetComponent<RigidBody>()) body->vpropSetActive(false);
    if (auto* construction = GetOwner()->GetComponent<Construction>()) construction->StopRecording();
}

}  // namespace QX
