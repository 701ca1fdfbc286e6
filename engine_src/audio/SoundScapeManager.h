#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 104.
class SoundScapeManager : public Component, public HandleFuncs<SoundScapeManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SoundScapeManager;

    ComponentType component_id = StaticType;
    std::string LoopingSound1;
    // Volumes and delays come from the level file; zero until then.
    float LoopingSound1Volume = 0.0f;
    std::string LoopingSound2;
    float LoopingSound2Volume = 0.0f;
    std::string LoopingSound3;
    float LoopingSound3Volume = 0.0f;
    std::string RandomSound1;
    float RandomSound1Volume = 0.0f;
    float RandomSound1MinDelay = 0.0f;
    float RandomSound1MaxDelay = 0.0f;
    std::string RandomSound2;
    float RandomSound2Volume = 0.0f;
    float RandomSound2MinDelay = 0.0f;
    float RandomSound2MaxDelay = 0.0f;
    std::string RandomSound3;
    float RandomSound3Volume = 0.0f;
    float RandomSound3MinDelay = 0.0f;
    float RandomSound3MaxDelay = 0.0f;
};

}  // namespace QX
