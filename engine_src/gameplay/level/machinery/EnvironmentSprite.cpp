/*
 * Listens on the space for environment triggers and, when the event's name equals ActivatorName,
 * gives the owner's sprite the NewSprite texture; nothing here puts the old image back.
 */
#include "gameplay/level/machinery/EnvironmentSprite.h"

#include "core/Events.h"
#include "core/Space.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/Sprite.h"

namespace QX {

void EnvironmentSprite::Initialize() { GetSpace()->Connect(this, &EnvironmentSprite::OnEnvironmentTrigger); }

void EnvironmentSprite::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (event->triggerName != ActivatorName) return;
    if (Sprite* sprite = OwnerSprite(*this)) {
        sprite->SetTexture(NewSprite.c_str());
    } else if (!warned) {
        // Set on the first failure, so repeated triggers do not report again.
        warned = true;
        OwnerHasLook(*this, false, "EnvironmentSprite", ("\"" + NewSprite + "\" is not shown").c_str());
    }
}

}  // namespace QX
