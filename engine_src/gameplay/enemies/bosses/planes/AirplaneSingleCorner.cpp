/*
 * Moves one wall-running corner of the plane and the things attached to it: a sliding weak spot, a
 * spike, an arm of segments and a beam. The body calls Update, which lays these out between the
 * arm's root and the corner, then picks Fall or Stand by whether the spot is dead. Fall hands the
 * corner to the physics body, while Stand locks that body and moves the transform itself. Corners
 * are not independent: they advance the body's ArmPhase together, and a standing one steers by the
 * average position of them all.
 */
#include "gameplay/enemies/bosses/planes/AirplaneSingleCorner.h"

#include <cmath>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/BossParts.h"
#include "gameplay/enemies/WeakSpot.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

using namespace BossParts;

constexpr float kHalfPi = 3.14159265358979f / 2.0f;
// Spike collider offset used while the corner stands; Fall sets it back to zero, so the spike can
// only touch things at the corner once that is knocked off.
constexpr glm::vec2 kOutOfReach{9999.0f, 9999.0f};
constexpr glm::vec4 kSparks{1.0f, 0.5f, 0.1f, 1.0f};

float SpaceTime(const AirplaneSingle& body) { return body.GetSpace()->GetElapsedTime(); }

}  // namespace

AirplaneSingleCorner::AirplaneSingleCorner(AirplaneSingleCorner&& other) noexcept
    : XSign(other.XSign),
      YSign(other.YSign),
      ArmSegments(std::move(other.ArmSegments)),
      CornerTransform(other.CornerTransform),
      WeakSpotObject(other.WeakSpotObject),
      WallOffset(other.WallOffset),
      Fallen(other.Fallen),
      CornerBeam(other.CornerBeam),
      Spike(other.Spike),
      ownsBeam(other.ownsBeam) {
    other.ownsBeam = false;
}

AirplaneSingleCorner& AirplaneSingleCorner::operator=(AirplaneSingleCorner&& other) noexcept {
    // Without this check a self-assignment would destroy the beam and then clear ownsBeam on the
    // very same object.
    if (this == &other) return *this;
    // The old beam has to go before CornerBeam is overwritten below, since nothing else here would
    // still refer to it.
    if (ownsBeam) CornerBeam.Destroy();
    XSign = other.XSign;
    YSign = other.YSign;
    ArmSegments = std::move(other.ArmSegments);
    CornerTransform = other.CornerTransform;
    WeakSpotObject = other.WeakSpotObject;
    WallOffset = other.WallOffset;
    Fallen = other.Fallen;
    CornerBeam = other.CornerBeam;
    Spike = other.Spike;
    ownsBeam = other.ownsBeam;
    other.ownsBeam = false;
    return *this;
}

AirplaneSingleCorner::~AirplaneSingleCorner() {
    if (ownsBeam) CornerBeam.Destroy();
}

glm::vec2 AirplaneSingleCorner::Position() const { return PositionOf(CornerTransform); }

// The offset does not turn with the body. A YSign of 1 puts the root 1 below the body's position
// and -1 puts it 5 below, so the roots are centred 3 below it.
glm::vec2 AirplaneSingleCorner::Root(const AirplaneSingle& body) const {
    return PositionOf(body.OwnTransform) +
           glm::vec2(3.0f * static_cast<float>(XSign), 2.0f * static_cast<float>(YSign) - 3.0f);
}

// CornerTransform must be set before this call, because the beam is attached to it and the running
// look is applied to it. The spike starts far away and is brought to the corner by Update.
void AirplaneSingleCorner::Build(AirplaneSingle& body) {
    CornerBeam.Construct(body.GetSpace(), 300.0f, Beam::BT_Hazardous, CornerTransform);
    CornerBeam.SetStopperTags({"Player"});
    SetRunningLook(false);
    Spike = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Spike, body.GetSpace(), "RodentSpike",
                                                            9999.0f, 9999.0f, 1.0f, 1.0f));
    if (auto* particles = ComponentOf<ParticleSystemData>(Spike)) {
        particles->SetMinSize(2.0f);
        particles->SetMaxSize(2.8f);
        particles->SetEffectIntensity(4.0f);
        particles->SetStartColor(kSparks);
        particles->SetIntermediateColor1(kSparks);
        particles->SetIntermediateColor2(kSparks);
        particles->SetIntermediateColor3(kSparks);
        particles->SetEndColor(kSparks);
    }
}

