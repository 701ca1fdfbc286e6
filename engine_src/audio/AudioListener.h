#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 12.
class AudioListener : public Component, public HandleFuncs<AudioListener> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioListener;

    ComponentType component_id = StaticType;
    bool positional = true;
};

}  // namespace QX
