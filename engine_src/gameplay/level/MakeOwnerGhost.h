/*
 * Two independent flags for a component tagged MakeOwnerGhost; both start true, so an untouched
 * instance has both set.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 74.
class MakeOwnerGhost : public Component, public HandleFuncs<MakeOwnerGhost> {
public:
    static constexpr ComponentType StaticType = ComponentType::MakeOwnerGhost;

    ComponentType component_id = StaticType;
    bool m_VisibleFlag = true;
    bool m_GhostFlag = true;
};

}  // namespace QX
