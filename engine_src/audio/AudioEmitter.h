#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 11.
class AudioEmitter : public Component, public HandleFuncs<AudioEmitter> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioEmitter;

    ComponentType component_id = StaticType;
};

}  // namespace QX
