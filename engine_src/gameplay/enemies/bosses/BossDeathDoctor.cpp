// The Jack boss's death: the camera closes on the box, which shakes, swells in
// a purple cloud, bursts into falling pieces in slow motion, and the HUD
// announces the win.
#include <cmath>
#include <iterator>

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/enemies/bosses/BossDeathSequences.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "ui/HudPopUpType.h"

namespace QX {
namespace {

// The camera's aim above the box: the framing of the box resting on the first
// arena's floor (y 154, aim 161.887), kept wherever the box dies.
constexpr float kFocusAboveBox = 161.887f - 154.0f;

GlobalFeedback* FeedbackOf(BossDeath& d) { return d.SpaceFeedback(); }
Transform* OwnTransform(BossDeath& d) { return d.OwnTransform(); }

void FocusOnBox(BossDeath& d) {
    if (GlobalFeedback* g = FeedbackOf(d)) {
        const glm::vec2 box = d.OwnerPosition();
        // The 7.4 matches the first five step lengths, 1.0 + 1.7 + 1.5 + 0.2 + 3.0, which is when
        // ZoomBack enters; a change to those rows of kDoctorDeath needs the same change here and
        // in the vignette below.
        g->FocusCamera({box.x, box.y + kFocusAboveBox}, 1.0f, 7.4f);
        g->VinyetteInAndOut({0.5f, 0.0f}, 7.4f, {1.0f, 0.0f}, 1.0f);
    }
    d.SetEmitterCue("SonicBoom", true);
}

void StartShaking(BossDeath& d) {
    if (auto* feedback = d.GetOwner()->GetComponent<Feedback>()) feedback->Shake(0.3f, 0.1f, 1.7f);
    if (GlobalFeedback* g = FeedbackOf(d)) g->ShakeChromatic(0.3f, 0.1f, 1.7f);
    d.SetEmitterCue("SmallExplode", false);
    // The scatter stays on through this step and the next, 1.7 + 1.5 seconds, until EndSwelling
    // turns it off.
    d.SetScatter(true);
}

void StartSwelling(BossDeath& d) {
    d.SetEmitterCue("SonicBoom", false);
    // The quarter alpha is undone by the factor of four in StopSwelling, so the two have to stay
    // reciprocal.
    d.ScaleAlpha(0.25f);
    const Transform* t = OwnTransform(d);
    const glm::vec2 scale = t != nullptr ? t->GetWorldScale() : glm::vec2(1.0f);
    d.MakeSmoke(d.OwnerPosition(), scale.x, scale.y);
    if (GlobalFeedback* g = FeedbackOf(d)) {
        g->ShakeChromatic(0.1f, 1.5f, false);
        g->ZoomCamera(1.0f, 5.0f);
        g->FlashBackgroundColor({1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0.1f, 1.5f, d.BelowLayer());
    }
}

void Swell(BossDeath& d, float dt) {
    Transform* t = OwnTransform(d);
    if (t == nullptr) return;
    // Over the 1.5 second step the box gains about 15 units of scale and rises by about 15. The
    // cloud is placed and sized after this, from the new values, so it does not lag behind the
    // box.
    t->AddWorldScale(10.0f * dt);
    t->AddWorldTranslation({0.0f, 10.0f * dt});
    Object* smoke = d.SmokeObject.Get();
    if (smoke == nullptr) return;
    if (auto* st = smoke->GetComponent<Transform>()) st->SetWorldTranslation(t->GetWorldTranslation());
    if (auto* emitter = smoke->GetComponent<ParticleEmitter>()) {
        emitter->SetEmitterHeight(t->GetWorldScale().x);
        emitter->SetEmitterWidth(t->GetWorldScale().y);
    }
    // The gain is cut to a whole number: at 60 updates a second 200 / 60 = 3.33 adds 3, about 180
    // a second, and an update shorter than 1/200 second adds nothing.
    if (auto* system = smoke->GetComponent<ParticleSystemData>())
        system->SetEmissionRate(static_cast<int>(system->GetEmissionRate()) + static_cast<int>(std::trunc(200.0f * dt)));
}

void EndSwelling(BossDeath& d) {
    d.PlayPoolCue("DoctorBossDeath");
    d.SetScatter(false);
}

void StopSwelling(BossDeath& d) { d.StopSwelling(); }

// The box's pieces bounce off each other, not off the player.
void Burst(BossDeath& d) {
    // Set before the shared burst, which ends by fracturing the box with what its Fracturing holds
    // by then.
    if (auto* fracturing = d.GetOwner()->GetComponent<Fracturing>()) {
        fracturing->SetHasColliders(true);
        fracturing->SetCollidesWithSelves(true);
        fracturing->SetCollidesWithPlayer(false);
    }
    d.Burst();
}

void SlowDown(BossDeath& d) { d.SlowDown(); }
void AnnounceWin(BossDeath& d) { d.AnnounceWin(); }
void ZoomBack(BossDeath& d) { d.ZoomBack(); }

}  // namespace

// The burst sits in timeUp, so the pieces fly in the update that ends the 0.2 second step, and
// SlowDown follows in the exit update.
constexpr BossDeath::DeathStep kDoctorDeath[] = {
    {.length = 1.0f, .enter = &FocusOnBox},
    {.length = 1.7f, .enter = &StartShaking},
    {.length = 1.5f, .enter = &StartSwelling, .during = &Swell, .exit = &EndSwelling},
    {.length = 0.2f, .enter = &StopSwelling, .timeUp = &Burst, .exit = &SlowDown},
    {.length = 3.0f, .enter = &AnnounceWin},
    {.length = 1.3f, .enter = &ZoomBack},
};

// The optional hooks, beforeStep and end, stay null here.
BossDeath::Sequence DoctorDeathSequence() { return {kDoctorDeath, static_cast<int>(std::size(kDoctorDeath))}; }

}  // namespace QX
