/*
 * Creates a batch of birds around the owner once a Player object exists, then keeps redirecting
 * them one at a time. SetUp gives each bird its own random variance around the home anchor and
 * resolves the two optional anchors by name. From then on Update only watches a timer, and
 * Retarget moves one randomly picked live bird a step along the route home, second, third, home.
 * Without a live second anchor the timer is never acted on and the flock stays at home.
 */
#include "gameplay/enemies/bosses/crow/BirdSwarm.h"

#include <cmath>
#include <iostream>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/level/machinery/NodeTrail.h"

namespace QX {

void BirdSwarm::Update(float) {
    if (!isSetUp) {
        if (GetSpace()->GetObjectByName("Player").Get() == nullptr) return;
        SetUp();
        isSetUp = true;
    }
    if (ObjectOf(secondTarget) != nullptr && retargetTimer.GetTime() > retargetDelay) Retarget();
}

// Called only from SetUp, so a name is looked up once: an object that takes the name later is not
// found. An empty name means no anchor and is not reported.
TransformHandle BirdSwarm::Anchor(const std::string& name) {
    if (name.empty()) return {};
    TransformHandle t = TransformOf(GetSpace()->GetObjectByName(name));
    if (t.Get() == nullptr)
        std::cerr << "BirdSwarm on \"" << GetOwner()->name << "\": no object \"" << name
                  << "\" to fly to; the anchor is taken as empty" << std::endl;
    return t;
}

void BirdSwarm::SetUp() {
    homeAnchor = GetOwner()->GetComponent<Transform>()->GetHandle();
    const glm::vec2 home = PositionOf(homeAnchor);
    // Heart birds are kept out only when the swarm asks (read as the field says, not cleared first).
    const bool heartsAllowed = !NeverHasHearts;
    for (int i = 0; i < amount; ++i) {
        // Each heart bird makes the next one rarer. The roll of 0 to 10 must beat about 7.36 with
        // no heart yet and 9.16 with one; with two the threshold is about 10.55, out of reach.
        const float threshold = std::sqrt(19.0f * static_cast<float>(heartBirds.size() + 1)) + 3.0f;
        const float r = tnt::randBetween(0.0f, 10.0f);
        GameObjHandle bird;
        using namespace ObjectPresets;
        // The flag forces the first bird to carry a heart and is cleared by it, so later birds
        // depend on the roll. NeverHasHearts overrides both.
        if (heartsAllowed && (r > threshold || AlwaysHasAtLeastOneHeart)) {
            bird =
                MadeAtRunTime(CreatePresetObject(_FlyingProjectile, GetSpace(), "SwarmingBirdWithHeart", 0.0f, 0.0f));
            heartBirds.push_back(bird);
            AlwaysHasAtLeastOneHeart = false;
        } else {
            bird = MadeAtRunTime(CreatePresetObject(_FlyingProjectile_NoHeart, GetSpace(), "SwarmingBird", 0.0f, 0.0f));
        }
        birds.push_back(bird);
        const float dy = tnt::randBetween(-10.0f, 10.0f);
        const float dx = tnt::randBetween(-10.0f, 10.0f);
        if (auto* t = ComponentOf<Transform>(bird)) t->SetWorldTranslation(home + glm::vec2(dx, dy));
        if (auto* trail = ComponentOf<NodeTrail>(bird)) {
            trail->followDistance = 0.3f;
            trail->followSpeed = 40.0f;
            trail->length = tnt::randBetween_int(minLength, maxLength);
            trail->NodesHaveWings = false;
            trail->NodesHaveSpikes = false;
        }
        if (auto* fly = ComponentOf<FlyTowardTarget>(bird)) {
            fly->acceleration = 30.0f;
            fly->MaximumSpeed = 20.0f;
            fly->MinimumSpeed = 10.0f;
            fly->SetTarget(homeAnchor);
            fly->targetVarianceMagnitude_x = tnt::randBetween(minDistanceFromTarget_x, maxDistanceFromTarget_x);
            fly->targetVarianceMagnitude_y = tnt::randBetween(minDistanceFromTarget_y, maxDistanceFromTarget_y);
            fly->targetVarianceSpeed_x = tnt::randBetween(0.5f, 2.5f);
            fly->targetVarianceSpeed_y = tnt::randBetween(0.5f, 2.5f);
            fly->targetVarianceOffset_x = tnt::randBetween(0.0f, 2.0f * 3.1415927f);
            fly->targetVarianceOffset_y = tnt::randBetween(0.0f, 2.0f * 3.1415927f);
        }
    }
    secondTarget = Anchor(secondAnchor);
    thirdTarget = Anchor(thirdAnchor);
    retargetTimer.Reset();
    retargetDelay = 1.0f;
}

// Advances one bird along the route. If the third anchor is gone, a bird at the second goes home,
// which shortens the route to home, second, home.
void BirdSwarm::Retarget() {
    // Picked among the live birds only: with none left there is nothing to send.
    std::vector<FlyTowardTarget*> live;
    for (const GameObjHandle& bird : birds)
        if (auto* fly = ComponentOf<FlyTowardTarget>(bird)) live.push_back(fly);
    // The check must come before the pick, since an empty list would ask for an index between 0
    // and -1.
    if (!live.empty()) {
        FlyTowardTarget* fly = live[static_cast<std::size_t>(tnt::randBetween_int(0, static_cast<int>(live.size()) - 1))];
        const TransformHandle current = fly->GetTarget();
        TransformHandle next;
        if (ObjectOf(thirdTarget) != nullptr && current == secondTarget)
            next = thirdTarget;
        else if (current == homeAnchor)
            next = secondTarget;
        else
            next = homeAnchor;
        if (ObjectOf(next) != nullptr) fly->SetTarget(next);
    }
    // The new delay is drawn even when no bird was redirected, so the next attempt waits up to 2
    // seconds instead of running on every Update.
    retargetDelay = tnt::randBetween(0.0f, 2.0f);
    retargetTimer.Reset();
}

}  // namespace QX
