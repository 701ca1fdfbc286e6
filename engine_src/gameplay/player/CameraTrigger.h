#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Tnt.h"

namespace QX {

class CollisionEvent;

/// Component type 31: a region that re-aims the camera when the player touches
/// it, through a CameraTriggerEvent sent to the session's listeners.
class CameraTrigger : public Component, public HandleFuncs<CameraTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::CameraTrigger;

    /// The first call connects to the object's collisions and finds the anchors.
    void Update(float dt);
    /// POSITIVE sets the positive anchor, weight and zoom; any other direction the negative ones.
    void UpdateAnchorInfo(tnt::Direction direction, TransformHandle anchor, float weight, float zoom);
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    bool DestroyAfterUse = false;
    int MainAxis = 0;
    std::string positiveAnchorName;
    std::string negativeAnchorName;
    float PositiveWeight = 0.0f;
    float NegativeWeight = 0.0f;
    float PositiveZoom = 0.0f;
    float NegativeZoom = 0.0f;
    float PositiveTilt = 0.0f;  // degrees
    float NegativeTilt = 0.0f;  // degrees
    bool ChangeBasedOnTime = false;
    float theTime = 0.0f;
    int TargetAxis = 2;  // both axes
    bool ResetTrigger = false;

    TransformHandle ownTransform;
    glm::vec2 setUpPosition{0.0f};
    TransformHandle positiveAnchor;
    TransformHandle negativeAnchor;
    bool initialized = false;
};

}  // namespace QX
