#include "gameplay/level/flow/TypingText.h"

#include <algorithm>

#include "audio/AudioEmitter.h"
#include "core/Object.h"
#include "core/Tnt.h"
#include "gameplay/level/flow/SpriteText.h"

namespace QX {

void TypingText::Update(float dt) {
    Object* owner = GetOwner().Get();
    if (owner == nullptr) return;
    SpriteText* shown = owner->GetComponent<SpriteText>();
    if (WaitTime > 0.0f) {
        WaitTime -= dt;
        return;
    }
    if (HasFinished) {
        if (EndFadeDelay == -1.0f) return;
        EndFadeDelay -= dt;
        if (EndFadeDelay > 0.0f) return;
        EndFadeDelay = 0.0f;
        if (shown == nullptr) return;
        glm::vec4 colour = shown->GetTextColor();
        // A fade of no length is already over.
        colour.a = EndFadeDuration > 0.0f ? std::max(0.0f, colour.a - dt / EndFadeDuration) : 0.0f;
        shown->SetTextColor(colour);
        return;
    }
    delay += dt;
    if (delay < Speed) return;
    // The index comes from the level file as well as the text: past the end
    // there is nothing left to type.
    if (i < 0 || static_cast<std::size_t>(i) >= Text.size()) {
        HasFinished = true;
        return;
    }
    PreviouslyTyped += Text[static_cast<std::size_t>(i)];
    if (shown != nullptr) shown->SetText(PreviouslyTyped);
    if (PreviouslyTyped == Text) {
        HasFinished = true;
        return;
    }
    i += 1;
    delay = 0.0f;
    // A count of 0 or less would divide by zero: every letter ticks then.
    const bool tick = CharactersBeforePlaying <= 0 || i % CharactersBeforePlaying != 0;
    if (UseSFX && tick) tnt::PlayCue(owner->GetComponent<AudioEmitter>(), {SFXName}, true, 1.0f, false);
}

}  // namespace QX
