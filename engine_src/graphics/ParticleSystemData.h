#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 6.
class ParticleSystemData : public Component, public HandleFuncs<ParticleSystemData> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParticleSystemData;

    ComponentType component_id = StaticType;
};

}  // namespace QX
