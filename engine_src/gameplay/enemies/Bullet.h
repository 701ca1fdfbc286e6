#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 10.
class Bullet : public Component, public HandleFuncs<Bullet> {
public:
    static constexpr ComponentType StaticType = ComponentType::Bullet;

    ComponentType component_id = StaticType;
};

}  // namespace QX
