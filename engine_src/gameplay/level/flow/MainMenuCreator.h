#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 81: shows the loading picture for five updates, then
/// replaces its space by the main menu's on the sixth.
class MainMenuCreator : public Component, public HandleFuncs<MainMenuCreator> {
public:
    static constexpr ComponentType StaticType = ComponentType::MainMenuCreator;

    void Update(float dt);

    ComponentType component_id = StaticType;
    int framCount = 0;       // updates run so far
    bool IsStarted = false;  // the next update builds the menu
};

}  // namespace QX