// The segment waits far outside until Update places it. Update spaces by the current count, so the
// arm is evenly spread even while segments are still being added.
void AirplaneSingleCorner::AddArmSegment(AirplaneSingle& body) {
    ArmSegments.push_back(TransformOf(MadeAtRunTime(ObjectPresets::CreatePresetObject(
        ObjectPresets::_JackBody, body.GetSpace(), "PlaneArm", 9999.0f, 9999.0f, 1.0f, 1.0f))));
}

void AirplaneSingleCorner::SetRunningLook(bool start) {
    if (auto* sprite = ComponentOf<Sprite>(CornerTransform)) sprite->SetTexture("Rodent_Wall_Run.png");
    if (auto* animation = ComponentOf<SpriteAnimation>(CornerTransform)) {
        animation->SetAnimation(7, 6, 0.0166f, 0, 40);
        animation->SetLooping(true);
        if (start) animation->PlayAnimation();
    }
}

// The hurt sheet plays once and does not loop. The scale set here is positive on both axes,
// dropping the mirroring that Stand uses for wall side and running direction.
void AirplaneSingleCorner::SetHurtLook() {
    if (auto* sprite = ComponentOf<Sprite>(CornerTransform)) {
        sprite->SetTexture("Rodent_Hurt.png");
        sprite->SetZlayer(27);
    }
    if (auto* animation = ComponentOf<SpriteAnimation>(CornerTransform)) {
        animation->SetAnimation(10, 8, 0.022f, 0, 72);
        animation->SetLooping(false);
    }
    if (Transform* t = CornerTransform.Get()) t->SetWorldScale({8.3f, 9.0f});
}

void AirplaneSingleCorner::Update(AirplaneSingle& body) {
    const glm::vec2 root = Root(body);
    const glm::vec2 at = Position();
    const float phase = SpaceTime(body) * 0.75f + body.ArmPhase;
    // Ranges from 0 to 2 and is halved below, giving the fraction of the arm covered: a sine of -1
    // puts the spot at the root, 0 halfway and 1 at the corner.
    const float slide = std::sin(phase) + 1.0f;
    PlaceObject(WeakSpotObject, root + (at - root) * 0.5f * slide);
    auto* spot = ComponentOf<WeakSpot>(WeakSpotObject);
    // Sliding outward the spot cannot be hit, and the shared phase runs faster.
    if (std::sin(phase - kHalfPi) <= 0.0f) {
        // Each corner adds to the same ArmPhase. With four updating, the outward slide gains 6
        // radians a second on top of 0.75 and takes about 0.47 seconds, against about 4.2 for the
        // vulnerable inward one.
        body.ArmPhase += 1.5f * body.FrameTime;
        if (spot != nullptr) spot->Active = false;
    } else if (spot != nullptr) {
        spot->Active = true;
    }
    PlaceObject(Spike, at);
    if (Transform* t = CornerTransform.Get()) t->SetRotation(body.TopMarker.Get() != nullptr ? body.TopMarker.Get()->GetWorldRotation() : 0.0f);
    const float n = static_cast<float>(ArmSegments.size());
    // Segment 0 sits on the root and the last one stops a step short of the corner: with 20
    // segments it lies at 19/20. With no segments the loop is skipped, so n is never a zero
    // divisor.
    for (std::size_t i = 0; i < ArmSegments.size(); ++i) Place(ArmSegments[i], root + (at - root) * (static_cast<float>(i) / n));
    CornerBeam.StopCasting();
    // The spot's health alone decides, anew in each update: reviving the spot makes the corner
    // stand again, and a corner without a WeakSpot component stands too.
    if (spot != nullptr && spot->IsDead())
        Fall(body, root);
    else
        Stand(body);
}

