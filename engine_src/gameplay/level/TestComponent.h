/*
 * A small data component: a speed that starts at 0 and a vertex buffer type that starts as
 * StaticVec2, with no methods.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "graphics/VBOType.h"

namespace QX {

/// Component type 33.
class TestComponent : public Component, public HandleFuncs<TestComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::TestComponent;

    ComponentType component_id = StaticType;
    float speed = 0.0f;
    VBOType var = VBOType::StaticVec2;
};

}  // namespace QX
