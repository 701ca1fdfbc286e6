#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class HudPopUpEvent;

/// Component type 119: everything shown over play that is not part of a
/// level (title and name cards, control hints, the cheats notice, the loading
/// picture, a black backing), on the object "Manager" of the space "HUD".
/// Gameplay asks for a display with a HudPopUpEvent on that space.
class HudTextManager : public Component, public HandleFuncs<HudTextManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::HudTextManager;

    void Initialize() override;
    void OnPopupEvent(const HudPopUpEvent* event);
    /// While a menu is drawn over the level, its hint, cheats notice and
    /// cards wait out of view (they would show through the menu and run into
    /// it); uncovered, they are back where they were.
    void SetCovered(bool covered);
    bool IsCovered() const { return m_Covered; }

    /// The hint texts with the session's current bindings (pad names while a pad is present).
    static std::string MoveHint(GameSession& session);
    static std::string GrappleHint(GameSession& session);
    static std::string ThrowHint(GameSession& session);
    static std::string QuickAttackHint(GameSession& session);
    static std::string DodgeHint(GameSession& session);

    ComponentType component_id = StaticType;
    GameObjHandle m_BlackBacking;
    GameObjHandle m_LoadingSprite;
    GameObjHandle m_TitleObject;
    GameObjHandle m_ControlsText;
    GameObjHandle m_CheatsText;
    bool m_Covered = false;

private:
    void MakeMissingObjects();
    void ShowNameCard(const char* texture);
};

}  // namespace QX
