#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// The look a hazard sprite builds.
enum class HazardType : unsigned { _WavySpikes = 0, _Acid = 1, _Water = 2, _Fire = 3 };

/// Component type 55.
class HazardSprite : public Component, public HandleFuncs<HazardSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::HazardSprite;

    ComponentType component_id = StaticType;
    HazardType Type = HazardType::_WavySpikes;
};

}  // namespace QX
