#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 110: a piece of debris that fades out and is
/// deleted once its debris time has run out.
class FractureDebrie : public Component, public HandleFuncs<FractureDebrie> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureDebrie;

    void Update(float dt);
    void SetDebrieTime(float seconds) { debrieTime = seconds; }

    ComponentType component_id = StaticType;

    float debrieTime = 3.0f;  // seconds before the fade
};

}  // namespace QX
