/*
 * Registers a second airplane component under its own type id, so lookups can tell it from
 * Airplane although both share the AirplanePartner base.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/enemies/AirplanePartner.h"

namespace QX {

/// Component type 124.
class AirplaneSingle : public Component, public HandleFuncs<AirplaneSingle>,
                       public AirplanePartner {
public:
    static constexpr ComponentType StaticType = ComponentType::AirplaneSingle;

    ComponentType component_id = StaticType;
};

}  // namespace QX
