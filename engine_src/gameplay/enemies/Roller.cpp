/*
 * Rolls a body towards the player, sometimes stopping to spin up and leap, while keeping a set of
 * separate objects (eye, weak spots, spikes, sparks) in place around it. SetUp makes most parts
 * once; from then on Update moves them, tests for death, probes the ground, steers and shoots. The
 * core weak spot appears when no outer spot is left alive, and its death ends the roller through
 * an event. Charging and Spin link the steps: Spin mirrors the rolling speed normally, and builds
 * up on its own during a charge to become the launch speed.
 */
#include "gameplay/enemies/Roller.h"

#include <cmath>
#include <iostream>
#include <string>

#include <glm/geometric.hpp>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/EnemyParts.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"
#include "physics/Phys/RayCast.h"

namespace QX {
namespace {

using EnemyParts::ComponentOf;

// A far-off place for parts made before they have a position. Outer spots and spikes stay there
// until the roller is triggered, as the code that places them runs after that check.
constexpr glm::vec2 kParked{9999.0f, 9999.0f};
constexpr float kTwoPi = 6.2831855f;
constexpr glm::vec4 kSpikeColour{1.0f, 0.5f, 0.1f, 1.0f};

struct DifficultyRow {
    EnemyDifficulty difficulty;
    bool shoots;
    float shootDelay;  // negative: unchanged
    int outerSpots;
    int outerHealth;  // 0: unchanged
    float scale;
};

// The sentinels leave a field as it was set: GREEN keeps its ShootDelay, and GREEN and YELLOW keep
// OuterWeakSpotsHealth, which they do not use as they have no outer spots.
constexpr DifficultyRow kDifficulties[] = {
    {EnemyDifficulty::GREEN, false, -1.0f, 0, 0, 4.0f},
    {EnemyDifficulty::YELLOW, false, 1.0f, 0, 0, 4.0f},
    {EnemyDifficulty::RED, true, 0.7f, 2, 1, 4.0f},
    {EnemyDifficulty::BLACK, true, 0.5f, 3, 1, 8.0f},
};

GameObjHandle MakeSpot(const SpaceHandle& space, glm::vec2 at, int health) {
    GameObjHandle made = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, space, "RollerWeakSpot", at.x, at.y, 1.0f, 1.0f));
    if (Transform* t = ComponentOf<Transform>(made)) t->SetWorldScale(glm::vec2(2.0f, 2.0f));
    if (WeakSpot* spot = ComponentOf<WeakSpot>(made)) spot->SetMaxHealth(health, true);
    return made;
}

// A lost spot or one without the component counts as not dead, so callers also test the handle to
// tell a live spot from a missing one.
bool SpotDead(const GameObjHandle& h) {
    const WeakSpot* spot = ComponentOf<WeakSpot>(h);
    return spot != nullptr && spot->IsDead();
}

}  // namespace

// A difficulty without a row leaves all the fields as they were.
void Roller::ApplyDifficulty() {
    for (const DifficultyRow& row : kDifficulties) {
        if (row.difficulty != Difficulty) continue;
        Shoots = row.shoots;
        if (row.shootDelay >= 0.0f) ShootDelay = row.shootDelay;
        OuterWeakSpots = row.outerSpots;
        if (row.outerHealth > 0) OuterWeakSpotsHealth = row.outerHealth;
        Scale = row.scale;
    }
}

// The owner is set to outlast the break and go when the debris has faded, with a delay of 1.5 and
// a fade of 1. Without a Fracturing component nothing is prepared.
void Roller::PrepareFracturing() {
    Fracturing* f = GetOwner()->GetComponent<Fracturing>();
    if (f == nullptr) return;
    f->SetHasColliders(true);
    f->SetCollidesWithSelves(true);
    f->SetCollidesWithPlayer(false);
    f->SetVelAngleRange({0.0f, 359.0f});
    f->SetVelMagRange({40.0f, 60.0f});
    f->SetFadeDebrieFlag(true);
    f->SetDestroyAfterFade(true);
    f->SetMoveOwnerOnDestruct(true);
    f->SetKillOwnerOnFracture(false);
    f->SetKillOwnerOnFadeDone(true);
    f->SetFadeDelay(1.5f);
    f->SetFadeTime(1.0f);
}

