#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 52.
class CreditsManager : public Component, public HandleFuncs<CreditsManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::CreditsManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
