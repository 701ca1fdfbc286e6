/*
 * Gives the class its type value; the fading itself is done by Initialize and Update in
 * GodRay.cpp.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 57.
class GodRay : public Component, public HandleFuncs<GodRay> {
public:
    static constexpr ComponentType StaticType = ComponentType::GodRay;

    ComponentType component_id = StaticType;
};

}  // namespace QX
