/*
 * Checks the player's distance each frame and casts the beam while the range flag is set. Start
 * has to come first, since it constructs the beam and finds the player that the distance check
 * measures to.
 */
#include "gameplay/enemies/LaserBeam.h"

#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"

namespace QX {

void LaserBeam::Update(float) {
    if (!started) {
        // Built on the second update, once the level's objects are all made.
        if (++frameCounter == 2) {
            Start();
            started = true;
        }
        return;
    }
    CheckPlayerDistance();
    if (playerInRange)
        ShootBeam();
}

// The player is looked up here alone; if there is none at this moment, playerInRange keeps its
// initial false.
void LaserBeam::Start() {
    const Transform* own = GetOwner()->GetComponent<Transform>();
    beam.Construct(GetSpace(), _BeamRange, Beam::BT_Hazardous, own != nullptr ? own->GetHandle() : TransformHandle());
    player = GetSpace()->GetObjectByName("Player");
}

void LaserBeam::CheckPlayerDistance() {
    const Object* target = player.Get();
    if (target == nullptr)
        return;  // the flag keeps its value
    const Transform* own = GetOwner()->GetComponent<Transform>();
    const Transform* other = target->GetComponent<Transform>();
    if (own == nullptr || other == nullptr)
        return;
    // Compares squares to avoid a root: with a range of 200, an offset of (120, 150) gives 36900
    // against 40000 and is in range.
    const glm::vec2 d = own->GetWorldTranslation() - other->GetWorldTranslation();
    playerInRange = _ActiveDistance * _ActiveDistance > d.x * d.x + d.y * d.y;
}

void LaserBeam::ShootBeam() {
    const Transform* own = GetOwner()->GetComponent<Transform>();
    const float rotation = own != nullptr ? own->GetWorldRotation() : 0.0f;
    beam.SetCastDirection(tnt::RotateVector({0.0f, 1.0f}, rotation));
    beam.Cast();
}

}  // namespace QX
