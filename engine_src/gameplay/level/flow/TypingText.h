#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 88: types `Text` into its object's SpriteText one
/// character every `Speed` seconds, with a typing sound, then fades it.
class TypingText : public Component, public HandleFuncs<TypingText> {
public:
    static constexpr ComponentType StaticType = ComponentType::TypingText;

    void Update(float dt);

    ComponentType component_id = StaticType;
    float delay = 0.0f;
    int i = 0;
    bool HasFinished = false;
    std::string PreviouslyTyped;
    std::string Text;
    std::string SFXName;
    bool UseSFX = false;
    int CharactersBeforePlaying = 2;
    bool FadeWhenFinished = true;
    float Speed = 0.125f;
    float WaitTime = 0.0f;
    float EndFadeDelay = 1.0f;
    float EndFadeDuration = 0.5f;
};

}  // namespace QX
