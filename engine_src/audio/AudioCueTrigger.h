#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 121.
class AudioCueTrigger : public Component, public HandleFuncs<AudioCueTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioCueTrigger;

    ComponentType component_id = StaticType;
    bool PlaysOnce = false;
    bool IsCueNotFilename = true;
    std::string CueName;
};

}  // namespace QX
