// The single plane's death: the camera closes on the arena's death centre,
// the body flies there and circles ever faster, swells in a purple cloud,
// bursts in slow motion while the arena turns back upright, and the HUD
// announces the win.
#include <cmath>
#include <iterator>

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/BossDeathSequences.h"
#include "gameplay/enemies/bosses/BossParts.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "ui/HudPopUpType.h"

namespace QX {
namespace {

constexpr float kHalfPi = 3.14159265358979f / 2.0f;

GlobalFeedback* FeedbackOf(BossDeath& d) { return d.SpaceFeedback(); }
Transform* OwnTransform(BossDeath& d) { return d.OwnTransform(); }
AirplaneSingle* PlaneOf(BossDeath& d) { return d.GetOwner()->GetComponent<AirplaneSingle>(); }

// Without an AirplaneSingle the body's own position stands in, so the camera and the cloud still
// have a place to go.
glm::vec2 DeathCentre(BossDeath& d) {
    AirplaneSingle* plane = PlaneOf(d);
    return plane != nullptr ? BossParts::PositionOf(plane->DeathCenter) : d.OwnerPosition();
}

glm::vec2 OwnScale(BossDeath& d) {
    const Transform* t = OwnTransform(d);
    return t != nullptr ? t->GetWorldScale() : glm::vec2(1.0f);
}

// Both fields get the interval, so the first tick comes one interval into the step and not at its
// start.
void Tick(BossDeath& d, float interval) { d.TickInterval = d.NextTick = interval; }

// True in the update whose step time passes the next tick.
bool Ticked(BossDeath& d, float dt) {
    // StepElapsed does not hold this update's dt yet, hence the sum. One call gives at most one
    // tick: NextTick moves on by a single interval, and a long update leaves the rest to later
    // calls.
    if (d.StepElapsed + dt <= d.NextTick) return false;
    d.NextTick += d.TickInterval;
    return true;
}

void FlyToCentre(BossDeath& d) {
    const glm::vec2 centre = DeathCentre(d);
    if (GlobalFeedback* g = FeedbackOf(d)) {
        g->FocusCamera(centre, 1.5f, 10.6f);
        g->VinyetteInAndOut({0.5f, 0.0f}, 10.6f, {1.0f, 0.0f}, 1.5f);
        g->ZoomCamera(1.5f, 3.0f);
    }
    // The sequence does not move the body itself: it hands the plane a goal, both as a point and
    // as the DeathCenter handle, empties the offset and sets speed and turn rate.
    if (AirplaneSingle* plane = PlaneOf(d)) {
        plane->Phase = AirplaneSingle::PHASE_DEAD;
        plane->FlightPattern = AirplaneSingle::Toward;
        plane->GoalPoint = centre;
        plane->Target = plane->DeathCenter;
        plane->OffsetPoint = TransformHandle();
        plane->BaseSpeed = 25.0f;
        plane->TurnRate = 4.0f;
    }
}

void Flash(BossDeath& d) {
    if (GlobalFeedback* g = FeedbackOf(d)) {
        g->ShakeChromatic(0.1f, 0.8f, false);
        g->FlashClearColor({1.0f, 1.0f, 1.0f, 1.0f}, 0.3f, 1.0f);
        g->FlashBackgroundColor({1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0.3f, 1.0f, d.BelowLayer());
    }
    // Set and advanced as in the circling step, with no effect.
    Tick(d, 0.2f);
}

void IdleTick(BossDeath& d, float dt) { Ticked(d, dt); }

void StartCircling(BossDeath& d) {
    if (AirplaneSingle* plane = PlaneOf(d)) {
        plane->BaseSpeed = 12.0f;
        plane->TurnRate = 5.0f;
    }
    Tick(d, 0.5f);
}

// Over the 2 second step the speed climbs from 12 to about 36 and the turn rate from 5 to about
// 45, while the boom plays as the step time passes 0.5, 1.0 and 1.5.
void Circle(BossDeath& d, float dt) {
    if (AirplaneSingle* plane = PlaneOf(d)) {
        plane->BaseSpeed += 12.0f * dt;
        plane->TurnRate += 20.0f * dt;
    }
    if (Ticked(d, dt)) d.PlayPoolCue("SonicBoom");
}

// The cloud is made in the exit of circling, so Swell finds SmokeObject from its first update. The
// quarter alpha set here lasts through the swelling, until StopSwelling multiplies it by four.
void EndCircling(BossDeath& d) {
    d.ScaleAlpha(0.25f);
    d.PlayPoolCue("SonicBoom");
    if (GlobalFeedback* g = FeedbackOf(d)) {
        g->ShakeChromatic(0.2f, 0.2f, false);
        g->FlashBackgroundColor({0.5f, 0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0.1f, 0.2f, d.BelowLayer());
    }
    const glm::vec2 scale = OwnScale(d);
    d.MakeSmoke(DeathCentre(d), scale.x, scale.y);
}

void StartSwelling(BossDeath& d) {
    if (GlobalFeedback* g = FeedbackOf(d)) {
        g->ShakeChromatic(0.1f, 1.5f, false);
        g->ZoomCamera(1.0f, 5.0f);
        g->FlashBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0.1f, 1.5f, d.BelowLayer());
    }
}

void Swell(BossDeath& d, float dt) {
    // The body grows by about 40 units over the 2 seconds and the emitter's sides by about 20. A
    // missing cloud stops only the cloud's part.
    if (Transform* t = OwnTransform(d)) t->AddWorldScale(20.0f * dt);
    Object* smoke = d.SmokeObject.Get();
    if (smoke == nullptr) return;
    if (auto* emitter = smoke->GetComponent<ParticleEmitter>()) {
        emitter->SetEmitterHeight(emitter->GetEmitterHeight() + 10.0f * dt);
        emitter->SetEmitterWidth(emitter->GetEmitterWidth() + 10.0f * dt);
    }
    if (auto* system = smoke->GetComponent<ParticleSystemData>()) {
        // At 60 updates a second 700 / 60 = 11.67 is cut to 11, so the rate gains about 660 a
        // second.
        system->SetEmissionRate(static_cast<int>(system->GetEmissionRate()) + static_cast<int>(std::trunc(700.0f * dt)));
        system->SetDuration(system->GetDuration() + 1.5f * dt);
        system->SetMaxSize(system->GetMaxSize() + glm::vec2(10.0f * dt));
    }
}

// Moves the player when the swelling ends, before the body bursts and the arena starts to turn.
// Without a PlayerSafeSpot the player stays put; the space itself must be alive.
void ToSafeSpot(BossDeath& d) {
    Space* space = d.GetSpace().Get();
    const TransformHandle safe = BossParts::NamedTransform(*space, "PlayerSafeSpot");
    if (safe.Get() != nullptr) BossParts::Place(BossParts::NamedTransform(*space, "Player"), BossParts::PositionOf(safe));
}

void StopSwelling(BossDeath& d) {
    d.SetEmitterCue("RatBossDeath", true);
    d.StopSwelling();
}

void Burst(BossDeath& d) { d.Burst(); }

void SlowDown(BossDeath& d) { d.SlowDown(); }
void AnnounceWin(BossDeath& d) { d.AnnounceWin(); }

// Each update closes 3 * dt of the angle still left to a quarter turn, 5% at 60 updates a second,
// so the turn starts fast and settles softly. After 3 seconds about e^-9 of it, roughly a
// ten-thousandth, remains.
void TurnUpright(BossDeath& d, float dt) {
    AirplaneSingle* plane = PlaneOf(d);
    if (Transform* top = plane != nullptr ? plane->TopMarker.Get() : nullptr)
        top->AddRotation((kHalfPi - top->GetWorldRotation()) * dt * 3.0f);
}

void ZoomBack(BossDeath& d) { d.ZoomBack(); }

}  // namespace

// The lengths add up to 12.5 seconds, besides the entry and exit updates. EndCircling has to stay
// ahead of Swell, which needs its cloud, and ToSafeSpot ahead of Burst.
constexpr BossDeath::DeathStep kPlaneDeath[] = {
    {.length = 2.3f, .enter = &FlyToCentre},
    {.length = 1.5f, .enter = &Flash, .during = &IdleTick},
    {.length = 2.0f, .enter = &StartCircling, .during = &Circle, .exit = &EndCircling},
    {.length = 2.0f, .enter = &StartSwelling, .during = &Swell, .exit = &ToSafeSpot},
    {.length = 0.4f, .enter = &StopSwelling, .timeUp = &Burst, .exit = &SlowDown},
    {.length = 3.0f, .enter = &AnnounceWin, .during = &TurnUpright},
    {.length = 1.3f, .enter = &ZoomBack},
};

BossDeath::Sequence PlaneDeathSequence() { return {kPlaneDeath, static_cast<int>(std::size(kPlaneDeath))}; }

}  // namespace QX
