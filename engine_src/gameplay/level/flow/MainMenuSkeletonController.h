#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 37: loops the menu character's "Sit Idle2" on track 0.
class MainMenuSkeletonController : public Component, public HandleFuncs<MainMenuSkeletonController> {
public:
    static constexpr ComponentType StaticType = ComponentType::MainMenuSkeletonController;

    void Initialize() override;

    ComponentType component_id = StaticType;
};

}  // namespace QX
