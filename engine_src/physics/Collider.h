#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 4.
class Collider : public Component, public HandleFuncs<Collider> {
public:
    static constexpr ComponentType StaticType = ComponentType::Collider;
};

}  // namespace QX
