#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ChildAddedEvent;
class TabEnterEvent;
class TabLeaveEvent;

/// Component type 20: one tab of a strip. Its descendants are its contents:
/// active and shown while it is current, inactive and dimmed (or hidden) otherwise.
class TabCanvas : public Component, public HandleFuncs<TabCanvas> {
public:
    static constexpr ComponentType StaticType = ComponentType::TabCanvas;

    /// hideWhenLeft 1: contents of a left tab are hidden; 0: only dimmed.
    explicit TabCanvas(int hideWhenLeft = 0) : m_HideWhenLeft(hideWhenLeft == 1) {}

    void Initialize() override;
    void OnEnter(const TabEnterEvent* event);
    void OnLeave(const TabLeaveEvent* event);
    void OnChildAdded(const ChildAddedEvent* event);
    void EnterStatusSwitch(GameObjHandle object);
    void LeaveStatusSwitch(GameObjHandle object);
    void SwitchStatuses(bool entering, GameObjHandle object);
    void AddToIgnoreList(GameObjHandle object) { m_IgnoreList.push_back(std::move(object)); }

    ComponentType component_id = StaticType;
    bool m_HideWhenLeft = false;
    std::vector<GameObjHandle> m_IgnoreList;
};

}  // namespace QX
