#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 49.
class UI_SoundManager : public Component, public HandleFuncs<UI_SoundManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_SoundManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
