#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class Space;

/// Component type 80: once `InputDelay` has run out, jump, pause, Enter or
/// Space replaces the splash's space by the space "MainMenu" with "MainMenu.json".
class SkipSplash : public Component, public HandleFuncs<SkipSplash> {
public:
    static constexpr ComponentType StaticType = ComponentType::SkipSplash;

    void Update(float dt);

    /// Replaces `splash` by "MainMenu" holding "MainMenu.json"; an unreadable
    /// "MainMenu.json" is named and the menu space is built at once instead.
    static void LeaveForMainMenu(Space& splash);

    ComponentType component_id = StaticType;
    std::string NextLevel;  // stored; the destination is always "MainMenu.json"
    float InputDelay = 0.125f;
};

}  // namespace QX
