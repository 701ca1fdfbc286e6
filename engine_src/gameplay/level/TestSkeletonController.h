/*
 * Holds one tunable number, the run speed threshold, which starts at 1; the component has no
 * methods that compare against it.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 38.
class TestSkeletonController : public Component, public HandleFuncs<TestSkeletonController> {
public:
    static constexpr ComponentType StaticType = ComponentType::TestSkeletonController;

    ComponentType component_id = StaticType;
    float run_speed_threshold = 1.0f;
};

}  // namespace QX
