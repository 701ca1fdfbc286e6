#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 123.
class MusicControl : public Component, public HandleFuncs<MusicControl> {
public:
    static constexpr ComponentType StaticType = ComponentType::MusicControl;

    ComponentType component_id = StaticType;
    float Volume = 0.5f;
    float FadeTimer = 1.0f;
    std::string MusicName;
};

}  // namespace QX