// Update calls this until it succeeds. The returns for a missing player or Transform come before
// any connection or part creation, so retries leave nothing behind and print nothing.
bool Roller::SetUp() {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    const Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr) return false;
    Transform* own = self->GetComponent<Transform>();
    const Transform* target = player->GetComponent<Transform>();
    if (own == nullptr || target == nullptr) return false;
    // What it lacks is said once; each step that needs a missing part is skipped.
    std::string lacks;
    // Builds one comma-separated list, so several missing parts give a single message.
    const auto need = [&](bool has, const char* what) {
        if (!has) lacks += std::string(lacks.empty() ? "" : ", ") + what;
    };
    need(EnemyParts::SimBodyOf(*self) != nullptr, "a RigidBody (it does not roll)");
    need(self->GetComponent<Fracturing>() != nullptr, "a Fracturing (it cannot break)");
    need(self->GetComponent<Sprite>() != nullptr, "a Sprite");
    need(self->GetComponent<AudioEmitter>() != nullptr, "an AudioEmitter (it is silent)");
    if (!lacks.empty()) std::cerr << "Roller on \"" << self->name << "\" lacks " << lacks << "\n";

    // Has to run before MakeParts and SetWorldScale, which read Scale and the outer spot settings
    // it may change.
    ApplyDifficulty();
    PrepareFracturing();
    PlayerTransform = target->GetHandle();
    OwnTransform = own->GetHandle();
    space->Connect(this, &Roller::OnEnvironmentTrigger);
    self->Connect(this, &Roller::OnKillYourself);
    ShootTimer.Reset();
    Triggered = StartTriggered;
    MakeParts();
    own->SetWorldScale(Scale);
    for (int i = 0; i < kSpikeCount; ++i) {
        GameObjHandle spike = MadeAtRunTime(ObjectPresets::CreatePresetObject(
            ObjectPresets::_Spike, GetSpace(), "roller_spike", kParked.x, kParked.y, 1.0f, 1.0f));
        if (ParticleSystemData* p = ComponentOf<ParticleSystemData>(spike)) {
            p->SetMaxSize(0.5f);
            p->SetMinSize(0.3f);
            p->SetEffectIntensity(2.0f);
            p->SetEmissionRate(400);
            p->SetStartColor(kSpikeColour);
            p->SetIntermediateColor1(kSpikeColour);
            p->SetIntermediateColor2(kSpikeColour);
            p->SetIntermediateColor3(kSpikeColour);
            p->SetEndColor(kSpikeColour);
        }
        // A spike that could not be made still adds an empty handle, so the others keep their
        // places in the ring and leave a gap.
        Spikes.push_back(EnemyParts::TransformHandleOf(spike));
    }
    IsSetUp = true;
    return true;
}

void Roller::MakeParts() {
    Object* self = GetOwner().Get();
    // The eye grows with the roller: 6.4 at Scale 4 and 12.8 at Scale 8.
    const float eyeSize = 1.6f * Scale;
    Eye = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Default, GetSpace(), "RollerEye", kParked.x,
                                                          kParked.y, eyeSize, eyeSize));
    if (Sprite* eye = ComponentOf<Sprite>(Eye)) {
        eye->SetTexture("RollerEye.png");
        const Sprite* body = self->GetComponent<Sprite>();
        // One layer above the body sprite, or layer 1 if there is no body sprite.
        eye->SetZlayer((body != nullptr ? body->GetZlayer() : 0) + 1);
        eye->vprop_SetTransparencySorted(true);
    }
    if (Phys::RigidBody* body = EnemyParts::SimBodyOf(*self)) body->gravityMultiplier = 7.0f;
    ChargeParticles = LeftWeakSpot = RightWeakSpot = TopWeakSpot = GameObjHandle();
    // The count picks the sides: 1 makes the left spot, 2 the left and right, 3 adds the top. Any
    // other number makes none, and the core then appears on the first triggered update.
    if (OuterWeakSpots == 3) TopWeakSpot = MakeSpot(GetSpace(), kParked, OuterWeakSpotsHealth);
    if (OuterWeakSpots == 3 || OuterWeakSpots == 2) RightWeakSpot = MakeSpot(GetSpace(), kParked, OuterWeakSpotsHealth);
    if (OuterWeakSpots >= 1 && OuterWeakSpots <= 3) LeftWeakSpot = MakeSpot(GetSpace(), kParked, OuterWeakSpotsHealth);
}