void AirplaneSingleCorner::Fall(AirplaneSingle& body, glm::vec2 root) {
    auto* rigid = ComponentOf<RigidBody>(CornerTransform);
    Phys::RigidBody* sim = rigid != nullptr ? rigid->GetSimBody() : nullptr;
    if (rigid != nullptr) rigid->vpropSetGravityMult(10.0f);
    if (sim != nullptr) {
        sim->UnlockPosition();
        sim->UnlockRotation();
    }
    // Done once per fall; Stand clears the flag when the corner recovers, which arms this block
    // again.
    if (!Fallen) {
        Fallen = true;
        SetHurtLook();
        if (auto* particles = ComponentOf<ParticleSystemData>(Spike)) particles->SetEmissionRate(400);
        if (auto* collider = ComponentOf<Collider>(Spike)) collider->vpropSetTlateOff({0.0f, 0.0f});
    }
    if (sim == nullptr) return;
    const float dt = body.FrameTime;
    const glm::vec2 at = Position();
    glm::vec2 pull;
    if (body.FallenOrbit) {
        // A circle of radius 25 around the root at 1.4 radians a second, so one round takes about
        // 4.5 seconds.
        const glm::vec2 orbit = root + 25.0f * tnt::RotateVector({1.0f, 0.0f}, SpaceTime(body) * 1.4f);
        pull = (orbit - at) * 50.0f * dt;
    } else {
        pull = (root - at) * 15.0f * dt;
    }
    sim->AddVelocity(pull);
    // Keeping 0.9 of the speed per update stops the pull from building up without end: under a
    // steady pull p the speed settles at 9p, where 0.9 * (9p + p) is 9p again.
    sim->SetVelocity(sim->GetVelocity() * 0.9f);
}

void AirplaneSingleCorner::Stand(AirplaneSingle& body) {
    const float dt = body.FrameTime;
    const TransformHandle& wall = XSign == 1 ? body.RightWall : body.LeftWall;
    if (Fallen) {
        SetRunningLook(true);
        if (auto* particles = ComponentOf<ParticleSystemData>(Spike)) particles->SetEmissionRate(0);
        if (auto* collider = ComponentOf<Collider>(Spike)) collider->vpropSetTlateOff(kOutOfReach);
        const float width = wall.Get() != nullptr ? wall.Get()->GetWorldScale().x : 0.0f;
        // The offset is in the wall's own frame and points into the arena from either side. A wall
        // 7 wide gives 4 from its middle, half a unit beyond its face.
        WallOffset = {XSign == -1 ? width / 1.75f : width / -1.75f, 8.0f * static_cast<float>(YSign)};
        Fallen = false;
    }
    auto* rigid = ComponentOf<RigidBody>(CornerTransform);
    if (Phys::RigidBody* sim = rigid != nullptr ? rigid->GetSimBody() : nullptr) {
        // Position and rotation are locked and gravity is off because the transform is moved
        // directly below; otherwise the simulation would pull against it.
        sim->LockPosition();
        sim->LockRotation();
    }
    if (rigid != nullptr) rigid->vpropSetGravityMult(0.0f);
    glm::vec2 centre(0.0f);
    for (const AirplaneSingleCorner& corner : body.Corners) centre += corner.Position();
    if (!body.Corners.empty()) centre /= static_cast<float>(body.Corners.size());
    const Transform* w = wall.Get();
    if (w == nullptr) return;
    // Turning the vector back by the wall's rotation makes y run along the wall whatever the
    // arena's angle: after a quarter turn, a player 20 to the side of the centre is 20 along the
    // wall.
    const glm::vec2 v = tnt::RotateVector(PositionOf(body.PlayerTransform) - centre, -w->GetWorldRotation());
    Transform* own = CornerTransform.Get();
    // Within 10 either way nothing changes, so the corner neither jitters nor keeps flipping.
    // Beyond that the corners run until their shared centre has caught up with the player.
    if (v.y > 10.0f) {
        WallOffset.y += 15.0f * dt;
        if (own != nullptr) own->SetWorldScale({6.4f * static_cast<float>(XSign), 7.0f});
    } else if (v.y < -10.0f) {
        WallOffset.y -= 15.0f * dt;
        if (own != nullptr) own->SetWorldScale({6.4f * static_cast<float>(XSign), -7.0f});
    }
    const glm::vec2 goal = w->GetWorldTranslation() + tnt::RotateVector(WallOffset, w->GetWorldRotation());
    // Closes a share of the gap in each update, 5% at 60 updates a second. The goal is a world
    // point but is compared with the local translation, so the two spaces must coincide for this
    // object.
    if (own != nullptr) own->AddLocalTranslation((goal - own->GetLocalTranslation()) * 3.0f * dt);
}

}  // namespace QX
