#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class CanvasLeaveAnimationOver;
class UI_ButtonClickedEvent;

/// Component type 72: a button that starts the game, restarts it from pause or
/// leaves to the main menu; it acts once.
class SpaceSwitchButton : public Component, public HandleFuncs<SpaceSwitchButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpaceSwitchButton;

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);
    void OnPostFade(const CanvasLeaveAnimationOver* event);
    void SetSpaceType(Switch_SpaceType type) { m_SpaceType = type; }
    Switch_SpaceType GetSpaceType() const { return m_SpaceType; }
    bool IsUsed() const { return m_Used; }

    ComponentType component_id = StaticType;
    Switch_SpaceType m_SpaceType = Switch_SpaceType::NO_TYPE;
    bool m_FadePending = false;
    bool m_Used = false;
};

}  // namespace QX
