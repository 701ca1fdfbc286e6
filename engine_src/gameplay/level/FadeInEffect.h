#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 58.
class FadeInEffect : public Component, public HandleFuncs<FadeInEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::FadeInEffect;

    ComponentType component_id = StaticType;
};

}  // namespace QX
