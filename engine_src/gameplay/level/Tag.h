/*
 * A marker with no data beyond its type id, so its presence on an object is its message.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 92.
class Tag : public Component, public HandleFuncs<Tag> {
public:
    static constexpr ComponentType StaticType = ComponentType::Tag;

    ComponentType component_id = StaticType;
};

}  // namespace QX
