#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 121.
class AudioCueTrigger : public Component, public HandleFuncs<AudioCueTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioCueTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
