/*
 * Gives airplanes a component type of their own, while all behaviour comes from the bases,
 * AirplanePartner among them; only the type id is added.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/enemies/AirplanePartner.h"

namespace QX {

/// Component type 99.
class Airplane : public Component, public HandleFuncs<Airplane>,
                 public AirplanePartner {
public:
    static constexpr ComponentType StaticType = ComponentType::Airplane;

    ComponentType component_id = StaticType;
};

}  // namespace QX
