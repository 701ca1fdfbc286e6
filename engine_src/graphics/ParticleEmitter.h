#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 7.
class ParticleEmitter : public Component, public HandleFuncs<ParticleEmitter> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParticleEmitter;

    ComponentType component_id = StaticType;
};

}  // namespace QX
