/*
 * Declares an underline that is tied to one tab strip and is moved, shown and hidden by events on
 * its space.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class TabHighlightHideOrShowEvent;
class TabHighlightMoveEvent;

/// Component type 28: the underline of a strip's current tab.
class TabHighlight : public Component, public HandleFuncs<TabHighlight> {
public:
    static constexpr ComponentType StaticType = ComponentType::TabHighlight;

    explicit TabHighlight(GameObjHandle tabStrip = GameObjHandle()) : m_TabStrip(std::move(tabStrip)) {}

    void Initialize() override;
    void MoveHighlight(const TabHighlightMoveEvent* event);
    void TabShow(const TabHighlightHideOrShowEvent* event);

    ComponentType component_id = StaticType;
    // While this is empty, TabShow ignores its events and MoveHighlight reacts only to an empty
    // tab handle.
    GameObjHandle m_TabStrip;
};

}  // namespace QX
