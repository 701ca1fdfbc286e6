#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 1.
class Sprite : public Component, public HandleFuncs<Sprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::Sprite;

    ComponentType component_id = StaticType;
};

}  // namespace QX
