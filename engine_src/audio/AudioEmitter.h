#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 11.
class AudioEmitter : public Component, public HandleFuncs<AudioEmitter> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioEmitter;

    ComponentType component_id = StaticType;
    bool _positional = true;
    bool _lowpassCull = true;
    bool playOnStart = false;
    bool loop = false;
    bool isFilenameAndNotCue = false;
    std::string CueName = "Box_Break.ogg";
};

}  // namespace QX
