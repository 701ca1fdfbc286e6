/*
 * Plain data that names a HUD pop-up kind, HIDETEXT by default, so an unset trigger asks for
 * hiding instead of a message.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/HudPopUpType.h"

namespace QX {

/// Component type 87.
class TextPopUpTrigger : public Component, public HandleFuncs<TextPopUpTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::TextPopUpTrigger;

    ComponentType component_id = StaticType;
    HudPopUpType _PopType = HIDETEXT;
    bool _killYourself = false;
};

}  // namespace QX
