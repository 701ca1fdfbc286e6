#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 2.
class Transform : public Component, public HandleFuncs<Transform> {
public:
    static constexpr ComponentType StaticType = ComponentType::Transform;
};

}  // namespace QX
