#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 105.
class SoundScapeTrigger : public Component, public HandleFuncs<SoundScapeTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::SoundScapeTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
