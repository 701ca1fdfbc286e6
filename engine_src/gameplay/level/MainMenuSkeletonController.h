/*
 * Another component without settings, which adds nothing to its bases beyond the tag that tells
 * its type.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 37.
class MainMenuSkeletonController : public Component, public HandleFuncs<MainMenuSkeletonController> {
public:
    static constexpr ComponentType StaticType = ComponentType::MainMenuSkeletonController;

    ComponentType component_id = StaticType;
};

}  // namespace QX
