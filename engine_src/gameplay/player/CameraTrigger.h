#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 31.
class CameraTrigger : public Component, public HandleFuncs<CameraTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::CameraTrigger;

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
};

}  // namespace QX
