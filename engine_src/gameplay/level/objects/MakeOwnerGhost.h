#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 74: on initialisation makes the object's collider a ghost
/// and, when asked, its sprite invisible.
class MakeOwnerGhost : public Component, public HandleFuncs<MakeOwnerGhost> {
public:
    static constexpr ComponentType StaticType = ComponentType::MakeOwnerGhost;

    void Initialize() override;
    void SetGhostOption(bool on) { m_GhostFlag = on; }
    void SetVisibleOption(bool on) { m_VisibleFlag = on; }

    ComponentType component_id = StaticType;
    bool m_VisibleFlag = true;
    bool m_GhostFlag = true;
};

}  // namespace QX
