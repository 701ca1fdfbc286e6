/*
 * A component with no settings or state of its own; its type id is all it adds.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 88.
class TypingText : public Component, public HandleFuncs<TypingText> {
public:
    static constexpr ComponentType StaticType = ComponentType::TypingText;

    ComponentType component_id = StaticType;
};

}  // namespace QX