void Roller::Destroy() { EnemyParts::DeleteObject(ChargeParticles); }

void Roller::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (!TriggerName.empty() && TriggerName == event->triggerName) Triggered = true;
}

// The spikes hurt what touches them: they go with the roller instead of burning where it broke.
void Roller::OnKillYourself(const KillYourselfEvent*) { DeleteSpikes(); }

// Each spike is deleted through the owner of its Transform. Clearing the list makes a second call
// harmless and leaves PlaceSpikes nothing to move.
void Roller::DeleteSpikes() {
    for (const TransformHandle& spike : Spikes)
        if (const Transform* t = spike.Get()) EnemyParts::DeleteObject(t->GetOwner());
    Spikes.clear();
}

void Roller::Update(float dt) {
    // The update that sets it up does nothing else.
    if (!IsSetUp) {
        SetUp();
        return;
    }
    Object* self = GetOwner().Get();
    Transform* own = OwnTransform.Get();
    // The eye is deleted when the core dies, so once its handle is empty this return stops all
    // further rolling, shooting and death events.
    if (own == nullptr || Eye.Get() == nullptr) return;
    const glm::vec2 position = own->GetWorldTranslation();
    EnemyParts::PlaceAt(Eye, position);
    const Transform* player = PlayerTransform.Get();
    // With no player the roller's own position stands in, which makes the distance 0 and the roll
    // direction 1.
    const glm::vec2 playerAt = player != nullptr ? player->GetWorldTranslation() : position;
    if (!Triggered) {
        if (TriggerDistance != 0.0f) Triggered = glm::distance(position, playerAt) < TriggerDistance;
        return;
    }
    PlaceSpots(position);
    // Tested after PlaceSpots, which creates the core, and before any movement, so a killed roller
    // does not move or shoot in this update.
    if (CoreWeakSpot.Get() != nullptr && SpotDead(CoreWeakSpot)) {
        EnemyParts::DeleteObject(Eye);
        const KillYourselfEvent kill;
        self->Dispatch(&kill);
        return;
    }
    const float height = own->GetWorldScale().y;
    ProbeGround(position, height);
    if (Transform* eye = ComponentOf<Transform>(Eye)) eye->SetRotation(tnt::AngleFromVec(tnt::normalize(playerAt - position)));
    // The direction is frozen during a charge, so the launch goes the way the roller faced when it
    // began.
    if (!Charging) RollDirection = position.x <= playerAt.x ? 1 : -1;

    Phys::RigidBody* body = EnemyParts::SimBodyOf(*self);
    if (body != nullptr) {
        const float k = Charging ? 4.0f : 1.0f;
        body->AddVelocity({static_cast<float>(RollDirection) * dt * k * 15.0f, 0.0f});
        // Limits the sideways speed in both directions and leaves the vertical speed alone.
        if (std::abs(body->GetVelocity().x) > kSpeedCap)
            body->SetVelocity({static_cast<float>(tnt::GetSign(body->GetVelocity().x)) * kSpeedCap, body->GetVelocity().y});
        // Spin follows the rolling speed outside a charge, so a change of sign means the roller
        // has turned round, and then it has an even chance to charge. During a charge Spin is
        // unchanged at this comparison, so a charge cannot restart itself.
        const float previous = Spin;
        if (!Charging) Spin = body->GetVelocity().x;
        own->AddRotation(Spin * dt * -0.1f * k * k);
        if (tnt::GetSign(Spin) != tnt::GetSign(previous) && tnt::randBetween_int(0, 1) != 0) StartCharge();
        if (Charging) {
            if (ParticleSystemData* p = ComponentOf<ParticleSystemData>(ChargeParticles))
                p->SetVelocity(p->GetVelocity() + glm::vec2(-static_cast<float>(RollDirection) * dt, 0.0f));
            // Holds the roller in place sideways while Spin grows by 15 per second in the roll
            // direction; falling goes on as usual.
            body->SetVelocity({0.0f, body->GetVelocity().y});
            Spin += static_cast<float>(RollDirection) * dt * 15.0f;
            if (std::abs(Spin) >= kChargeSpin) {
                AudioEmitter* emitter = self->GetComponent<AudioEmitter>();
                if (emitter != nullptr) emitter->Stop();
                tnt::PlayPoolCue(emitter, "RollerLaunch");
                Charging = false;
                // The built-up Spin becomes the sideways speed, its sign giving the direction,
                // with kLeapHeight as the upward speed.
                body->SetVelocity({Spin, kLeapHeight});
                if (ParticleSystemData* p = ComponentOf<ParticleSystemData>(ChargeParticles)) p->SetEmissionRate(0);
            }
        }
        if (Shoots && ShootTimer.GetTime() > ShootDelay && std::abs(body->GetVelocity().x) > kShootSpeed) {
            ThrowSpear(position);
            ShootTimer.Reset();
        }
    }
    PlaceSpikes(position, own->GetWorldRotation());
}

