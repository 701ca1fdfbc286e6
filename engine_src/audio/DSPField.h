#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "audio/DSPTypes.h"

namespace QX {

/// Component type 120.
class DSPField : public Component, public HandleFuncs<DSPField> {
public:
    static constexpr ComponentType StaticType = ComponentType::DSPField;

    /// Fades its effect in as the listener comes within range; outside it the
    /// effect keeps its last level.
    void Update(float dt);

    ComponentType component_id = StaticType;
    MY_DSP_TYPES whatToDSP = MY_LOWPASS;
    float intensity = 0.5f;
    float fieldRange = 50.0f;
    // The unknown-type message is given once.
    bool reported = false;
};

}  // namespace QX
