/*
 * A component with no settings of its own, registered through AddShared and told apart by its type
 * value.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 66.
class CheatsController : public Component, public HandleFuncs<CheatsController> {
public:
    static constexpr ComponentType StaticType = ComponentType::CheatsController;

    ComponentType component_id = StaticType;
};

}  // namespace QX
