#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 122.
class AudioScatter : public Component, public HandleFuncs<AudioScatter> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioScatter;

    ComponentType component_id = StaticType;
    float constDuration = 1.0f;
    float randDuration = 0.0f;
    bool IsCueNotFilename = true;
    std::string CueName;
    bool enabled = true;
};

}  // namespace QX
