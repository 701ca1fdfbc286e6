/*
 * Turns contact with the player into one CameraTriggerEvent: a reset, a timed blend, or a blend
 * tied to the player's way across the region. The first Update does the set-up, connecting
 * OnCollision and resolving the anchor names, so contacts before it go unheard.
 */
#include "gameplay/player/CameraTrigger.h"

#include "core/Events.h"
#include "core/EventSys.h"
#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

TransformHandle TransformOf(Space* space, const std::string& name) {
    if (name.empty())
        return {};
    Object* object = space->GetObjectByName(name).Get();
    if (object == nullptr)
        return {};
    Transform* t = object->GetComponent<Transform>();
    return t ? t->GetHandle() : TransformHandle();
}

}  // namespace

void CameraTrigger::Update(float) {
    if (initialized)
        return;
    // Set before the checks, so the set-up runs once: it never connects twice, nor retries when
    // the owner or space was missing.
    initialized = true;
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return;
    self->Connect(this, &CameraTrigger::OnCollision);
    if (Transform* t = self->GetComponent<Transform>()) {
        ownTransform = t->GetHandle();
        setUpPosition = t->GetWorldTranslation();
    }
    // Overwrites both handles, so anchors given to UpdateAnchorInfo must come after this first
    // call. A name that is empty or not found leaves an empty handle.
    positiveAnchor = TransformOf(space, positiveAnchorName);
    negativeAnchor = TransformOf(space, negativeAnchorName);
}

void CameraTrigger::UpdateAnchorInfo(tnt::Direction direction, TransformHandle anchor, float weight, float zoom) {
    if (direction == tnt::POSITIVE) {
        positiveAnchor = std::move(anchor);
        PositiveWeight = weight;
        PositiveZoom = zoom;
    } else {
        negativeAnchor = std::move(anchor);
        NegativeWeight = weight;
        NegativeZoom = zoom;
    }
}

void CameraTrigger::OnCollision(const CollisionEvent* event) {
    // The player is the object named "Player", as every player-facing component reads it.
    Object* other = event->other_object.Get();
    if (other == nullptr || other->name != "Player")
        return;
    GameSession* session = GetGameSession();
    if (ResetTrigger) {
        CameraTriggerEvent reset(true);
        SessionServices::Events(*session).Dispatch(&reset);
        return;
    }
    const auto pullAxis = static_cast<tnt::Axis>(TargetAxis);
    if (ChangeBasedOnTime) {
        // A timed blend uses the positive side's values whichever side the player comes from.
        CameraTriggerEvent timed(theTime, positiveAnchor, PositiveWeight, PositiveZoom, PositiveTilt * kDegToRad, this,
                                 pullAxis);
        SessionServices::Events(*session).Dispatch(&timed);
    } else {
        Transform* own = ownTransform.Get();
        Transform* player = other->GetComponent<Transform>();
        if (own == nullptr || player == nullptr)
            return;
        const glm::vec2 c = own->GetWorldTranslation();
        const glm::vec2 h = own->GetWorldScale() * 0.5f;
        const glm::vec2 p = player->GetWorldTranslation();
        const bool alongX = MainAxis == 0;
        const float centre = alongX ? c.x : c.y;
        const float half = alongX ? h.x : h.y;
        // The side entered from picks the far side's settings and the direction of the range. With
        // centre 10 and half 4, a player at 7 gets 6 to 14 and one at 13 gets 14 to 6; both start
        // an eighth of the way in. A player exactly at the centre counts as coming from the
        // positive side.
        const bool fromNegativeSide = centre > (alongX ? p.x : p.y);
        const tnt::Axis axis = alongX ? tnt::X_AXIS : tnt::Y_AXIS;
        // TargetAxis limits the pull only for a region crossed along x; along y both axes pull.
        const tnt::Axis pull = alongX ? pullAxis : tnt::BOTH_AXES;
        CameraTriggerEvent blend =
            fromNegativeSide
                ? CameraTriggerEvent(centre - half, centre + half, axis, positiveAnchor, PositiveWeight, PositiveZoom,
                                     PositiveTilt * kDegToRad, this, pull)
                : CameraTriggerEvent(centre + half, centre - half, axis, negativeAnchor, NegativeWeight, NegativeZoom,
                                     NegativeTilt * kDegToRad, this, pull);
        SessionServices::Events(*session).Dispatch(&blend);
    }
    // Deletion comes after the dispatch because the event carries this trigger. Reset triggers
    // have returned above and stay.
    if (DestroyAfterUse)
        if (Object* self = GetOwner().Get())
            self->Delete();
}

}  // namespace QX
