/*
 * Swaps a prompt picture between its pad and keyboard versions. Update compares the joystick state
 * with m_ShowingPad and touches the sprite only when the two differ, so pictures set later show at
 * the next change.
 */
#include "ui/SwitchMenuPicWithGamepad.h"

#include <utility>

#include "core/Object.h"
#include "core/Transform.h"
#include "graphics/Joystick.h"
#include "graphics/Sprite.h"

namespace QX {

void SwitchMenuPicWithGamepad::SetPictureStrings(std::string pad, std::string keyboard) {
    m_PadPicture = std::move(pad);
    m_KeyboardPicture = std::move(keyboard);
}

void SwitchMenuPicWithGamepad::Update(float) {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    const bool pad = Input::Joystick::IsActive();
    // m_ShowingPad starts as true, so with a pad present from the start the object keeps the
    // texture it was created with.
    if (pad == m_ShowingPad) return;
    m_ShowingPad = pad;
    // The two wide key pictures are drawn twice as wide as a pad button.
    const bool wide = m_KeyboardPicture == "Control_Space.png" || m_KeyboardPicture == "Control_BackSpace.png";
    if (wide)
        if (Transform* t = self->GetComponent<Transform>()) t->SetWorldScale(pad ? glm::vec2(1.0f, 1.0f) : glm::vec2(2.0f, 1.0f));
    if (Sprite* sprite = self->GetComponent<Sprite>())
        sprite->SetTexture((pad ? m_PadPicture : m_KeyboardPicture).c_str());
}

}  // namespace QX
