#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 85: lets the object's static body pair with other static bodies.
class MakeStaticCollide : public Component, public HandleFuncs<MakeStaticCollide> {
public:
    static constexpr ComponentType StaticType = ComponentType::MakeStaticCollide;

    void Initialize() override;

    ComponentType component_id = StaticType;
};

}  // namespace QX
