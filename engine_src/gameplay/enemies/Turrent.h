#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 134.
class Turrent : public Component, public HandleFuncs<Turrent> {
public:
    static constexpr ComponentType StaticType = ComponentType::Turrent;

    ComponentType component_id = StaticType;
    // The level file gives these; zero until then.
    float _Frequency = 0.0f;
    float _InitialDelay = 0.0f;
    float _AngleOfShot = 0.0f;
    float _SpeedOfShot = 0.0f;
};

}  // namespace QX
