#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class UISoundEvent;

/// Component type 49: plays every interface sound of its space on the
/// AudioEmitter beside it; in "MainMenu" it starts the menu theme.
class UI_SoundManager : public Component, public HandleFuncs<UI_SoundManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_SoundManager;

    void Initialize() override;
    void OnUISoundPlayEvent(const UISoundEvent* event);

    ComponentType component_id = StaticType;
};

/// Plays music on the space's audio system at the session's music volume,
/// cross-fading over 0.2 s, as every menu component does.
void PlayMenuMusic(const Component& from, const char* name);

}  // namespace QX
