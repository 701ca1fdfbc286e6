#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 147: a prompt picture that shows the pad's button while a
/// pad is present and the keyboard's key otherwise.
class SwitchMenuPicWithGamepad : public Component, public HandleFuncs<SwitchMenuPicWithGamepad> {
public:
    static constexpr ComponentType StaticType = ComponentType::SwitchMenuPicWithGamepad;

    void SetPictureStrings(std::string pad, std::string keyboard);
    void Update(float dt);

    ComponentType component_id = StaticType;
    bool m_ShowingPad = true;
    std::string m_PadPicture;
    std::string m_KeyboardPicture;
};

}  // namespace QX
