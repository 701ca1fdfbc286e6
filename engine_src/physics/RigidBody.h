#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 3.
class RigidBody : public Component, public HandleFuncs<RigidBody> {
public:
    static constexpr ComponentType StaticType = ComponentType::RigidBody;
};

}  // namespace QX
