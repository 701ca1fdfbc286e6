#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 80.
class SkipSplash : public Component, public HandleFuncs<SkipSplash> {
public:
    static constexpr ComponentType StaticType = ComponentType::SkipSplash;

    ComponentType component_id = StaticType;
};

}  // namespace QX
