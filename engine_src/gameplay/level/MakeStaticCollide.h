/*
 * A component that carries no settings, so instances differ only in what their bases hold and
 * their tag.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 85.
class MakeStaticCollide : public Component, public HandleFuncs<MakeStaticCollide> {
public:
    static constexpr ComponentType StaticType = ComponentType::MakeStaticCollide;

    ComponentType component_id = StaticType;
};

}  // namespace QX
