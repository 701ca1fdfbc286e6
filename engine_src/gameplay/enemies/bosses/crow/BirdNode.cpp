/*
 * Steers one node each frame and re-poses its legs and spikes around it. The first Update that
 * finds an object named Player runs SetUp, which creates those parts as separate objects; before
 * that, nothing moves. Later Updates place the parts from the node's current transform, then set
 * the body velocity through Follow or Chase according to NodeState. Parts are reached through
 * handles that are checked at each use, so a destroyed one is skipped. HasWings and HasSpikesAtAll
 * decide during SetUp what exists, so turning them on afterwards creates nothing.
 */
#include "gameplay/enemies/bosses/crow/BirdNode.h"

#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

constexpr float kPi = 3.1415927f;

// Retracting destroys nothing: the collider is shifted by 9999 on both axes and the emission rate
// drops from 300 to 0. Update calls this for both spikes every frame, so HasSpikes is read afresh
// each time.
void SetSpikeOut(const TransformHandle& spike, bool out) {
    if (auto* collider = ComponentOf<Collider>(spike)) collider->vpropSetTlateOff(out ? glm::vec2(0.0f) : BirdNode::kOutOfReach);
    if (auto* system = ComponentOf<ParticleSystemData>(spike)) system->SetEmissionRate(out ? 300 : 0);
}

}  // namespace

Phys::RigidBody* BirdNode::Body() const {
    auto* body = GetOwner()->GetComponent<RigidBody>();
    return body != nullptr ? body->GetSimBody() : nullptr;
}

void BirdNode::Update(float dt) {
    if (!isSetUp) {
        if (GetSpace()->GetObjectByName("Player").Get() == nullptr) return;
        SetUp();
        isSetUp = true;
    }
    // Written every frame, so neither the header's 1.5 nor a value set from outside lasts until
    // Follow reads it.
    maxSpeedQuotient = 2.5f;
    // A dead node leaves here with its last velocity still on the body, and its parts are no
    // longer repositioned.
    if (IAmDead) return;
    if (HasWings) PlaceLegs();
    if (HasSpikesAtAll) {
        PlaceSpikes();
        SetSpikeOut(leftSpike, HasSpikes);
        SetSpikeOut(rightSpike, HasSpikes);
    }
    frameTime = dt;
    // Follow obeys the flag left by the previous frame's switch. After a change to NS_CHASE_PLAYER
    // one last Follow still runs, and Chase continues from the velocity it set; on the way back,
    // the first frame has no Follow.
    if (followEnabled) Follow();
    followEnabled = false;
    switch (NodeState) {
        case NS_NORMAL:
            followEnabled = true;
            break;
        case NS_INGROUND:
            followEnabled = true;
            if (auto* sprite = GetOwner()->GetComponent<Sprite>())
                sprite->translation_offset.x =
                    std::sin(0.25f * static_cast<float>(nodeNumber) + 10.0f * GetSpace()->GetElapsedTime());
            break;
        case NS_CHASE_PLAYER:
            Chase();
            break;
        default:
            break;
    }
}

void BirdNode::SetUp() {
    Object* owner = GetOwner().Get();
    selfTransform = owner->GetComponent<Transform>()->GetHandle();
    if (Phys::RigidBody* body = Body()) body->SetVelocity({0.0f, 0.0f});
    player = TransformOf(GetSpace()->GetObjectByName("Player"));
    // Even nodes get longer legs: 8 becomes 9.2. The result is stored back in the field, so this
    // must run once only, and before the leg scales below are derived from it.
    if (nodeNumber % 2 == 0) leg_length *= 1.15f;
    const auto* sprite = owner->GetComponent<Sprite>();
    const int z = sprite != nullptr ? sprite->GetZlayer() : 0;
    using namespace ObjectPresets;
    // The legs are made at the origin and moved into place by PlaceLegs later in the same Update.
    // The opposite signs of the y scale make one leg the mirror image of the other.
    if (HasWings) {
        for (auto [name, sy, into] : {std::tuple{"Jump_LeftLeg_Beam", 2.0f * leg_length, &leg_Left},
                                      std::tuple{"Jump_RightLeg_Beam", -2.0f * leg_length, &leg_Right}}) {
            GameObjHandle leg = MadeAtRunTime(CreatePresetObject(_Default, GetSpace(), name, 0.0f, 0.0f, 2.5f, sy));
            *into = TransformOf(leg);
            if (Object* o = leg.Get()) o->AddTag("PlayerBulletStopper");
            if (auto* s = ComponentOf<Sprite>(leg)) {
                s->SetTexture("CrowLeg.png");
                s->SetZlayer(z - 1);
                s->vprop_SetTransparencySorted(true);
            }
        }
    }
    if (HasSpikesAtAll) {
        leftSpike = TransformOf(MadeAtRunTime(CreatePresetObject(_Spike, GetSpace(), "Spike", 0.0f, 0.0f, 3.0f, 1.0f)));
        rightSpike =
            TransformOf(MadeAtRunTime(CreatePresetObject(_Spike, GetSpace(), "Spike", 0.0f, 0.0f, 3.0f, 1.0f)));
        const auto* leftSprite = ComponentOf<Sprite>(leftSpike);
        glm::vec4 tint = leftSprite != nullptr ? leftSprite->GetColor() : glm::vec4(1.0f);
        tint.a = 0.0f;
        for (const TransformHandle& spike : {leftSpike, rightSpike}) {
            if (Object* o = ObjectOf(spike)) o->AddTag("Spike");
            if (auto* s = ComponentOf<Sprite>(spike)) {
                s->SetZlayer(z + 1);
                s->SetTint(tint);
            }
            if (auto* collider = ComponentOf<Collider>(spike)) collider->vpropSetTlateOff(kOutOfReach);
            if (!HasSpikes)
                if (auto* emitter = ComponentOf<ParticleEmitter>(spike)) emitter->SetPlaying(false);
        }
    }
}

