#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "graphics/SkeletonController.h"

namespace QX {

/// Component type 38: idles, or runs its legs the way its body moves.
class TestSkeletonController : public Component,
                               public HandleFuncs<TestSkeletonController>,
                               public SkeletonController<TestAnimationModes> {
public:
    static constexpr ComponentType StaticType = ComponentType::TestSkeletonController;
    static constexpr float kTransition = 0.3f;  // seconds

    void Initialize() override;
    void Update(float dt);

    ComponentType component_id = StaticType;
    float run_speed_threshold = 1.0f;  // world units a second
};

}  // namespace QX
