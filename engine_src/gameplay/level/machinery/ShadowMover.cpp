/*
 * Steers a shadow figure by a countdown: while WaitTime runs it drifts between random points, and
 * when it is used up it travels to the object called NodeName. On arrival Travel copies the node's
 * ShadowNode values into Speed, WaitTime and NodeName, which sets up the next wait and leg. Both
 * movements go through Approach, which eases the figure in.
 */
#include "gameplay/level/machinery/ShadowMover.h"

#include <algorithm>
#include <iostream>

#include <glm/geometric.hpp>

#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/machinery/ShadowNode.h"

namespace QX {

namespace {

constexpr float kArrived = 0.1f;  // world units

}  // namespace

glm::vec2 ShadowMover::Position() const {
    const Transform* t = GetOwner()->GetComponent<Transform>();
    return t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
}

void ShadowMover::SetPosition(glm::vec2 p) {
    if (Transform* t = GetOwner()->GetComponent<Transform>()) t->SetWorldTranslation(p);
}

void ShadowMover::PickDriftTarget(glm::vec2 around) {
    const float dy = RandomRange(-DriftMagnitude, DriftMagnitude);
    const float dx = RandomRange(-DriftMagnitude, DriftMagnitude);
    driftTarget = around + glm::vec2(dx, dy);
}

void ShadowMover::Update(float dt) {
    if (GetOwner()->GetComponent<Transform>() == nullptr) return;
    if (!setUp) {
        PickDriftTarget(Position());
        setUp = true;
    }
    // Exactly -1 is the mark for endless drifting, so this test has to come before the countdown
    // changes the value.
    if (WaitTime == -1.0f) {
        Drift(dt);
        return;
    }
    WaitTime -= dt;
    if (WaitTime > 0.0f) {
        Drift(dt);
        return;
    }
    // Pinned to 0 on each travel frame; left to fall in steps of 0.25 it would reach -1 and be
    // taken for the endless mark.
    WaitTime = 0.0f;
    Travel(dt);
}

// With |d| = 4 and rate 0.1 the factor is 0.4 and the step 1.6; with |d| = 20 it would be 2, so
// the cap lands the figure on the target.
void ShadowMover::Approach(glm::vec2 d, float rate) {
    // The pull grows with the square of the distance; uncapped, a far target
    // makes the step overshoot and run away.
    const float factor = std::min(glm::length(d) * rate, 1.0f);
    SetPosition(Position() + d * factor);
}

void ShadowMover::Drift(float dt) {
    const glm::vec2 d = driftTarget - Position();
    if (glm::length(d) > kArrived) {
        Approach(d, Speed * dt * 0.5f);
    } else {
        SetPosition(driftTarget);
        PickDriftTarget(driftTarget);
    }
}

void ShadowMover::Travel(float dt) {
    Space* space = GetSpace().Get();
    // No node to go to: it drifts where it is.
    if (NodeName.empty()) {
        Drift(dt);
        return;
    }
    Object* node = space->GetObjectByName(NodeName).Get();
    const Transform* nodeAt = node != nullptr ? node->GetComponent<Transform>() : nullptr;
    if (nodeAt == nullptr) {
        if (missingNode != NodeName)
            std::cerr << "ShadowMover: object \"" << GetOwner()->name << "\" finds no node \"" << NodeName
                      << "\"; it drifts" << std::endl;
        missingNode = NodeName;
        Drift(dt);
        return;
    }
    const glm::vec2 d = nodeAt->GetWorldTranslation() - Position();
    if (glm::length(d) > kArrived) {
        Approach(d, Speed * dt);
        return;
    }
    SetPosition(nodeAt->GetWorldTranslation());
    // Centres the drift on the node; otherwise the coming wait would pull the figure back to its
    // old drift target.
    PickDriftTarget(nodeAt->GetWorldTranslation());
    const ShadowNode* values = node->GetComponent<ShadowNode>();
    if (values == nullptr) {
        std::cerr << "ShadowMover: node \"" << NodeName << "\" has no ShadowNode; the shadow stays there" << std::endl;
        WaitTime = -1.0f;
        return;
    }
    Speed = values->NextSpeed;
    WaitTime = values->WaitTime;
    NodeName = values->NextNodeName;
}

}  // namespace QX
