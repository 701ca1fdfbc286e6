/*
 * Gives the fragments of a break their first push: on a PostDestructionEvent each piece draws a
 * direction from the box chosen by m_VelType and a speed from m_VelRange, and their product is
 * added to its velocity.
 */
#include "gameplay/level/breaking/ApplyFracturedVelocity.h"

#include <iostream>

#include "core/Events.h"
#include "core/Object.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

struct DirectionBox {
    glm::vec2 x, y;  // (low, high) of each component
};

// Indexed by FractureVelocityType.
constexpr DirectionBox kBoxes[] = {
    {{0.0f, 0.0f}, {0.0f, 0.0f}},    // NO_VELOCITY
    {{-1.0f, 1.0f}, {-1.0f, 1.0f}},  // RANDOM
    {{-1.0f, 1.0f}, {0.0f, 1.0f}},   // UP
    {{-1.0f, 1.0f}, {-1.0f, 0.0f}},  // DOWN
    {{-1.0f, 0.0f}, {-1.0f, 1.0f}},  // LEFT
    {{0.0f, 1.0f}, {-1.0f, 1.0f}},   // RIGHT
};

}  // namespace

void ApplyFracturedVelocity::Initialize() { GetOwner()->Connect(this, &ApplyFracturedVelocity::OnPostFracturing); }

void ApplyFracturedVelocity::OnPostFracturing(const PostDestructionEvent* event) {
    const std::vector<GameObjHandle>& pieces = event->m_FragmentList;
    if (pieces.empty()) return;
    const Object* first = pieces.front().Get();
    // The first fragment stands for the whole break: if it is gone or has no RigidBody, no piece
    // is pushed.
    if (first == nullptr || first->GetComponent<RigidBody>() == nullptr) return;
    bool known = m_VelType >= 0 && m_VelType < static_cast<int>(std::size(kBoxes));
    if (!known)
        std::cerr << "ApplyFracturedVelocity: object \"" << GetOwner()->name << "\" has m_VelType " << m_VelType
                  << ", not 0 to 5; no velocity" << std::endl;
    // An unknown type falls back to the zero box, so the pieces gain no velocity but still get the
    // gravity multiplier.
    const DirectionBox box = kBoxes[known ? m_VelType : 0];
    Fracturing::SeedFragmentRandom();
    for (const GameObjHandle& fragment : pieces) {
        // All three draws come before the body check, so a missing piece uses up its numbers and
        // the later pieces keep theirs. With UP, x = -0.5, y = 1 and speed 3 add (-1.5, 3).
        const float y = Fracturing::FragmentRandomIn(box.y);
        const float x = Fracturing::FragmentRandomIn(box.x);
        const float speed = Fracturing::FragmentRandomIn(m_VelRange);
        const Object* o = fragment.Get();
        auto* body = o != nullptr ? o->GetComponent<RigidBody>() : nullptr;
        if (body == nullptr) continue;
        // Not normalised: the spread fills a box, not a circle.
        body->AddVelocity(glm::vec2(speed * x, speed * y));
        body->vpropSetGravityMult(m_GravMull);
    }
}

}  // namespace QX
