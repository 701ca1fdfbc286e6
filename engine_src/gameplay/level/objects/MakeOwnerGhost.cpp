/*
 * Applies both flags once, at initialisation, so the setters must be called before that to have an
 * effect.
 */
#include "gameplay/level/objects/MakeOwnerGhost.h"

#include "core/Object.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX {

void MakeOwnerGhost::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr)
        return;
    if (m_GhostFlag)
        if (Collider* collider = self->GetComponent<Collider>())
            collider->setGhost(true);
    if (!m_VisibleFlag)
        if (Sprite* sprite = self->GetComponent<Sprite>()) {
            // Only alpha changes; the sprite keeps its red, green and blue.
            glm::vec4 colour = sprite->GetColor();
            colour.a = 0.0f;
            sprite->SetTint(colour);
        }
}

}  // namespace QX
