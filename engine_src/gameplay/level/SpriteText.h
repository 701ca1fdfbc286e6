#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 39.
class SpriteText : public Component, public HandleFuncs<SpriteText> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpriteText;

    ComponentType component_id = StaticType;
};

}  // namespace QX
