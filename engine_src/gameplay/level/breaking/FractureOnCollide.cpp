/*
 * Turns contacts into FractureObjectEvent on the owner and, when ReconstructAfterTime is set, into
 * a running timer that later makes Update dispatch ConstructObjectEvent. The first Update connects
 * the handler, so earlier contacts have no effect. Start pauses the timer at 0, which keeps a
 * TheTime of 0 or more from asking for a rebuild before the first hit.
 */
#include "gameplay/level/breaking/FractureOnCollide.h"

#include "core/Events.h"
#include "core/Object.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWeapon.h"

namespace QX {
namespace {

// The thrown weapon or, failing that, the dashing player.
bool StrikesAsPlayer(const Object& other) {
    if (other.HasTag("PlayerWeapon")) {
        const auto* weapon = other.GetComponent<PlayerWeapon>();
        if (weapon != nullptr && weapon->IsThrown()) return true;
    }
    if (!other.HasTag("Player")) return false;
    const auto* player = other.GetComponent<PlayerController>();
    return player != nullptr && player->attacking;
}

}  // namespace

void FractureOnCollide::Start() {
    GetOwner()->Connect(this, &FractureOnCollide::OnCollision);
    timer.Reset();
    timer.Pause();
    timer.SetEndTime(TheTime);
}

void FractureOnCollide::Update(float) {
    if (!started) {
        Start();
        started = true;
    }
    // Again every frame: Construction ignores it while it rebuilds or has nothing.
    if (timer.GetTime() > timer.endTime) {
        const ConstructObjectEvent rebuild;
        GetOwner()->Dispatch(&rebuild);
    }
}

void FractureOnCollide::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (other == nullptr) return;
    Object* owner = GetOwner().Get();
    auto hit = [&] {
        const FractureObjectEvent fracture;
        owner->Dispatch(&fracture);
        if (!ReconstructAfterTime) return;
        // Each hit restarts the delay: with TheTime at 5, hits at 0 s and 3 s put the first
        // rebuild request just after 8 s.
        timer.Reset();
        timer.Start();
        timer.SetEndTime(TheTime);
    };
    if (other->HasTag(m_ObjectToFractureOn)) hit();
    if (FractureOnWeaponAndDash && StrikesAsPlayer(*other)) hit();
}

}  // namespace QX
