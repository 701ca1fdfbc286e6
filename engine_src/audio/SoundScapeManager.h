#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 104.
class SoundScapeManager : public Component, public HandleFuncs<SoundScapeManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SoundScapeManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
