#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ButtonEnterEvent;
class CanvasEnterEvent;
class CanvasLeaveAnimationOver;
class TabCanvas;
class TabHighlightHideOrShowEvent;
class TabInitializationEvent;
class UI_ButtonClickedEvent;

/// Component type 19: a tab strip, itself a button of its canvas; its child
/// objects are the tabs, ordered left to right. D and A (E and Q through the
/// canvas) switch the current tab.
class TabManager : public Component, public HandleFuncs<TabManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::TabManager;
    using TabHandle = HandleSys<TabCanvas>::Handle;

    void Initialize() override;
    TabCanvas* GetCurrentTab() const { return m_CurrentTab.Get(); }
    int GetCurrentTabIndex() const { return m_CurrentTabIndex; }
    std::vector<TabCanvas*> Tabs() const;

    void AddTab(const TabInitializationEvent* event);
    void OnClick(const UI_ButtonClickedEvent* event);
    void OnButtonEnter(const ButtonEnterEvent* event);
    void OnCanvasEnter(const CanvasEnterEvent* event);
    void OnCanvasLeave(const CanvasLeaveAnimationOver* event);
    void OnHidingTabs(const TabHighlightHideOrShowEvent* event);

    ComponentType component_id = StaticType;
    std::vector<TabHandle> m_Tabs;
    TabHandle m_CurrentTab;
    int m_CurrentTabIndex = 0;

private:
    void DropDestroyed();
    void SwitchTo(int index);
};

}  // namespace QX
