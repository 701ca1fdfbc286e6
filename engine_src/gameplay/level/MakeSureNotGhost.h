/*
 * Adds a type tag and no settings to its bases; the class declares no behaviour of its own.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 84.
class MakeSureNotGhost : public Component, public HandleFuncs<MakeSureNotGhost> {
public:
    static constexpr ComponentType StaticType = ComponentType::MakeSureNotGhost;

    ComponentType component_id = StaticType;
};

}  // namespace QX