// Poses the legs with the leg_rotation worked out on the previous call, then computes the angle
// for the next one, so the pose trails the body's speed by one Update.
void BirdNode::PlaceLegs() {
    const Transform* self = selfTransform.Get();
    if (self == nullptr) return;
    const float T = GetSpace()->GetElapsedTime();
    const float n = static_cast<float>(nodeNumber);
    const float s = ReverseMovement ? 1.0f : -1.0f;
    const glm::vec2 at = self->GetWorldTranslation();
    const float turn = self->GetLocalRotation() + kPi / 2.0f;
    const glm::vec2 root{leg_spread, 0.0f};
    const glm::vec2 dir = tnt::RotateVector({0.0f, 1.0f}, leg_rotation + kPi);
    // The leg object sits half a leg_length from its root. With spread 1, length 8 and dir (0, 1),
    // the right leg lands at (1, 4) before being turned with the node.
    const glm::vec2 rightFoot = root + dir * leg_length / 2.0f;
    const glm::vec2 leftFoot = tnt::FlipX(dir) * leg_length / 2.0f + glm::vec2(-leg_spread, 0.0f);
    if (Transform* right = leg_Right.Get()) {
        right->SetWorldTranslation(at + tnt::RotateVector(rightFoot, turn));
        right->SetRotation(self->GetWorldRotation() - kPi / 2.0f + leg_rotation);
    }
    if (Transform* left = leg_Left.Get()) {
        left->SetWorldTranslation(at + tnt::RotateVector(leftFoot, turn));
        left->SetRotation(self->GetWorldRotation() - kPi / 2.0f + tnt::AngleBetween({0.0f, 1.0f}, dir));
    }
    Phys::RigidBody* body = Body();
    const float bodySpeed = body != nullptr ? glm::length(body->GetVelocity()) : 0.0f;
    // The base angle opens with speed, from pi/2 at rest to pi at about 7.85 and beyond. The swing
    // below is added to this fresh value, so it does not accumulate from frame to frame.
    leg_rotation = std::min(bodySpeed / 5.0f + kPi / 2.0f, kPi);
    float a = 0.0f, b = 0.0f;
    bool tinted = true;
    switch (WingState) {
        case WS_NORMAL:
            // The nodeNumber term shifts the phase from node to node, so the beat runs along the
            // body as a wave; the sign of s sets its direction.
            a = std::sin(10.0f * s * T + n / 5.0f);
            break;
        case WS_RUFFLE:
            a = std::sin(10.0f * s * T + n / 3.0f);
            tinted = false;
            break;
        case WS_TUNNELING:
            a = std::sin(12.0f * s * T + n / 6.0f);
            b = std::sin(n / 6.0f - 4.6811f * s * T);
            break;
        case WS_ELEGANT:
            a = std::sin(10.0f * s * T + n / 6.0f);
            b = std::sin(n / 6.0f - 4.6811f * s * T);
            break;
        default:
            return;  // WS_CHARGE: the legs hold still
    }
    // Maps a from -1..1 to 0..1, with the cube root holding it near the top for longer: a = 0
    // gives about 0.79, so the normal swing is then about -0.21.
    const float p = std::cbrt((a + 1.0f) / 2.0f);
    glm::vec4 tint{0.0f};
    switch (WingState) {
        case WS_NORMAL:
            leg_rotation += p - 1.0f;
            tint = {0.9f, 0.5f * a + 0.5f, 0.5f * a + 0.8f, 0.25f * p};
            break;
        case WS_RUFFLE:
            leg_rotation += p - 1.0f;
            break;
        case WS_TUNNELING:
            leg_rotation += a + 1.0f;
            tint = {b + 0.9f, a + 0.5f, p - 0.2f, 0.25f * p};
            break;
        default:  // WS_ELEGANT
            leg_rotation += (a - 1.0f) / 2.0f;
            tint = {b + 0.9f, a + 0.5f, p - 0.2f, 0.25f * p};
            break;
    }
    if (!tinted) return;
    for (const TransformHandle& leg : {leg_Left, leg_Right})
        if (auto* sprite = ComponentOf<Sprite>(leg)) sprite->SetTint(tint);
}

