/*
 * Breaks the owner by dispatching FractureObjectEvent to it once a boss death has set the timer
 * running. Start, called by the first Update, subscribes and holds the timer at 0, so neither time
 * test in Update can pass before OnBossDead starts it.
 */
#include "gameplay/level/breaking/FractureFromBoss.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/breaking/Fracturing.h"

namespace QX {
namespace {

constexpr float kFirstBreakAfter = 3.0f;  // seconds, type 0
constexpr float kBreakEvery = 1.0f;       // seconds, other types

}  // namespace

void FractureFromBoss::Start() {
    GetSpace()->Connect(this, &FractureFromBoss::OnBossDead);
    // Paused at 0: nothing happens before a boss dies.
    timer.Reset();
    timer.Pause();
}

void FractureFromBoss::Update(float) {
    if (!started) {
        Start();
        started = true;
    }
    const FractureObjectEvent fracture;
    if (type == 0) {
        if (timer.GetTime() > kFirstBreakAfter) GetOwner()->Dispatch(&fracture);
        return;
    }
    if (timer.GetTime() > kBreakEvery) {
        GetOwner()->Dispatch(&fracture);
        timer.Reset();
    }
}

void FractureFromBoss::OnBossDead(const BossDeadEvent*) {
    timer.Start();
    Object* owner = GetOwner().Get();
    // For an owner of this name the pieces of the coming break become ghosts, because the flag is
    // cleared before the timer can trigger it.
    if (owner->name != "BossFracture1") return;
    if (auto* fracturing = owner->GetComponent<Fracturing>()) fracturing->SetHasColliders(false);
}

}  // namespace QX
