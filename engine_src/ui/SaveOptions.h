#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 41.
class SaveOptions : public Component, public HandleFuncs<SaveOptions> {
public:
    static constexpr ComponentType StaticType = ComponentType::SaveOptions;

    ComponentType component_id = StaticType;
};

}  // namespace QX
