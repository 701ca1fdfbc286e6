#pragma once
// A flock of flying birds around its object; every so often one bird is sent
// on to the next of up to three anchors, so the flock drifts between them.

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

/// Component type 141.
class BirdSwarm : public Component, public HandleFuncs<BirdSwarm> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdSwarm;

    void Update(float dt);

    ComponentType component_id = StaticType;
    int amount = 5;
    int minLength = 4;
    int maxLength = 8;
    float minDistanceFromTarget_x = 5.0f;
    float maxDistanceFromTarget_x = 15.0f;
    float minDistanceFromTarget_y = 5.0f;
    float maxDistanceFromTarget_y = 15.0f;
    bool NeverHasHearts = false;
    bool AlwaysHasAtLeastOneHeart = false;
    bool NeverSpringsTrap = false;
    bool AlwaysSpringsTrap = false;
    std::string secondAnchor;
    std::string thirdAnchor;
    std::string trapTriggerName;

    bool isSetUp = false;
    std::vector<GameObjHandle> birds;
    std::vector<GameObjHandle> heartBirds;
    Timer retargetTimer;
    float retargetDelay = 1.0f;
    TransformHandle homeAnchor;
    TransformHandle secondTarget;
    TransformHandle thirdTarget;

private:
    void SetUp();
    void Retarget();
    /// The anchor's transform; a name that names nothing is said and taken as empty.
    TransformHandle Anchor(const std::string& name);
};

}  // namespace QX
