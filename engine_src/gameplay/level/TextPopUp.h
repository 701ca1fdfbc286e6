#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 83.
class TextPopUp : public Component, public HandleFuncs<TextPopUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::TextPopUp;

    ComponentType component_id = StaticType;
};

}  // namespace QX
