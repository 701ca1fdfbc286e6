/*
 * Plain data for a change of ambient sound: three looping and three random sound names with a
 * volume for each, under the same field names as SoundScapeManager.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 105.
class SoundScapeTrigger : public Component, public HandleFuncs<SoundScapeTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::SoundScapeTrigger;

    ComponentType component_id = StaticType;
    std::string LoopingSound1;
    std::string LoopingSound2;
    std::string LoopingSound3;
    std::string RandomSound1;
    std::string RandomSound2;
    std::string RandomSound3;
    // Volumes start at 1 here, unlike the manager's zeros, so a trigger given only names still
    // carries an audible volume.
    float LoopingSound1Volume = 1.0f;
    float LoopingSound2Volume = 1.0f;
    float LoopingSound3Volume = 1.0f;
    float RandomSound1Volume = 1.0f;
    float RandomSound2Volume = 1.0f;
    float RandomSound3Volume = 1.0f;
};

}  // namespace QX
