#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 103.
class LevelMusic : public Component, public HandleFuncs<LevelMusic> {
public:
    static constexpr ComponentType StaticType = ComponentType::LevelMusic;

    ComponentType component_id = StaticType;
    bool StartPlaying = true;
    std::string NormalMusic;
    std::string LowPassMusic;
    std::string HighPassMusic;
};

}  // namespace QX
