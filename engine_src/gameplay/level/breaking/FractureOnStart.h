/*
 * Declares a one-shot component that sends its break request from Update.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 71: breaks its object in its first update.
class FractureOnStart : public Component, public HandleFuncs<FractureOnStart> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureOnStart;

    void Update(float dt);
    void SetCollidersOption(bool withPlayer, bool withEachOther) {
        m_WithPlayer = withPlayer;
        m_WithEachOther = withEachOther;
    }

    ComponentType component_id = StaticType;
    bool m_WithPlayer = false;
    bool m_WithEachOther = false;

    // Nothing in this class clears it, so an owner that is rebuilt later is not broken again by
    // this component.
    bool done = false;
};

}  // namespace QX