void Roller::PlaceSpots(glm::vec2 position) {
    EnemyParts::PlaceAt(CoreWeakSpot, position);
    // At Scale 4 the outer spots sit 3 from the centre, at Scale 8 they sit 6 away.
    const float out = 0.75f * Scale;
    EnemyParts::PlaceAt(LeftWeakSpot, position + out * glm::vec2(-1.0f, 0.0f));
    EnemyParts::PlaceAt(RightWeakSpot, position + out * glm::vec2(1.0f, 0.0f));
    EnemyParts::PlaceAt(TopWeakSpot, position + out * glm::vec2(0.0f, 1.0f));
    // One live outer spot is enough to hold back the core; dead and deleted ones do not count. The
    // new core starts at (0, 0) and is moved onto the roller by the next call.
    for (const GameObjHandle& spot : {LeftWeakSpot, RightWeakSpot, TopWeakSpot})
        if (spot.Get() != nullptr && !SpotDead(spot)) return;
    if (CoreWeakSpot.Get() == nullptr) CoreWeakSpot = MakeSpot(GetSpace(), glm::vec2(0.0f), 3);
}

// The ray starts a third of the height below the centre and runs a quarter of it, ending a twelfth
// past the bottom edge. For height 4 it covers 1.33 to 2.33 below the centre, with the edge at 2.
// The result sets gravity to 1 on the ground and 7 in the air.
void Roller::ProbeGround(glm::vec2 position, float height) {
    Object* self = GetOwner().Get();
    Phys::RigidBody* body = EnemyParts::SimBodyOf(*self);
    const Phys::Ray ray(GetSpace()->GetPhysicsSim(), position - glm::vec2(0.0f, height / 3.0f), {0.0f, -1.0f}, false,
                        height / 4.0f, Phys::ColLayerMask{7});
    ParticleSystemData* sparks = ComponentOf<ParticleSystemData>(ChargeParticles);
    // Its own parts are not ground: a spike (3 out, 2 wide, on the level's layer) turning under it, or its
    // core a frame behind it as it leaps, would hold it "grounded" in mid-air.
    bool grounded = false;
    for (const Phys::RayHit& hit : ray.Cast()) {
        const Object* o = static_cast<const Object*>(hit.object);
        grounded = grounded || (o != nullptr && !IsOwnPart(*o));
    }
    if (!grounded) {
        if (sparks != nullptr) sparks->SetEmissionRate(0);
        if (body != nullptr) body->gravityMultiplier = 7.0f;
        return;
    }
    if (Charging && sparks != nullptr) {
        // A rate other than kChargeEmission means the sparks were off, so the loop sound starts
        // once per contact and not on each frame. Leaving the ground sets the rate to 0, and a new
        // contact during the charge plays it again.
        if (sparks->GetEmissionRate() != static_cast<unsigned>(kChargeEmission))
            tnt::PlayPoolCue(self->GetComponent<AudioEmitter>(), "LazerLoop");
        EnemyParts::PlaceAt(ChargeParticles, position - glm::vec2(0.0f, height / 2.0f));
        sparks->SetEmissionRate(kChargeEmission);
    }
    if (body != nullptr) body->gravityMultiplier = 1.0f;
}

