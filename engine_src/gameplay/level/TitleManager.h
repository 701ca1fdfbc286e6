#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 142.
class TitleManager : public Component, public HandleFuncs<TitleManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::TitleManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
