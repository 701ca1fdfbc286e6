#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class SliderFillChangeEvent;

/// Component type 22: a slider's fill, stretched from the track's left end to the handle.
class SliderFillManager : public Component, public HandleFuncs<SliderFillManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SliderFillManager;

    void Initialize() override;
    void OnFillChange(const SliderFillChangeEvent* event);

    ComponentType component_id = StaticType;
};

}  // namespace QX