// Compares handles, not names, so the parts of another roller still count as ground.
bool Roller::IsOwnPart(const Object& o) const {
    const GameObjHandle h = o.GetHandle();
    for (const GameObjHandle& part : {CoreWeakSpot, LeftWeakSpot, RightWeakSpot, TopWeakSpot, ChargeParticles, Eye})
        if (part == h) return true;
    for (const TransformHandle& spike : Spikes)
        if (const Transform* t = spike.Get(); t != nullptr && t->GetOwner() == h) return true;
    return false;
}

// The sparks object is made on the first charge and reused later. If its archetype is missing, the
// flag prevents another attempt and a repeated message, and the charge goes on without sparks.
void Roller::StartCharge() {
    if (ChargeParticles.Get() == nullptr && !noChargeParticles) {
        ChargeParticles = MadeAtRunTime(GetSpace()->InstantiateArchetypeByName(kChargeArchetype, glm::vec2(0.0f)));
        if (ChargeParticles.Get() == nullptr) {
            std::cerr << "Roller on \"" << GetOwner()->name << "\" has no archetype \"" << kChargeArchetype
                      << "\": it charges without sparks\n";
            noChargeParticles = true;
        }
    }
    if (ParticleSystemData* p = ComponentOf<ParticleSystemData>(ChargeParticles)) {
        const Transform* own = OwnTransform.Get();
        // Sizes the sparks to the roller: a scale of 4 gives 1.6 to 1.7, a scale of 8 gives 3.2 to
        // 3.3.
        const float s = own->GetWorldScale().x / 2.5f;
        p->SetMinSize(s);
        p->SetMaxSize(s + 0.1f);
        // The sparks drift against the roll direction.
        p->SetVelocity({-0.8f * static_cast<float>(RollDirection), p->GetVelocity().y});
    }
    if (ParticleEmitter* e = ComponentOf<ParticleEmitter>(ChargeParticles)) e->RestartEmitter();
    Charging = true;
    // The charge must build up from zero; keeping the old rolling speed would shorten it.
    Spin = 0.0f;
}

void Roller::ThrowSpear(glm::vec2 position) {
    GameObjHandle made = MadeAtRunTime(ObjectPresets::CreatePresetObject(
        ObjectPresets::_Spear, GetSpace(), "EnemySpear", position.x, position.y, 1.0f, 1.0f));
    Object* spear = made.Get();
    if (spear == nullptr) return;
    if (Bullet* b = spear->GetComponent<Bullet>()) {
        const float d = static_cast<float>(RollDirection);
        b->direction = {d, d};
        b->speed = kSpearSpeed;
        // Replaces any tags the preset came with, leaving "Player" as the single entry.
        b->DamageTags = {"Player"};
    }
    tnt::PlayPoolCue(spear->GetComponent<AudioEmitter>(), "SonicBoom");
}

// Spreads the spikes evenly on a circle that turns with the body. With 8 spikes, spike 2 sits 2 /
// 8 of a full turn, or 90 degrees, ahead of the body's rotation. An empty list skips the loop, so
// there is no division by zero.
void Roller::PlaceSpikes(glm::vec2 position, float rotation) {
    const std::size_t n = Spikes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double angle = rotation + kTwoPi * static_cast<double>(i) / static_cast<double>(n);
        if (Transform* t = Spikes[i].Get())
            t->SetWorldTranslation(position + kSpikeDistance * tnt::RotateVector({1.0f, 0.0f}, angle));
    }
}

}  // namespace QX
