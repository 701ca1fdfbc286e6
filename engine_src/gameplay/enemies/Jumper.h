#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 126.
class Jumper : public Component, public HandleFuncs<Jumper> {
public:
    static constexpr ComponentType StaticType = ComponentType::Jumper;

    ComponentType component_id = StaticType;
};

}  // namespace QX
