/*
 * A component without settings: its type value is all it declares, so its record needs no field
 * layout.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 32.
class Feedback : public Component, public HandleFuncs<Feedback> {
public:
    static constexpr ComponentType StaticType = ComponentType::Feedback;

    ComponentType component_id = StaticType;
};

}  // namespace QX
