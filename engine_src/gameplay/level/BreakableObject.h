/*
 * Plain settings for a breakable object: two flags, both off, and a pair of slice counts kept as
 * floats, 5 by 5 unless changed.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 109.
class BreakableObject : public Component, public HandleFuncs<BreakableObject> {
public:
    static constexpr ComponentType StaticType = ComponentType::BreakableObject;

    ComponentType component_id = StaticType;
    bool WarningThisComponentDeletesOwner = false;
    bool Barrier = false;
    glm::vec2 Slices{5.0f, 5.0f};
};

}  // namespace QX