void BirdNode::PlaceSpikes() {
    const Transform* self = selfTransform.Get();
    if (self == nullptr) return;
    const glm::vec2 at = self->GetWorldTranslation();
    const float turn = self->GetLocalRotation() + kPi / 2.0f;
    // SpikeDistanceOffset slides a spike along its own line from the node. The base offset (2, 4)
    // is about 4.47 long, so an offset of 3 puts the spike about 7.47 away.
    for (auto [spike, base] : {std::pair{rightSpike, glm::vec2(2.0f, 4.0f)}, std::pair{leftSpike, glm::vec2(-2.0f, 4.0f)}}) {
        Transform* t = spike.Get();
        if (t == nullptr) continue;
        const glm::vec2 offset = tnt::RotateVector(base, turn);
        t->SetWorldTranslation(at + offset + tnt::normalize(offset) * SpikeDistanceOffset);
        t->SetRotation(self->GetWorldRotation() - kPi / 2.0f);
    }
}

// Closes the gap to the neighbour by setting the velocity outright. The early returns leave the
// old velocity on the body, whereas a leader 1000 or more away stops the node.
void BirdNode::Follow() {
    const TransformHandle& leader = ReverseMovement ? Previous : Next;
    if (ObjectOf(leader) == nullptr || DisableBehavior) return;
    Phys::RigidBody* body = Body();
    if (body == nullptr || selfTransform.Get() == nullptr) return;
    glm::vec2 d = PositionOf(leader) - PositionOf(selfTransform);
    const float dist = glm::length(d);
    glm::vec2 velocity{0.0f, 0.0f};
    if (dist < 1000.0f) {
        tnt::SetForward(selfTransform, d);
        if (dist > maxSpeedQuotient) d = tnt::normalize(d) * maxSpeedQuotient;
        // The pull fades out near the leader and is zero within 0.3. At distance 1.3 the speed is
        // 1.3 * 40 * 0.2 = 10.4; at 5.3 the step is capped at 2.5, giving 2.5 * 40 * 1 = 100.
        velocity = d * speed * std::clamp(0.2f * (dist - 0.3f), 0.0f, 5.0f);
    }
    body->SetVelocity(velocity);
}

void BirdNode::Chase() {
    Phys::RigidBody* body = Body();
    if (body == nullptr || selfTransform.Get() == nullptr) return;
    // No player: the node coasts on its velocity.
    if (player.Get() == nullptr) return;
    const glm::vec2 dir = tnt::normalize(PositionOf(player) - PositionOf(selfTransform));
    glm::vec2 v = body->GetVelocity();
    // Facing follows the velocity from before this frame's acceleration, and a body at rest keeps
    // its facing because it has no direction to take.
    if (v.x != 0.0f || v.y != 0.0f) tnt::SetForward(selfTransform, v);
    v += dir * frameTime * chase_acceleration;
    if (glm::length(v) < chase_minSpeed) {
        v = tnt::normalize(v) * chase_minSpeed;
        v += tnt::normalize(v + dir) * frameTime * 30.0f * 5.0f;
    }
    // The cap comes last so that the extra push given to a slow node cannot carry it past
    // chase_maxSpeed.
    if (glm::length(v) > chase_maxSpeed) v = tnt::normalize(v) * chase_maxSpeed;
    body->SetVelocity(v);
}

// Moves the parts only, not the node. Unless IAmDead is set, the next Update puts existing legs
// and spikes back in place while their HasWings and HasSpikesAtAll flags are on.
void BirdNode::FakeDestroy() {
    for (const TransformHandle& part : {leftSpike, rightSpike, leg_Left, leg_Right})
        if (Transform* t = part.Get()) t->AddWorldTranslation({0.0f, 10000.0f});
}

}  // namespace QX
