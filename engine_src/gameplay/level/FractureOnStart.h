/*
 * Two independent flags beside the type value, both off in a new component, so all four
 * combinations can be set.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 71.
class FractureOnStart : public Component, public HandleFuncs<FractureOnStart> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureOnStart;

    ComponentType component_id = StaticType;
    bool m_WithPlayer = false;
    bool m_WithEachOther = false;
};

}  // namespace QX
