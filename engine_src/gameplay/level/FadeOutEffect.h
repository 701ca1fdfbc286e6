#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 59.
class FadeOutEffect : public Component, public HandleFuncs<FadeOutEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::FadeOutEffect;

    ComponentType component_id = StaticType;
};

}  // namespace QX
